#pragma once

#include "boundedtable.h"
#include "colour.h"
#include "diagrams.h"
#include "dynamicvalue.h"
#include "runentries.h"

#include <QString>

#include <cstdint>
#include <optional>

// One entry per step of the motion law, 0 to Diagrams::LastStep.
using StepTable = BoundedTable<DynamicValue, 0, Diagrams::LastStep>;
using StepTableOfDoubles = BoundedTable<double, 0, Diagrams::LastStep>;

// The cam run: the numbers behind the animation of the run button, kept apart from the window so
// that they can be checked without a screen.
namespace CamRun {

// Used as written: 90 steps of it make one turn of the outline, a hair short of 2 pi.
inline constexpr double FullTurn = 6.28318530717958;
inline constexpr double CentreMarkRadius = 30;
inline constexpr double RollerRadius = 50;
inline constexpr double PressureLineLength = 500;

// How far the centre lines reach beyond the outline they cross, on the screen and on the drawing.
inline constexpr double CentreLineOverhang = 20;
// The centre lines' reach from the cam's centre on the screen: past the outline's farthest point,
// the base radius and the largest lift.
double centreLineReach(double largestLift, double minRadius);

} // namespace CamRun

// The layout of the mechanism picture and of the pressure-angle plot, fixed for one run.
struct RunLayout
{
    double step_ang = CamRun::FullTurn / 90;
    float centre_x = 0;
    float centre_y = 0;
    float rod_x = 0;
    float rod_y = 0;
    int plot_x0 = int(Diagrams::Left);
    double plot_dx = Diagrams::StepWidth;
    float plot_right = 0;
    double plot_top = 0;
    double plot_y0 = 0;
};

// The run's layout: the mechanism on the picture, the plot in the lowest band of the panel.
RunLayout runLayoutFor(double pictureWidth, double pictureHeight, const DiagramLayout &panel);

// The tables a rotation step fills.
struct FrameTables
{
    StepTable &prof_x;
    StepTableOfDoubles &prof_y;
    StepTable &press_ang;
    StepTableOfDoubles &press_plot;
};

struct PlanePoint
{
    double x;
    double y;
};

// A point of the cam outline, from the cam centre, x to the right and y downwards as on the
// surface: the lift at law position i (a step of the table, or between two for a finer drawing)
// plus r0, at the angle stepAngle * (i + j) of rotation step j. The run and the drawing of the
// cam both take their outline from here.
PlanePoint outlinePoint(double lift, double r0, double stepAngle, double i, int j);

// Fills the outline of rotation step j and the pressure angles, i = 0..90 in ascending order.
// r0 and e are taken from the entries where point 0 first needs them, so that a text that is not
// a number fails exactly there and the tables keep what was filled before.
void computeFrameTables(int j, const StepTable &s_lift, const StepTable &v_an, RunEntries &entries,
                        double stepAngle, const FrameTables &out);

// What the pressure angle takes from the radius r0 and the offset e: e, and the distance d from
// the cam centre to the follower's foot at zero lift, sqrt(r0 * r0 - e * e).
struct PressureGeometry
{
    double e;
    double d;
};
// An offset larger than the radius, however large, makes the root negative: the
// invalid-argument error.
PressureGeometry pressureGeometry(double r0, double e);
// arctan((v - e) / (s + d)), in radians; s + d = 0 is the division-by-zero error.
double pressureAngle(const DynamicValue &lift, const DynamicValue &velocity,
                     const PressureGeometry &geometry);

// The trace colour of the pressure-angle curve of run number runNo (counted from 1).
Colour traceColourOfRun(double runNo);

// The far end of the pressure-angle line from (x, y): it leans from the vertical by the angle,
// upwards and to the left for a positive angle.
PlanePoint pressureLineEnd(double x, double y, double angle);

// The revolutions of a run: the counter runs from 1 by 1 while it is not greater than n.
template<typename Body> void forEachRevolution(double n, Body body)
{
    for (double turn = 1; turn <= n; turn += 1)
        body();
}

// Walks the follower axis x = axisX from y = centreY - height down to the cam centre, one twip at
// a time, and returns the first k (distance above the centre) whose pixel is exactly red.
template<typename PointReader>
std::optional<double> scanFollowerAxis(const PointReader &point, double axisX, double centreY,
                                       double height)
{
    const std::int64_t red = Colours::Red.code();
    for (double k = height; k >= 0; k -= 1) {
        if (point(axisX, centreY - k) == red)
            return k;
    }
    return std::nullopt;
}
