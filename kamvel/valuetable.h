#pragma once

#include "diagrams.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <array>

// The table of values that a student takes into a report: the data the analysis was computed
// from, then one row per step of the motion law, written as a CSV file that desktop spreadsheets
// open as a table.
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

// How a locale's spreadsheets read a CSV file: with a decimal comma the fields are separated by
// ";", otherwise by ",".
struct Dialect
{
    char fieldSeparator;
    char decimalSeparator;
};
Dialect dialectFor(const QLocale &locale);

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

// The shortest text that reads back as exactly the same double, with the dialect's decimal
// separator.
QString numberText(double value, const Dialect &dialect);

// UTF-8 with a byte-order mark, CRLF line ends, RFC 4180 quoting of any field that holds a
// comma, a semicolon, a tab, a double quote or a line break (so a decimal comma too), so that an
// import splitting at any of comma, semicolon and tab reads the same fields.
QByteArray csv(const Data &data, const QLocale &locale = QLocale());

} // namespace ValueTable
