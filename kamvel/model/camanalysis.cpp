#include "camanalysis.h"

#include "busypause.h"
#include "dialogs.h"
#include "inputchecks.h"
#include "inputdataform.h"
#include "numbers.h"
#include "numeric.h"
#include "raster.h"
#include "rotationrun.h"

#include <array>
#include <cstddef>

using Box = CamForm::Box;
using Button = CamForm::Button;
using Diagrams::Segment;

namespace {

// The hourglass for as long as it lives: a run-time error that ends a run early must not leave
// the hourglass over a program that is no longer busy.
class BusyPointer
{
public:
    explicit BusyPointer(CamForm &form) : m_form(&form) { m_form->setBusy(true); }
    ~BusyPointer() { restore(); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
    void restore()
    {
        if (m_form)
            m_form->setBusy(false);
        m_form = nullptr;
    }

private:
    CamForm *m_form;
};

} // namespace

CamAnalysis::CamAnalysis(CamForm &form, Raster &panel, Raster &picture)
    : m_form(form), m_panel(panel), m_picture(picture)
{}

void CamAnalysis::textChanged(CamForm::Box box)
{
    switch (box) {
    case Box::MinRadius:
    case Box::Magnification:
        m_form.setDefaultButton(Button::Graphs);
        break;
    case Box::Offset:
        m_form.setDefaultButton(Button::Run);
        m_form.setEnabled(Button::Run, m_state.graphs_done == 1);
        break;
    case Box::Pause:
    case Box::Revolutions:
        break;
    }
}

void CamAnalysis::pressGraphs()
{
    checkEntriesBeforeDiagrams();

    const DiagramLayout layout = computeDiagramLayout(m_panel.Width(), m_panel.Height());
    m_state.band_h = layout.band;
    m_state.max_lift = 0;
    m_state.graphs_done = 1;

    checkMagnification();

    drawDiagrams(layout);
}

// The entries are checked before anything is drawn. Every prompt puts its answer into the box,
// so the box's Change handler runs, and the checks go on with the new text.
void CamAnalysis::checkEntriesBeforeDiagrams()
{
    using namespace InputChecks;
    AnalysisState &s = m_state;
    CamForm &form = m_form;

    s.rad_low = 1;
    // The max_lift of the previous press: this press recomputes it only when it draws.
    s.rad_high = radiusUpperBound(m_picture.Height(), s.max_lift);

    for (;;) {
        while (form.text(Box::MinRadius).isEmpty()) {
            s.msg_text = emptyRadiusPrompt(numeric(s.rad_low), s.rad_high);
            form.setText(Box::MinRadius, InputBox(s.msg_text, ErrorTitle));
        }

        while (TextToDouble(form.text(Box::MinRadius)) > s.rad_high ||
               TextToDouble(form.text(Box::MinRadius)) < numeric(s.rad_low)) {
            s.msg_text = radiusRangePrompt(numeric(s.rad_low), s.rad_high);
            form.setText(Box::MinRadius, InputBox(s.msg_text, ErrorTitle));
            // Only an answer is warned of, even one above the bound; a radius typed into the
            // window close to the bound passes silently.
            if (TextToDouble(form.text(Box::MinRadius)) > s.rad_high - WarningMargin) {
                s.msg_text = LargeRadiusWarning;
                s.msg_answer =
                    QString::number(MsgBox(s.msg_text, MsgBoxStyle::OkOnly, WarningTitle));
            }
        }

        if (!form.text(Box::Offset).isEmpty())
            break;
        // The offset prompt has no title of its own; the radius checks run again after it.
        form.setText(Box::Offset, InputBox(EmptyOffsetPrompt));
    }

    if (s.graph_clicks == 3) {
        s.msg_text = runReminder(InputDataForm::Commandrun.captionText());
        MsgBox(s.msg_text, MsgBoxStyle::OkOnly, ReminderTitle);
        form.setEnabled(Button::Graphs, false);
        s.graph_clicks = 0;
    }
    ++s.graph_clicks;
}

// The magnification is checked against the band height once the layout is known. A
// magnification equal to the band passes.
void CamAnalysis::checkMagnification()
{
    using namespace InputChecks;

    while (TextToDouble(m_form.text(Box::Magnification)) > m_state.band_h) {
        m_state.msg_text =
            magnificationPrompt(InputDataForm::Labelybel.captionText(),
                                TextToDouble(m_form.text(Box::Magnification)), m_state.band_h);
        m_form.setText(Box::Magnification, InputBox(m_state.msg_text, ErrorTitle));
    }
}

void CamAnalysis::drawDiagrams(const DiagramLayout &layout)
{
    AnalysisState &s = m_state;
    const double b = layout.band;
    m_form.showCurveCaptions({layout.label1Top(), layout.label2Top(), layout.label3Top()});

    const auto axes = layout.curveAxes();
    for (const Segment &axis : axes)
        m_panel.Line(axis.x1, axis.y1, axis.x2, axis.y2, Colours::ButtonFace);

    auto drawCurves = [&](Colour colour) {
        for (int i = 0; i < Diagrams::LastStep; ++i) {
            const double x1 = stepX(i);
            const double x2 = stepX(i + 1);
            m_panel.Line(x1, b - numeric(s.s_lift[i]), x2, b - numeric(s.s_lift[i + 1]), colour);
            m_panel.Line(x1, 2 * b - numeric(s.v_an[i]), x2, 2 * b - numeric(s.v_an[i + 1]),
                         colour);
            m_panel.Line(x1, 3 * b - numeric(s.a_an[i]), x2, 3 * b - numeric(s.a_an[i + 1]),
                         colour);
        }
    };
    drawCurves(Colours::ButtonFace);

    for (const Segment &axis : axes)
        m_panel.Line(axis.x1, axis.y1, axis.x2, axis.y2, Colours::Black);
    for (const Segment &axis : layout.plotAxes())
        m_panel.Line(axis.x1, axis.y1, axis.x2, axis.y2, Colours::Black);

    // The text cannot change while the curves are computed: it is read once, where the first
    // point needs it.
    const double m = numeric(m_form.text(Box::Magnification));
    std::array<double, Diagrams::LastStep + 1> lifts{};
    for (int i = 0; i <= Diagrams::LastStep; ++i) {
        const KinematicPoint point = sineLaw(m, i);
        s.s_lift[i] = point.lift;
        s.v_an[i] = point.velocity;
        s.a_an[i] = point.acceleration;
        lifts[std::size_t(i)] = point.lift;
    }
    s.max_lift = ValueTable::largestLift(lifts);
    s.drawn_magnification = m;

    drawCurves(Colours::Blue);

    m_form.setEnabled(Button::Run, true);
}

void CamAnalysis::pressRun()
{
    RunEntries entries(m_form.text(Box::MinRadius), m_form.text(Box::Offset),
                       m_form.text(Box::Pause), m_form.text(Box::Revolutions));
    m_picture.Cls();
    BusyPointer hourglass(m_form);
    RotationRun run(m_state, m_panel, m_picture, std::move(entries));
    run.drawStart();

    forEachRevolution(run.revolutions(), [&] {
        for (int j = 0; j <= Diagrams::LastStep; ++j) {
            run.drawStep(j);
            BusyPause(run.pause());
            run.drawProfile(Colours::ButtonFace);
        }
    });

    run.drawProfile(Colours::Red);
    hourglass.restore();
    m_form.setEnabled(Button::Run, false);
}

double CamAnalysis::pictureWidth() const
{
    return m_picture.Width();
}

double CamAnalysis::pictureHeight() const
{
    return m_picture.Height();
}

StepTableOfDoubles CamAnalysis::pressureAngles(const QString &minRadiusText,
                                               const QString &offsetText) const
{
    const double r0 = numeric(minRadiusText);
    const PressureGeometry geometry = pressureGeometry(r0, numeric(offsetText));
    StepTableOfDoubles angles;
    for (int i = 0; i <= Diagrams::LastStep; ++i)
        angles[i] = pressureAngle(m_state.s_lift[i], m_state.v_an[i], geometry);
    return angles;
}

ValueTable::Data CamAnalysis::valueTable() const
{
    const QString radiusText = m_form.text(Box::MinRadius);
    const QString offsetText = m_form.text(Box::Offset);
    const StepTableOfDoubles angles = pressureAngles(radiusText, offsetText);
    ValueTable::Data data;
    data.minRadius = numeric(radiusText);
    data.offset = numeric(offsetText);
    data.magnification = m_state.drawn_magnification;
    // The sine law is the only one the window lets stay selected.
    data.law = InputDataForm::OptSin.captionText();
    for (int i = 0; i <= Diagrams::LastStep; ++i)
        data.rows[std::size_t(i)] =
            ValueTable::rowOf(i, numeric(m_state.s_lift[i]), numeric(m_state.v_an[i]),
                              numeric(m_state.a_an[i]), angles[i]);
    return data;
}
