#include "camanalysis.h"

#include "busypause.h"
#include "dialogs.h"
#include "inputchecks.h"
#include "inputdataform.h"
#include "numbers.h"
#include "numeric.h"
#include "raster.h"
#include "runtimeerror.h"
#include "savefile.h"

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

QString caption(const FormControl &control)
{
    return QString::fromUtf8(control.caption);
}

} // namespace

CamAnalysis::CamAnalysis(Raster &panel, Raster &picture) : m_panel(panel), m_picture(picture) {}

void CamAnalysis::radiusChanged(CamForm &form)
{
    form.setDefaultButton(Button::Graphs);
}

void CamAnalysis::magnificationChanged(CamForm &form)
{
    form.setDefaultButton(Button::Graphs);
}

void CamAnalysis::offsetChanged(CamForm &form)
{
    form.setDefaultButton(Button::Run);
    form.setEnabled(Button::Run, m_graphs_done == 1);
}

void CamAnalysis::pressGraphs(CamForm &form)
{
    checkEntriesBeforeDiagrams(form);

    const DiagramLayout layout = computeDiagramLayout(m_panel.Width(), m_panel.Height());
    m_band_h = layout.band;
    m_max_lift = 0;
    m_graphs_done = 1;

    checkMagnification(form);

    drawDiagrams(layout, form);
}

// The entries are checked before anything is drawn. Every prompt puts its answer into the box,
// so the box's Change handler runs, and the checks go on with the new text.
void CamAnalysis::checkEntriesBeforeDiagrams(CamForm &form)
{
    using namespace InputChecks;

    m_rad_low = 1;
    // The max_lift of the previous press: this press recomputes it only when it draws.
    m_rad_high = radiusUpperBound(m_picture.Height(), m_max_lift);

    for (;;) {
        while (form.text(Box::MinRadius).isEmpty()) {
            m_msg_text = emptyRadiusPrompt(numeric(m_rad_low), m_rad_high);
            form.setText(Box::MinRadius, InputBox(m_msg_text, ErrorTitle));
        }

        while (TextToDouble(form.text(Box::MinRadius)) > m_rad_high ||
               TextToDouble(form.text(Box::MinRadius)) < numeric(m_rad_low)) {
            m_msg_text = radiusRangePrompt(numeric(m_rad_low), m_rad_high);
            form.setText(Box::MinRadius, InputBox(m_msg_text, ErrorTitle));
            // Only an answer is warned of, even one above the bound; a radius typed into the
            // window close to the bound passes silently.
            if (TextToDouble(form.text(Box::MinRadius)) > m_rad_high - WarningMargin) {
                m_msg_text = LargeRadiusWarning;
                m_msg_answer =
                    QString::number(MsgBox(m_msg_text, MsgBoxStyle::OkOnly, WarningTitle));
            }
        }

        if (!form.text(Box::Offset).isEmpty())
            break;
        // The offset prompt has no title of its own; the radius checks run again after it.
        form.setText(Box::Offset, InputBox(EmptyOffsetPrompt));
    }

    if (m_graph_clicks == 3) {
        m_msg_text = runReminder(caption(InputDataForm::Commandrun));
        MsgBox(m_msg_text, MsgBoxStyle::OkOnly, ReminderTitle);
        form.setEnabled(Button::Graphs, false);
        m_graph_clicks = 0;
    }
    ++m_graph_clicks;
}

// The magnification is checked against the band height once the layout is known. A
// magnification equal to the band passes.
void CamAnalysis::checkMagnification(CamForm &form)
{
    using namespace InputChecks;

    while (TextToDouble(form.text(Box::Magnification)) > m_band_h) {
        m_msg_text = magnificationPrompt(caption(InputDataForm::Labelybel),
                                         TextToDouble(form.text(Box::Magnification)), m_band_h);
        form.setText(Box::Magnification, InputBox(m_msg_text, ErrorTitle));
    }
}

void CamAnalysis::drawDiagrams(const DiagramLayout &layout, CamForm &form)
{
    const double b = layout.band;
    form.showCurveCaptions({layout.label1Top(), layout.label2Top(), layout.label3Top()});

    const auto axes = layout.curveAxes();
    for (const Segment &axis : axes)
        m_panel.Line(axis.x1, axis.y1, axis.x2, axis.y2, Colours::ButtonFace);

    auto drawCurves = [&](Colour colour) {
        for (int i = 0; i < Diagrams::LastStep; ++i) {
            const double x1 = stepX(i);
            const double x2 = stepX(i + 1);
            m_panel.Line(x1, b - numeric(m_s_lift[i]), x2, b - numeric(m_s_lift[i + 1]), colour);
            m_panel.Line(x1, 2 * b - numeric(m_v_an[i]), x2, 2 * b - numeric(m_v_an[i + 1]),
                         colour);
            m_panel.Line(x1, 3 * b - numeric(m_a_an[i]), x2, 3 * b - numeric(m_a_an[i + 1]),
                         colour);
        }
    };
    drawCurves(Colours::ButtonFace);

    for (const Segment &axis : axes)
        m_panel.Line(axis.x1, axis.y1, axis.x2, axis.y2, Colours::Black);
    for (const Segment &axis : layout.plotAxes())
        m_panel.Line(axis.x1, axis.y1, axis.x2, axis.y2, Colours::Black);

    for (int i = 0; i <= Diagrams::LastStep; ++i) {
        const KinematicPoint point = sineLaw(numeric(form.text(Box::Magnification)), i);
        m_s_lift[i] = point.lift;
        m_v_an[i] = point.velocity;
        m_a_an[i] = point.acceleration;
        if (numeric(m_s_lift[i]) > m_max_lift)
            m_max_lift = numeric(m_s_lift[i]);
    }

    drawCurves(Colours::Blue);

    form.setEnabled(Button::Run, true);
}

void CamAnalysis::pressRun(CamForm &form)
{
    m_picture.Cls();
    BusyPointer hourglass(form);
    startRun();

    const RunLayout &l = m_run_layout;
    m_panel.Line(l.plot_x0, l.plot_top, l.plot_x0, l.plot_y0, Colours::Black);
    m_panel.Line(l.plot_x0, l.plot_y0, l.plot_right, l.plot_y0, Colours::Black);
    drawCentreMarks(Colours::Blue, form);

    forEachRevolution(numeric(form.text(Box::Revolutions)), [&] {
        for (int j = 0; j <= CamRun::LastStep; ++j) {
            drawRotationStep(j, form);
            BusyPause(numeric(form.text(Box::Pause)));
            drawProfile(Colours::ButtonFace);
        }
    });

    drawProfile(Colours::Red);
    hourglass.restore();
    form.setEnabled(Button::Run, false);
}

void CamAnalysis::startRun()
{
    m_run_no = m_run_no + 1;
    m_trace_col = traceColourOfRun(m_run_no);
    m_run_layout = computeRunLayout();
    m_cont_x = m_run_layout.centre_x;
    m_cont_y = 0;
}

RunLayout CamAnalysis::computeRunLayout()
{
    const DiagramLayout panel = computeDiagramLayout(m_panel.Width(), m_panel.Height());
    m_band_h = panel.band;
    return runLayoutFor(m_picture.Width(), m_picture.Height(), panel);
}

void CamAnalysis::computeFrameTables(int j, const CamForm &form)
{
    ::computeFrameTables(j, m_s_lift, m_v_an, form.text(Box::MinRadius), form.text(Box::Offset),
                         m_run_layout.step_ang, {m_prof_x, m_prof_y, m_press_ang, m_press_plot});
}

StepTableOfDoubles CamAnalysis::pressureAngles(const QString &minRadiusText,
                                               const QString &offsetText) const
{
    const PressureGeometry geometry = pressureGeometry(numeric(minRadiusText), offsetText);
    StepTableOfDoubles angles;
    for (int i = 0; i <= CamRun::LastStep; ++i)
        angles[i] = pressureAngle(m_s_lift[i], m_v_an[i], geometry);
    return angles;
}

ValueTable::Data CamAnalysis::valueTable(const CamForm &form) const
{
    const QString radiusText = form.text(Box::MinRadius);
    const QString offsetText = form.text(Box::Offset);
    const StepTableOfDoubles angles = pressureAngles(radiusText, offsetText);
    ValueTable::Data data;
    data.minRadius = numeric(radiusText);
    data.offset = numeric(offsetText);
    // The magnification box may have been edited since the curves were drawn; v_an(0), which is
    // m × cos 0, is the magnification they were drawn with.
    data.magnification = numeric(m_v_an[0]);
    // The sine law is the only one the window lets stay selected.
    data.law = caption(InputDataForm::OptSin);
    for (int i = 0; i <= CamRun::LastStep; ++i)
        data.rows[std::size_t(i)] = ValueTable::rowOf(i, numeric(m_s_lift[i]), numeric(m_v_an[i]),
                                                      numeric(m_a_an[i]), angles[i]);
    return data;
}

void CamAnalysis::saveValueTable(const CamForm &form) const
{
    if (!diagramsComputed()) {
        MsgBox(QStringLiteral("Сначала нажмите кнопку Графики"), MsgBoxStyle::Information,
               QStringLiteral("Таблица значений"));
        return;
    }
    // The table is made before the dialog: texts it cannot be made from are reported at once,
    // without asking first for a file that would not be written.
    const QByteArray table = ValueTable::csv(valueTable(form));
    saveThroughDialog({QStringLiteral("Сохранить таблицу значений"),
                       QStringLiteral("kamvel-таблица.csv"), QStringLiteral("Таблицы CSV (*.csv)"),
                       QStringLiteral("csv")},
                      [&table] { return table; });
}

void CamAnalysis::drawProfile(Colour colour)
{
    const double x0 = m_run_layout.centre_x;
    const double y0 = m_run_layout.centre_y;
    for (int i = 0; i < CamRun::LastStep; ++i)
        m_picture.Line(x0 + numeric(m_prof_x[i]), y0 + m_prof_y[i], x0 + numeric(m_prof_x[i + 1]),
                       y0 + m_prof_y[i + 1], colour);
    m_picture.Line(x0 + numeric(m_prof_x[0]), y0 + m_prof_y[0],
                   x0 + numeric(m_prof_x[CamRun::LastStep]), y0 + m_prof_y[CamRun::LastStep],
                   colour);
}

std::optional<double> CamAnalysis::findContact(const CamForm &form) const
{
    const Raster &picture = m_picture;
    return scanFollowerAxis([&picture](double x, double y) { return picture.Point(x, y); },
                            m_run_layout.centre_x + numeric(form.text(Box::Offset)),
                            m_run_layout.centre_y, picture.Height());
}

void CamAnalysis::drawCentreMarks(Colour circleColour, const CamForm &form)
{
    const double x = m_run_layout.centre_x;
    const double y = m_run_layout.centre_y;
    m_picture.Circle(x, y, CamRun::CentreMarkRadius, circleColour);
    const double reach = m_max_lift + numeric(form.text(Box::MinRadius)) + 20;
    m_picture.Line(x - reach, y, x + reach, y, Colours::Blue);
    m_picture.Line(x, y - reach, x, y + reach, Colours::Blue);
}

void CamAnalysis::drawRotationStep(int j, const CamForm &form)
{
    const RunLayout &l = m_run_layout;
    computeFrameTables(j, form);
    // The vertical centre line runs along the follower axis when the offset is 0 and reaches
    // past the top of the outline; drawn after the outline it would paint over every red pixel
    // the scan looks for, and the follower would never be placed. So the centre marks go first
    // and the outline is drawn over them.
    drawCentreMarks(Colours::Red, form);
    drawProfile(Colours::Red);

    const std::optional<double> k = findContact(form);
    if (!k)
        return;

    const PlanePoint oldEnd = pressureLineEnd(m_cont_x, m_cont_y, numeric(m_prev_ang));
    m_picture.Circle(m_cont_x, m_cont_y, CamRun::RollerRadius, Colours::ButtonFace);
    m_picture.Line(l.rod_x, l.rod_y, m_cont_x, m_cont_y, Colours::ButtonFace);
    m_picture.Line(m_cont_x, m_cont_y, oldEnd.x, oldEnd.y, Colours::ButtonFace);

    m_cont_y = l.centre_y - *k;
    m_cont_x = l.centre_x + numeric(form.text(Box::Offset));

    const PlanePoint newEnd = pressureLineEnd(m_cont_x, m_cont_y, numeric(m_press_ang[j]));
    m_picture.Line(l.rod_x, l.rod_y, m_cont_x, m_cont_y);
    m_picture.Circle(m_cont_x, m_cont_y, CamRun::RollerRadius, Colours::Blue);
    m_picture.Line(m_cont_x, m_cont_y, newEnd.x, newEnd.y);

    m_prev_ang = m_press_ang[j];

    if (j < CamRun::LastStep)
        m_panel.Line(l.plot_x0 + l.plot_dx * j, l.plot_y0 - m_press_plot[j],
                     l.plot_x0 + l.plot_dx * (j + 1), l.plot_y0 - m_press_plot[j + 1], m_trace_col);
}
