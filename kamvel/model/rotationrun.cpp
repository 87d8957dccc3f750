/*
 * Carries one run of the cam through the shared AnalysisState: the constructor lays it out,
 * drawStart draws the fixed axes and marks, and drawStep then redraws the cam and moves the
 * follower for one step. The follower is placed by scanning the pixels just drawn, so the picture
 * is input as well as output. Its position and pressure angle stay in the state between steps,
 * because the next step needs them to erase it.
 */
#include "rotationrun.h"

#include "numeric.h"
#include "raster.h"

RotationRun::RotationRun(AnalysisState &state, Raster &panel, Raster &picture, RunEntries entries)
    : m_state(state), m_panel(panel), m_picture(picture), m_entries(std::move(entries))
{
    AnalysisState &s = m_state;
    // The count goes up first, since the trace colour is chosen from the new number.
    s.run_no = s.run_no + 1;
    s.trace_col = traceColourOfRun(s.run_no);
    const DiagramLayout layout = computeDiagramLayout(m_panel.Width(), m_panel.Height());
    s.band_h = layout.band;
    s.run_layout = runLayoutFor(m_picture.Width(), m_picture.Height(), layout);
    s.cont_x = s.run_layout.centre_x;
    s.cont_y = 0;
}

void RotationRun::drawStart()
{
    const RunLayout &l = m_state.run_layout;
    m_panel.Line(l.plot_x0, l.plot_top, l.plot_x0, l.plot_y0, Colours::Black);
    m_panel.Line(l.plot_x0, l.plot_y0, l.plot_right, l.plot_y0, Colours::Black);
    drawCentreMarks(Colours::Blue);
}

void RotationRun::computeFrameTables(int j)
{
    // The leading :: reaches the free function; unqualified, the name would find this method and
    // not the one with the tables.
    AnalysisState &s = m_state;
    ::computeFrameTables(j, s.s_lift, s.v_an, m_entries, s.run_layout.step_ang,
                         {s.prof_x, s.prof_y, s.press_ang, s.press_plot});
}

void RotationRun::drawProfile(Colour colour)
{
    const AnalysisState &s = m_state;
    const double x0 = s.run_layout.centre_x;
    const double y0 = s.run_layout.centre_y;
    constexpr int last = Diagrams::LastStep;
    for (int i = 0; i < last; ++i)
        m_picture.Line(x0 + numeric(s.prof_x[i]), y0 + s.prof_y[i], x0 + numeric(s.prof_x[i + 1]),
                       y0 + s.prof_y[i + 1], colour);
    // The loop draws 90 segments between points 0 to 90; this one joins point 0 to point 90 and
    // closes the outline.
    m_picture.Line(x0 + numeric(s.prof_x[0]), y0 + s.prof_y[0], x0 + numeric(s.prof_x[last]),
                   y0 + s.prof_y[last], colour);
}

std::optional<double> RotationRun::findContact()
{
    // The scan runs along the vertical through the cam centre shifted by the offset, so the
    // outline must already be drawn.
    const Raster &picture = m_picture;
    const RunLayout &l = m_state.run_layout;
    return scanFollowerAxis([&picture](double x, double y) { return picture.Point(x, y); },
                            l.centre_x + m_entries.offset(), l.centre_y, picture.Height());
}

void RotationRun::drawCentreMarks(Colour circleColour)
{
    const double x = m_state.run_layout.centre_x;
    const double y = m_state.run_layout.centre_y;
    m_picture.Circle(x, y, CamRun::CentreMarkRadius, circleColour);
    const double reach = CamRun::centreLineReach(m_state.max_lift, m_entries.minRadius());
    m_picture.Line(x - reach, y, x + reach, y, Colours::Blue);
    m_picture.Line(x, y - reach, x, y + reach, Colours::Blue);
}

void RotationRun::drawStep(int j)
{
    AnalysisState &s = m_state;
    const RunLayout &l = s.run_layout;
    computeFrameTables(j);
    // The vertical centre line runs along the follower axis when the offset is 0 and reaches
    // past the top of the outline; drawn after the outline it would paint over every red pixel
    // the scan looks for, and the follower would never be placed. So the centre marks go first
    // and the outline is drawn over them.
    drawCentreMarks(Colours::Red);
    drawProfile(Colours::Red);

    const std::optional<double> k = findContact();
    // Without a contact the follower, its stored angle and the plot all stay as they were.
    if (!k)
        return;

    // The old follower is painted over in the background colour before cont_x and cont_y change,
    // with prev_ang giving the same line end as when it was drawn.
    const PlanePoint oldEnd = pressureLineEnd(s.cont_x, s.cont_y, numeric(s.prev_ang));
    m_picture.Circle(s.cont_x, s.cont_y, CamRun::RollerRadius, Colours::ButtonFace);
    m_picture.Line(l.rod_x, l.rod_y, s.cont_x, s.cont_y, Colours::ButtonFace);
    m_picture.Line(s.cont_x, s.cont_y, oldEnd.x, oldEnd.y, Colours::ButtonFace);

    // The contact is a distance from the cam centre towards smaller y: with centre_y 2000 and a
    // contact of 600, cont_y becomes 1400.
    s.cont_y = l.centre_y - *k;
    s.cont_x = l.centre_x + m_entries.offset();

    const PlanePoint newEnd = pressureLineEnd(s.cont_x, s.cont_y, numeric(s.press_ang[j]));
    m_picture.Line(l.rod_x, l.rod_y, s.cont_x, s.cont_y);
    m_picture.Circle(s.cont_x, s.cont_y, CamRun::RollerRadius, Colours::Blue);
    m_picture.Line(s.cont_x, s.cont_y, newEnd.x, newEnd.y);

    s.prev_ang = s.press_ang[j];

    // Each segment joins step j to j + 1, so step 89 draws the last one and step 90 has no next
    // value.
    if (j < Diagrams::LastStep)
        m_panel.Line(l.plot_x0 + l.plot_dx * j, l.plot_y0 - s.press_plot[j],
                     l.plot_x0 + l.plot_dx * (j + 1), l.plot_y0 - s.press_plot[j + 1], s.trace_col);
}
