/*
 * Works out the numbers of a run without drawing any: the places on picture and panel, the outline
 * and pressure-angle tables of one rotation step, the trace colour and the end of the pressure
 * line. The tables depend on the lift and velocity tables being filled beforehand.
 */
#include "camrun.h"

#include "numbers.h"

#include <cmath>

double bandHeight(double panelHeight)
{
    // A panel 4200 high gives bands of 1000; the fourth band then holds the pressure plot, from
    // 3200 down to its axis at 3600.
    return panelHeight / 4 - 50;
}

RunLayout runLayoutFor(double pictureWidth, double pictureHeight, double panelWidth,
                       double bandHeight)
{
    RunLayout layout;
    layout.centre_x = toSingle(pictureWidth / 2);
    layout.centre_y = toSingle(pictureHeight / 2);
    layout.rod_x = toSingle(pictureWidth * 3 / 4);
    layout.rod_y = toSingle(pictureHeight / 8);
    layout.plot_right = toSingle(panelWidth - 300);
    layout.plot_top = 3 * bandHeight + 200;
    layout.plot_y0 = 4 * bandHeight - 400;
    return layout;
}

void computeFrameTables(int j, const StepTable &s_lift, const StepTable &v_an,
                        const QString &minRadiusText, const QString &offsetText, double stepAngle,
                        const FrameTables &out)
{
    for (int i = 0; i <= CamRun::LastStep; ++i) {
        const double rho = numeric(s_lift[i]) + numeric(minRadiusText);
        // Adding j turns the whole outline by j steps while point i keeps its own lift.
        const double theta = stepAngle * (i + j);
        out.prof_x[i] = checkedResult(rho * std::cos(theta));
        out.prof_y[i] = checkedResult(rho * std::sin(theta));

        const double r0 = numeric(minRadiusText);
        const double e = numeric(offsetText);
        // The offset may not exceed the radius in size, or the root's argument turns negative; 50
        // and 30 give 40.
        const double d = checkedSqrt(checkedResult(r0 * r0) - checkedResult(e * e));
        const double angle = std::atan(
            checkedDivide(numeric(v_an[i]) - numeric(offsetText), numeric(s_lift[i]) + d));
        out.press_ang[i] = angle;
        // Radians times 200: 0.5 is plotted 100 high.
        out.press_plot[i] = numeric(out.press_ang[i]) * 100 * 2;
    }
}

Colour traceColourOfRun(double runNo)
{
    if (runNo == 2)
        return Colours::Blue;
    if (runNo == 3)
        return Colours::Cyan;
    if (runNo == 4)
        return Colours::Green;
    if (runNo == 5)
        return Colours::Magenta;
    if (runNo == 6)
        return Colours::Red;
    if (runNo == 7)
        return Colours::White;
    if (runNo == 8)
        return Colours::Yellow;
    // The first run and those after the eighth.
    return Colours::Black;
}

PlanePoint pressureLineEnd(double x, double y, double angle)
{
    return {x - CamRun::PressureLineLength * std::sin(angle),
            y - CamRun::PressureLineLength * std::cos(angle)};
}
