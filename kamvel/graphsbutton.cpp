#include "inputdatawindow.h"

#include "dialogs.h"
#include "inputchecks.h"
#include "numbers.h"
#include "runtimeerror.h"
#include "twipsmapper.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using Diagrams::Segment;

void InputDataWindow::Графики_Click()
{
    runHandler([this] {
        checkEntriesBeforeDiagrams();

        const DiagramLayout layout = computeDiagramLayout(График->Width(), График->Height());
        band_h = layout.band;
        max_lift = 0;
        graphs_done = 1;

        checkMagnification();

        drawDiagrams(layout);
    });
}

// The entries are checked before anything is drawn. Every prompt puts its answer into the box,
// so the box's Change handler runs, and the checks go on with the new text.
void InputDataWindow::checkEntriesBeforeDiagrams()
{
    using namespace InputChecks;

    rad_low = 1;
    // The max_lift of the previous press: this press recomputes it only when it draws.
    rad_high = radiusUpperBound(Маховик->Height(), max_lift);

    for (;;) {
        while (min_rad->text().isEmpty()) {
            msg_text = emptyRadiusPrompt(numeric(rad_low), rad_high);
            min_rad->setText(InputBox(msg_text, ErrorTitle));
        }

        while (TextToDouble(min_rad->text()) > rad_high ||
               TextToDouble(min_rad->text()) < numeric(rad_low)) {
            msg_text = radiusRangePrompt(numeric(rad_low), rad_high);
            min_rad->setText(InputBox(msg_text, ErrorTitle));
            // Only an answer is warned of, even one above the bound; a radius typed into the
            // window close to the bound passes silently.
            if (TextToDouble(min_rad->text()) > rad_high - WarningMargin) {
                msg_text = LargeRadiusWarning;
                msg_answer = QString::number(MsgBox(msg_text, MsgBoxStyle::OkOnly, WarningTitle));
            }
        }

        if (!txte->text().isEmpty())
            break;
        // The offset prompt has no title of its own; the radius checks run again after it.
        txte->setText(InputBox(EmptyOffsetPrompt));
    }

    if (graph_clicks == 3) {
        msg_text = runReminder(Commandrun->text());
        MsgBox(msg_text, MsgBoxStyle::OkOnly, ReminderTitle);
        Графики->setEnabled(false);
        graph_clicks = 0;
    }
    ++graph_clicks;
}

// The magnification is checked against the band height once the layout is known. A
// magnification equal to the band passes.
void InputDataWindow::checkMagnification()
{
    using namespace InputChecks;

    while (TextToDouble(txtybel->text()) > band_h) {
        msg_text = magnificationPrompt(Labelybel->text(), TextToDouble(txtybel->text()), band_h);
        txtybel->setText(InputBox(msg_text, ErrorTitle));
    }
}

void InputDataWindow::drawDiagrams(const DiagramLayout &layout)
{
    const double b = layout.band;
    auto placeCaption = [](QLabel *caption, double top) {
        caption->move(caption->x(), twipsToLogicalPixels(top));
    };
    placeCaption(Labelgr1, layout.label1Top());
    placeCaption(Labelgr2, layout.label2Top());
    placeCaption(Labelgr3, layout.label3Top());
    Labelgr1->setVisible(true);
    Labelgr2->setVisible(true);
    Labelgr3->setVisible(true);

    const auto axes = layout.curveAxes();
    for (const Segment &axis : axes)
        График->Line(axis.x1, axis.y1, axis.x2, axis.y2, Colours::ButtonFace);

    auto drawCurves = [&](Colour colour) {
        for (int i = 0; i < Diagrams::LastStep; ++i) {
            const double x1 = stepX(i);
            const double x2 = stepX(i + 1);
            График->Line(x1, b - numeric(s_lift[i]), x2, b - numeric(s_lift[i + 1]), colour);
            График->Line(x1, 2 * b - numeric(v_an[i]), x2, 2 * b - numeric(v_an[i + 1]), colour);
            График->Line(x1, 3 * b - numeric(a_an[i]), x2, 3 * b - numeric(a_an[i + 1]), colour);
        }
    };
    drawCurves(Colours::ButtonFace);

    for (const Segment &axis : axes)
        График->Line(axis.x1, axis.y1, axis.x2, axis.y2, Colours::Black);
    for (const Segment &axis : layout.plotAxes())
        График->Line(axis.x1, axis.y1, axis.x2, axis.y2, Colours::Black);

    for (int i = 0; i <= Diagrams::LastStep; ++i) {
        const KinematicPoint point = sineLaw(numeric(txtybel->text()), i);
        s_lift[i] = point.lift;
        v_an[i] = point.velocity;
        a_an[i] = point.acceleration;
        if (numeric(s_lift[i]) > max_lift)
            max_lift = numeric(s_lift[i]);
    }

    drawCurves(Colours::Blue);

    Commandrun->setEnabled(true);
}
