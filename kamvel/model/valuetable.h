#pragma once

#include "diagrams.h"

#include <QString>

#include <array>
#include <cstddef>
#include <vector>

// The table of values that a student takes into a report: the data the analysis was computed
// from, then one row per step of the motion law. The files made from it are written above the
// model (valuetablecsv.h).
namespace ValueTable {

inline constexpr double DegreesPerStep = 4;

struct Row
{
    int step = 0;
    double angleDegrees = 0; // DegreesPerStep * step
    double lift = 0;         // s_lift(step)
    double velocityAnalogue = 0;
    double accelerationAnalogue = 0;
    double pressureAngleDegrees = 0;
};

struct Data
{
    double minRadius = 0;
    double offset = 0;
    double magnification = 0;
    QString law;
    std::array<Row, Diagrams::LastStep + 1> rows{};
};

// The pressure angle of a step in degrees, from the radians the run computes.
double degreesFromRadians(double radians);

// The row of a step; the angle follows from the step.
Row rowOf(int step, double lift, double velocityAnalogue, double accelerationAnalogue,
          double pressureAngleRadians);

// The largest absolute pressure angle of the rows and the first row where it occurs.
struct Extreme
{
    double absolutePressureAngleDegrees;
    const Row *row;
};
Extreme largestPressureAngle(const Data &data);

// The rows whose absolute pressure angle, shown to `decimals` decimals, equals the largest so
// shown: the rows a table that shows that many decimals marks, so that no row showing the
// largest value goes unmarked.
std::vector<std::size_t> rowsOfLargestPressureAngle(const Data &data, int decimals);

} // namespace ValueTable
