#pragma once

#include "boundedtable.h"
#include "orvikform.h"
#include "stroke.h"

#include <QString>

#include <array>
#include <cstdint>

// The heights of the points of one graph, in twips above its axis; entries 0 and 11 are the
// ends of the polyline and stay 0.
using HeightTable = BoundedTable<std::int16_t, 0, 11>;
using AngleTable = BoundedTable<double, 0, 11>;

namespace PointGraphs {

inline constexpr double Step = 400;
inline constexpr double Graph1AxisY = 2900;
inline constexpr double Graph2BaseY = 7500;
inline constexpr double TwipsPerUnit = 30;

// Wipes the graph #1 drawn from this table. A point whose screen height does not fit 16 bits
// could never have been drawn (drawing stops there), so its strokes are passed over rather than
// stopping the erase: otherwise one bad value would block graph #1 until the window closes.
void eraseGraph1(const HeightTable &graph1_y, const StrokeSink &draw);
void drawGraph1Axes(const StrokeSink &draw);
// A field's number as graph #1 stores it: times 30, in 16 bits; a text that is not a number or
// a height that does not fit is the run-time error the graph button reports.
std::int16_t graph1Height(const QString &fieldText);
// The screen y at which graph #1 draws a height; one that does not fit 16 bits is the overflow
// run-time error at which drawing stops.
std::int16_t graph1ScreenY(std::int16_t height);
// Stores field k's number times 30 in entry k, one field after the other, so a failure leaves
// the entries before it new and the rest as they were.
void storeGraph1Heights(const std::array<QString, OrvikForm::FieldCount> &fieldTexts,
                        HeightTable &graph1_y);
void drawGraph1(const HeightTable &graph1_y, const StrokeSink &draw);

void eraseGraph2(const HeightTable &graph2_y, const StrokeSink &draw);
void drawGraph2Axes(const StrokeSink &draw);
// Goes through the angle on purpose: where three quarters of a height is an exact half, the
// rounding of the stored angle decides the whole twip.
void computeGraph2(const HeightTable &graph1_y, AngleTable &graph2_ang, HeightTable &graph2_y);
void drawGraph2(const HeightTable &graph2_y, const StrokeSink &draw);

} // namespace PointGraphs
