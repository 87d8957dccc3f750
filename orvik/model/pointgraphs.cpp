/*
 * Turns the ten field texts into heights and the heights into strokes for two graphs, handing each
 * stroke to the caller's sink. Graph #1's table feeds computeGraph2, whose result feeds
 * drawGraph2. Nothing here remembers what is on the picture: an erase redraws the old table in the
 * background colour, so it must run before that table is overwritten, and before the axes are
 * drawn, since its strokes touch them.
 */
#include "pointgraphs.h"

#include "numbers.h"

#include <cmath>
#include <optional>

namespace PointGraphs {

namespace {

// The screen y of a point: the base line minus the height, in 16-bit arithmetic.
std::int16_t screenY(double base, std::int16_t height)
{
    return toInt16(base - double(height));
}

// A height can fit 16 bits while its screen y does not: a field of -1000 is stored as -30000, but
// 2900 + 30000 = 32900 exceeds 32767.
std::optional<std::int16_t> screenYIfItFits(double base, std::int16_t height)
{
    const double y = base - double(height);
    if (y < -32768.0 || y > 32767.0)
        return std::nullopt;
    return std::int16_t(y);
}

double graph1X(int i)
{
    return Step + Step * i;
}

// Graph #2's points sit half a step left of graph #1's; its polyline still runs from the
// origin of its axes to the same end as graph #1's.
double graph2X(int i)
{
    // With a step of 400 this gives x = 200, 600, 1000 and so on, against 400, 800, 1200 for graph
    // #1.
    const double halfStep = Step - Step / 2;
    return halfStep + Step * i;
}

void graph2Strokes(const HeightTable &graph2_y, Colour segmentColour, Colour ordinateColour,
                   const StrokeSink &draw)
{
    for (int i = 0; i <= 10; ++i) {
        const double fromX = i == 0 ? graph1X(i) : graph2X(i);
        const double toX = i == 10 ? graph1X(i + 1) : graph2X(i + 1);
        draw(Stroke::line(fromX, screenY(Graph2BaseY, graph2_y[i]), toX,
                          screenY(Graph2BaseY, graph2_y[i + 1]), segmentColour));
        draw(Stroke::line(graph2X(i), Graph2BaseY, graph2X(i), screenY(Graph2BaseY, graph2_y[i]),
                          ordinateColour));
    }
}

} // namespace

void eraseGraph1(const HeightTable &graph1_y, const StrokeSink &draw)
{
    for (int i = 0; i <= 10; ++i) {
        const std::optional<std::int16_t> y = screenYIfItFits(Graph1AxisY, graph1_y[i]);
        const std::optional<std::int16_t> nextY = screenYIfItFits(Graph1AxisY, graph1_y[i + 1]);
        // drawGraph1 draws the ordinate of a point before it converts the next one, so an ordinate
        // may be on the picture without its segment; hence the two separate tests.
        if (y)
            draw(Stroke::line(graph1X(i), Graph1AxisY, graph1X(i), *y, Colours::ButtonFace));
        if (y && nextY)
            draw(Stroke::line(graph1X(i), *y, graph1X(i + 1), *nextY, Colours::ButtonFace));
    }
}

void drawGraph1Axes(const StrokeSink &draw)
{
    draw(Stroke::line(400, 200, 400, 2900, Colours::Black));
    draw(Stroke::line(400, 2900, 5500, 2900, Colours::Black));
}

std::int16_t graph1Height(const QString &fieldText)
{
    // "20" becomes 600, drawn at y = 2300. The largest whole number that fits is 1092, stored as
    // 32760.
    return toInt16(TextToDouble(fieldText) * TwipsPerUnit);
}

std::int16_t graph1ScreenY(std::int16_t height)
{
    return screenY(Graph1AxisY, height);
}

void storeGraph1Heights(const std::array<QString, OrvikForm::FieldCount> &fieldTexts,
                        HeightTable &graph1_y)
{
    for (int k = 1; k <= 10; ++k)
        graph1_y[k] = graph1Height(fieldTexts[std::size_t(k - 1)]);
}

void drawGraph1(const HeightTable &graph1_y, const StrokeSink &draw)
{
    for (int i = 0; i <= 10; ++i) {
        const double y = graph1ScreenY(graph1_y[i]);
        draw(Stroke::line(graph1X(i), Graph1AxisY, graph1X(i), y, Colours::Red));
        draw(Stroke::line(graph1X(i), y, graph1X(i + 1), graph1ScreenY(graph1_y[i + 1]),
                          Colours::Blue));
    }
}

void eraseGraph2(const HeightTable &graph2_y, const StrokeSink &draw)
{
    graph2Strokes(graph2_y, Colours::ButtonFace, Colours::ButtonFace, draw);
}

void drawGraph2Axes(const StrokeSink &draw)
{
    draw(Stroke::line(400, 7500, 400, 5050, Colours::Black));
    draw(Stroke::line(400, 7500, 5500, 7500, Colours::Black));
}

void computeGraph2(const HeightTable &graph1_y, AngleTable &graph2_ang, HeightTable &graph2_y)
{
    for (int i = 0; i <= 10; ++i) {
        // The result is three quarters of the height: 600 gives tan(atan(1.5)) * 300 = 450. That
        // keeps it within 24576 either way, so neither this conversion nor graph #2's screen y can
        // overflow. Entry 11 is not written and stays 0.
        graph2_ang[i] = std::atan(double(graph1_y[i]) / Step);
        graph2_y[i] = toInt16(std::tan(graph2_ang[i]) * 10 * 30);
    }
}

void drawGraph2(const HeightTable &graph2_y, const StrokeSink &draw)
{
    graph2Strokes(graph2_y, Colours::Blue, Colours::Red, draw);
}

} // namespace PointGraphs
