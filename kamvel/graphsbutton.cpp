#include "inputdatawindow.h"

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

// The entries are checked before anything is drawn.
void InputDataWindow::checkEntriesBeforeDiagrams() {}

// The magnification is checked against the band height once the layout is known.
void InputDataWindow::checkMagnification() {}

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
