#pragma once

#include "diagrams.h"

#include <QString>

#include <array>
#include <cstddef>
#include <span>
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

    // The largest lift of the rows; the follower's rest, 0, is the least it can be.
    double largestLift() const;
};

// The largest of a motion's lifts, the rest at 0 included: the one rule for the table and the
// analysis's state.
double largestLift(std::span<const double> lifts);

// The units of the table's quantities.
enum class Unit { None, Degree, Twip };

// The unit as a word, "град" or "твип", as the table's files write it.
QString unitWord(Unit unit);
// The unit as a document writes it after a number: "°" for the degree, otherwise the word.
QString unitSign(Unit unit);

// One column of the table: what it holds and how it is shown. Every file and document made from
// the table takes its headers from here.
struct Column
{
    QString name;   // the quantity in words
    QString symbol; // its letter; empty for the step
    Unit unit;
    int decimals;       // as the report shows the column
    bool csvNamesUnit;  // see csvHeader
    double Row::*value; // null for the step, an int

    double of(const Row &row) const { return value ? row.*value : double(row.step); }
};

inline constexpr int ColumnCount = 6;
// The step, the angle of rotation, the lift, the velocity and acceleration analogues and the
// pressure angle, in the order of the files' columns.
const std::array<Column, ColumnCount> &columns();

// The workbook's header: "name symbol, word of the unit"; the step's is its name alone.
QString header(const Column &column);
// The report's header: "name symbol, sign of the unit", so the degree as "°".
QString documentHeader(const Column &column);
// "symbol, unit" with the unit's word and with its sign: a chart's axis in the workbook and in
// the report.
QString axisTitle(const Column &column);
QString documentAxisTitle(const Column &column);
// The CSV's header: the name, and ", град" for the angles only. Stored files and the students'
// scripts find the CSV's columns by these texts, which predate the symbols and the lengths' unit,
// so the CSV keeps them byte for byte.
QString csvHeader(const Column &column);

// The labels of the lines around the table, as the CSV and the workbook write them.
struct Labels
{
    QString minRadius; // these two are the labels of the boxes the data were typed into
    QString offset;
    QString magnification;
    QString law;
    QString largestPressureAngle; // with the angle's unit, as the CSV's headers write it
    QString atRotationAngle;
};
const Labels &labels();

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
