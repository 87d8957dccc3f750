/*
 * Animates the turning cam with its follower and plots the pressure angle step by step. A press
 * computes run_layout once; each step then refills the frame tables, draws the outline in red,
 * reads the picture back to find where the follower meets it, and moves the follower there.
 * cont_x, cont_y and prev_ang carry the last drawn follower between steps, because old strokes are
 * erased by drawing them again in the background colour.
 */
#include "inputdatawindow.h"

#include "busypause.h"
#include "hourglasspointer.h"
#include "runtimeerror.h"

#include <QLineEdit>
#include <QPushButton>

#include <cmath>

void InputDataWindow::Commandrun_Click()
{
    runHandler([this] {
        Маховик->Cls();
        HourglassPointer hourglass(this);
        run_no = run_no + 1;
        trace_col = traceColourOfRun(run_no);
        run_layout = compute_run_layout();
        cont_x = run_layout.centre_x;
        // Gives the first step a defined place to erase: the follower counts as standing at y = 0
        // until a contact is found.
        cont_y = 0;

        const RunLayout &l = run_layout;
        График->Line(l.plot_x0, l.plot_top, l.plot_x0, l.plot_y0, Colours::Black);
        График->Line(l.plot_x0, l.plot_y0, l.plot_right, l.plot_y0, Colours::Black);
        draw_centre_marks(Colours::Blue);

        forEachRevolution(numeric(txtob->text()), [this] {
            for (int j = 0; j <= CamRun::LastStep; ++j) {
                draw_rotation_step(j);
                BusyPause(numeric(цикл->text()));
                // Must run before the next step refills prof_x and prof_y, since only the same
                // points can erase the outline. The last step's outline goes too, hence the red
                // one drawn after the loop.
                draw_profile(Colours::ButtonFace);
            }
        });

        draw_profile(Colours::Red);
        hourglass.restore();
        Commandrun->setEnabled(false);
    });
}

RunLayout InputDataWindow::compute_run_layout()
{
    band_h = bandHeight(График->Height());
    return runLayoutFor(Маховик->Width(), Маховик->Height(), График->Width(), band_h);
}

void InputDataWindow::compute_frame_tables(int j)
{
    computeFrameTables(j, s_lift, v_an, min_rad->text(), txte->text(), run_layout.step_ang,
                       {prof_x, prof_y, press_ang, press_plot});
}

void InputDataWindow::draw_profile(Colour colour)
{
    const double x0 = run_layout.centre_x;
    const double y0 = run_layout.centre_y;
    for (int i = 0; i < CamRun::LastStep; ++i)
        Маховик->Line(x0 + numeric(prof_x[i]), y0 + prof_y[i], x0 + numeric(prof_x[i + 1]),
                      y0 + prof_y[i + 1], colour);
    // Closes the outline: the loop ends at point LastStep, and this joins it back to point 0.
    Маховик->Line(x0 + numeric(prof_x[0]), y0 + prof_y[0], x0 + numeric(prof_x[CamRun::LastStep]),
                  y0 + prof_y[CamRun::LastStep], colour);
}

std::optional<double> InputDataWindow::find_contact() const
{
    const DrawingSurface &picture = *Маховик;
    return scanFollowerAxis([&picture](double x, double y) { return picture.Point(x, y); },
                            run_layout.centre_x + numeric(txte->text()), run_layout.centre_y,
                            picture.Height());
}

void InputDataWindow::draw_centre_marks(Colour circleColour)
{
    const double x = run_layout.centre_x;
    const double y = run_layout.centre_y;
    Маховик->Circle(x, y, CamRun::CentreMarkRadius, circleColour);
    const double reach = max_lift + numeric(min_rad->text()) + 20;
    Маховик->Line(x - reach, y, x + reach, y, Colours::Blue);
    Маховик->Line(x, y - reach, x, y + reach, Colours::Blue);
}

void InputDataWindow::draw_rotation_step(int j)
{
    const RunLayout &l = run_layout;
    compute_frame_tables(j);
    // The vertical centre line runs along the follower axis when the offset is 0 and reaches
    // past the top of the outline; drawn after the outline it would paint over every red pixel
    // the scan looks for, and the follower would never be placed. So the centre marks go first
    // and the outline is drawn over them.
    draw_centre_marks(Colours::Red);
    draw_profile(Colours::Red);

    const std::optional<double> k = find_contact();
    // Without a contact the old follower stays on the picture, and cont_x, cont_y and prev_ang
    // still describe it for the next erase.
    if (!k)
        return;

    // Uses prev_ang and not an entry before j, as at j = 0 of a later revolution the angle drawn
    // last belongs to the final step of the one before.
    const PlanePoint oldEnd = pressureLineEnd(cont_x, cont_y, numeric(prev_ang));
    Маховик->Circle(cont_x, cont_y, CamRun::RollerRadius, Colours::ButtonFace);
    Маховик->Line(l.rod_x, l.rod_y, cont_x, cont_y, Colours::ButtonFace);
    Маховик->Line(cont_x, cont_y, oldEnd.x, oldEnd.y, Colours::ButtonFace);

    // k counts from the centre towards smaller y: centre_y 200 and k 80 give cont_y 120.
    cont_y = l.centre_y - *k;
    cont_x = l.centre_x + numeric(txte->text());

    const PlanePoint newEnd = pressureLineEnd(cont_x, cont_y, numeric(press_ang[j]));
    Маховик->Line(l.rod_x, l.rod_y, cont_x, cont_y);
    Маховик->Circle(cont_x, cont_y, CamRun::RollerRadius, Colours::Blue);
    Маховик->Line(cont_x, cont_y, newEnd.x, newEnd.y);

    prev_ang = press_ang[j];

    // The segment reads entry j + 1, so the last step has none to draw.
    if (j < CamRun::LastStep)
        График->Line(l.plot_x0 + l.plot_dx * j, l.plot_y0 - press_plot[j],
                     l.plot_x0 + l.plot_dx * (j + 1), l.plot_y0 - press_plot[j + 1], trace_col);
}
