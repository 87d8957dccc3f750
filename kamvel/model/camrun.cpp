/*
 * Computes the numbers behind the cam animation: the layout, the outline turned to a rotation
 * step, the pressure angles and the trace colour. computeFrameTables ties them together, filling
 * the caller's tables point by point through outlinePoint and pressureAngle, so an error partway
 * leaves the earlier entries written.
 */
#include "camrun.h"

#include "numbers.h"
#include "numeric.h"
#include "runtimeerror.h"

#include <cmath>

RunLayout runLayoutFor(double pictureWidth, double pictureHeight, const DiagramLayout &panel)
{
    // step_ang, plot_x0 and plot_dx keep their defaults from RunLayout.
    RunLayout layout;
    layout.centre_x = toSingle(pictureWidth / 2);
    layout.centre_y = toSingle(pictureHeight / 2);
    layout.rod_x = toSingle(pictureWidth * 3 / 4);
    layout.rod_y = toSingle(pictureHeight / 8);
    layout.plot_right = panel.right;
    layout.plot_top = panel.band4Top();
    layout.plot_y0 = panel.zeroLine4();
    return layout;
}

double CamRun::centreLineReach(double largestLift, double minRadius)
{
    return largestLift + minRadius + CamRun::CentreLineOverhang;
}

PressureGeometry pressureGeometry(double r0, double e)
{
    // r0 * r0 - e * e is negative exactly when |e| > |r0|, also where e * e is too large for a
    // double: the root fails before any square can overflow.
    if (std::fabs(e) > std::fabs(r0))
        raiseRuntimeError(RuntimeErrorKind::InvalidArgument);
    // With r0 = 500 and e = 300 this gives d = sqrt(250000 - 90000) = 400.
    return {e, checkedSqrt(checkedResult(r0 * r0) - checkedResult(e * e))};
}

double pressureAngle(const DynamicValue &lift, const DynamicValue &velocity,
                     const PressureGeometry &geometry)
{
    // The angle is zero where the velocity equals e, and negative below it: at rest with zero
    // lift, e = 300 and d = 400 give atan(-0.75), about -36.9°.
    return std::atan(checkedDivide(numeric(velocity) - geometry.e, numeric(lift) + geometry.d));
}

PlanePoint outlinePoint(double lift, double r0, double stepAngle, double i, int j)
{
    const double rho = lift + r0;
    const double theta = stepAngle * (i + j);
    return {checkedResult(rho * std::cos(theta)), checkedResult(rho * std::sin(theta))};
}

void computeFrameTables(int j, const StepTable &s_lift, const StepTable &v_an, RunEntries &entries,
                        double stepAngle, const FrameTables &out)
{
    const double r0 = entries.minRadius();
    std::optional<PressureGeometry> geometry;
    for (int i = 0; i <= Diagrams::LastStep; ++i) {
        const PlanePoint point = outlinePoint(numeric(s_lift[i]), r0, stepAngle, i, j);
        out.prof_x[i] = point.x;
        out.prof_y[i] = point.y;

        // Computed once, after outline point 0 is stored: an offset beyond the radius raises its
        // error with prof_x[0] and prof_y[0] already written.
        if (!geometry)
            geometry = pressureGeometry(r0, entries.offset());
        out.press_ang[i] = pressureAngle(s_lift[i], v_an[i], *geometry);
        // The plot takes 200 units per radian, so 0.5 becomes 100.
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
    // Run 1 ends here, as does any number that is not exactly 2 to 8.
    return Colours::Black;
}

PlanePoint pressureLineEnd(double x, double y, double angle)
{
    // y grows downwards, so subtracting the cosine goes up: angle 0 ends at (x, y - 500).
    return {x - CamRun::PressureLineLength * std::sin(angle),
            y - CamRun::PressureLineLength * std::cos(angle)};
}
