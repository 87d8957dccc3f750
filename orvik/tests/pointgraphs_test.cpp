/*
 * Checks the chain that turns ten field texts into the two point graphs, without a window or a
 * picture. Texts become 16-bit heights through storeGraph1Heights, computeGraph2 derives angles
 * and the second table from those heights, and the draw and erase functions turn a table into
 * strokes. The fixture supplies a sink that records those strokes in order, so a test can compare
 * them by index with expected lines. Failure cases look at what is left in the table or the
 * recording after the throw.
 */
#include "pointgraphs.h"
#include "runtimeerror.h"

#include "qtprinters.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>
#include <vector>

namespace {

const std::array<QString, 10> DefaultTexts = {"20", "30", "60", "75", "80",
                                              "90", "85", "70", "30", "10"};
// Each text times 30, as 20 x 30 = 600, between two end entries of 0 that no field feeds.
const std::array<int, 12> DefaultGraph1 = {0,    600,  900,  1800, 2250, 2400,
                                           2700, 2550, 2100, 900,  300,  0};
const std::array<int, 12> DefaultGraph2 = {0,    450,  675,  1350, 1687, 1800,
                                           2025, 1913, 1575, 675,  225,  0};

// Fills a table without going through texts, so a test can plant any height. The cast narrows
// silently, so heights must lie in -32768..32767.
HeightTable tableOf(const std::array<int, 12> &heights)
{
    HeightTable table;
    for (int i = 0; i <= 11; ++i)
        table[i] = std::int16_t(heights[std::size_t(i)]);
    return table;
}

std::array<int, 12> heightsOf(const HeightTable &table)
{
    std::array<int, 12> heights{};
    for (int i = 0; i <= 11; ++i)
        heights[std::size_t(i)] = table[i];
    return heights;
}

class GraphTest : public testing::Test
{
protected:
    // The locale decides the decimal separator: the texts here are written with a point, and "2,5"
    // has to fail as a number.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English)); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // The sink holds a pointer to the fixture and must not outlive it. All sinks append to the
    // same vector, so strokes of successive calls pile up until a test clears them.
    StrokeSink recorder()
    {
        return [this](const Stroke &stroke) { strokes.push_back(stroke); };
    }
    std::vector<Stroke> strokes;
};

void expectLine(const Stroke &stroke, double x1, double y1, double x2, double y2, Colour colour)
{
    EXPECT_EQ(stroke, Stroke::line(x1, y1, x2, y2, colour));
}

TEST_F(GraphTest, Graph1DefaultsStoreThirtyTwipsAUnitAndDrawThroughTheirPoints)
{
    HeightTable graph1_y;
    PointGraphs::storeGraph1Heights(DefaultTexts, graph1_y);
    EXPECT_EQ(heightsOf(graph1_y), DefaultGraph1);

    PointGraphs::drawGraph1(graph1_y, recorder());
    // Eleven steps, i = 0..10, give two strokes each: the ordinate at 2i and the segment onwards
    // at 2i + 1.
    ASSERT_EQ(strokes.size(), 22u);
    // Screen y grows downwards from the base line at 2900, so a height of 600 lands at 2900 - 600
    // = 2300.
    const double pointY[12] = {2900, 2300, 2000, 1100, 650, 500, 200, 350, 800, 2000, 2600, 2900};
    for (int i = 0; i <= 10; ++i) {
        SCOPED_TRACE(i);
        const double x = 400 + 400 * i;
        expectLine(strokes[std::size_t(2 * i)], x, 2900, x, pointY[i], Colours::Red);
        expectLine(strokes[std::size_t(2 * i + 1)], x, pointY[i], x + 400, pointY[i + 1],
                   Colours::Blue);
    }
}

TEST_F(GraphTest, AxesAreBlack)
{
    PointGraphs::drawGraph1Axes(recorder());
    PointGraphs::drawGraph2Axes(recorder());
    ASSERT_EQ(strokes.size(), 4u);
    expectLine(strokes[0], 400, 200, 400, 2900, Colours::Black);
    expectLine(strokes[1], 400, 2900, 5500, 2900, Colours::Black);
    // Graph #2's vertical axis is drawn upwards from its base line, while graph #1's runs down to
    // it.
    expectLine(strokes[2], 400, 7500, 400, 5050, Colours::Black);
    expectLine(strokes[3], 400, 7500, 5500, 7500, Colours::Black);
}

TEST_F(GraphTest, EraseRepeatsTheStrokesOfTheStoredTableInButtonFace)
{
    const HeightTable graph1_y = tableOf(DefaultGraph1);
    const HeightTable graph2_y = tableOf(DefaultGraph2);
    PointGraphs::drawGraph1(graph1_y, recorder());
    PointGraphs::drawGraph2(graph2_y, recorder());
    // A moved-from vector has no promised contents, so it is cleared before the erase is recorded.
    const std::vector<Stroke> drawn = std::move(strokes);
    strokes.clear();
    // The erase is given just the table, so it must be the one that was drawn; another table would
    // yield other strokes.
    PointGraphs::eraseGraph1(graph1_y, recorder());
    PointGraphs::eraseGraph2(graph2_y, recorder());
    ASSERT_EQ(strokes.size(), drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i)
        EXPECT_EQ(strokes[i], drawn[i].recoloured(Colours::ButtonFace)) << i;
}

struct StoreFailure
{
    const char *name;
    int field; // 1..10
    const char *text;
    RuntimeErrorKind kind;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StoreFailure.
void PrintTo(const StoreFailure &value, std::ostream *out)
{
    *out << value.name;
}

class Graph1StoreFailure : public GraphTest, public testing::WithParamInterface<StoreFailure>
{
};

// Entries before the failing field are new, the rest keep the previous press's values.
TEST_P(Graph1StoreFailure, StopsAtTheFieldWithEarlierEntriesNew)
{
    HeightTable graph1_y = tableOf(DefaultGraph1);
    std::array<QString, 10> texts;
    // 40 stores 1200, a height that no default entry has, so new and old entries cannot be
    // confused.
    texts.fill(QStringLiteral("40"));
    texts[std::size_t(GetParam().field - 1)] = QString::fromUtf8(GetParam().text);
    try {
        PointGraphs::storeGraph1Heights(texts, graph1_y);
        FAIL() << "no error";
    } catch (const RuntimeError &error) {
        EXPECT_EQ(error.kind(), GetParam().kind);
    }
    // The failing entry itself keeps its old value: with field 4, entries 1..3 are 1200 and 4..10
    // are the defaults.
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(graph1_y[k], k < GetParam().field ? 1200 : DefaultGraph1[std::size_t(k)]) << k;
}

// 1092.25 x 30 = 32767.5 rounds to 32768, one above the 16-bit top, and -1092.3 x 30 = -32769 is
// one below the bottom. Fields 1 and 10 cover the ends: nothing new stored, and all but the last
// entry new.
INSTANTIATE_TEST_SUITE_P(
    Cases, Graph1StoreFailure,
    testing::Values(StoreFailure{"Word", 4, "слово", RuntimeErrorKind::TypeMismatch},
                    StoreFailure{"Empty", 1, "", RuntimeErrorKind::TypeMismatch},
                    StoreFailure{"OtherSeparator", 10, "2,5", RuntimeErrorKind::TypeMismatch},
                    StoreFailure{"HalfAboveTheTop", 2, "1092.25", RuntimeErrorKind::Overflow},
                    StoreFailure{"BelowTheBottom", 7, "-1092.3", RuntimeErrorKind::Overflow}),
    [](const testing::TestParamInfo<StoreFailure> &info) { return info.param.name; });

TEST_F(GraphTest, Graph1StoresTheLastValuesThatFit)
{
    HeightTable graph1_y;
    std::array<QString, 10> texts = DefaultTexts;
    // 1092.2 x 30 = 32766, and -1092.28 x 30 = -32768.4 rounds up into range.
    texts[0] = QStringLiteral("1092.2");
    texts[1] = QStringLiteral("-1092.28");
    texts[2] = QStringLiteral("0.05");      // 1.5 rounds to the even 2
    texts[3] = QStringLiteral("0.0833333"); // 2.499999 rounds down
    PointGraphs::storeGraph1Heights(texts, graph1_y);
    EXPECT_EQ(graph1_y[1], 32766);
    EXPECT_EQ(graph1_y[2], -32768);
    EXPECT_EQ(graph1_y[3], 2);
    EXPECT_EQ(graph1_y[4], 2);
}

// -995.6 stores -29868, whose screen y 2900 + 29868 does not fit 16 bits: drawing stops at the
// segment into that point, with the points before it drawn.
TEST_F(GraphTest, Graph1ScreenOverflowStopsDrawingAfterTheEarlierPoints)
{
    std::array<QString, 10> texts = DefaultTexts;
    texts[4] = QStringLiteral("-995.6");
    HeightTable graph1_y;
    PointGraphs::storeGraph1Heights(texts, graph1_y);
    EXPECT_EQ(graph1_y[5], -29868);
    EXPECT_THROW(PointGraphs::drawGraph1(graph1_y, recorder()), RuntimeError);
    ASSERT_EQ(strokes.size(), 9u); // ordinates 0..4, segments 0..3
    // Stroke 8 is the ordinate of point 4, at 2900 - 2250 = 650.
    expectLine(strokes[8], 2000, 2900, 2000, 650, Colours::Red);

    texts[4] = QStringLiteral("-995.58"); // -29867: y = 32767 still fits
    PointGraphs::storeGraph1Heights(texts, graph1_y);
    // The nine strokes of the stopped drawing are still recorded and would spoil the count.
    strokes.clear();
    PointGraphs::drawGraph1(graph1_y, recorder());
    EXPECT_EQ(strokes.size(), 22u);
}

// A point that could not be drawn cannot be erased either; the erase passes over it and wipes
// exactly what the failed press drew before it, so the next press can draw again.
TEST_F(GraphTest, Graph1EraseAfterAScreenOverflowPassesOverTheUndrawablePoint)
{
    std::array<int, 12> heights = DefaultGraph1;
    heights[5] = -29868;
    const HeightTable graph1_y = tableOf(heights);
    try {
        PointGraphs::drawGraph1(graph1_y, recorder());
    } catch (const RuntimeError &) {
    }
    const std::vector<Stroke> drawn = std::move(strokes);
    strokes.clear();
    EXPECT_NO_THROW(PointGraphs::eraseGraph1(graph1_y, recorder()));
    ASSERT_EQ(strokes.size(), 19u); // all but ordinate 5 and the two segments at point 5
    // The first nine strokes match what was drawn; the other ten belong to points 6..10, which the
    // stopped drawing never reached.
    for (std::size_t i = 0; i < drawn.size(); ++i)
        EXPECT_EQ(strokes[i], drawn[i].recoloured(Colours::ButtonFace)) << i;
    // Point 5 stands at x = 400 + 400 x 5 = 2400, where its ordinate and its outgoing segment
    // would start. The segment into it starts at 2000 and is ruled out by the count.
    for (const Stroke &stroke : strokes)
        EXPECT_NE(stroke.x1, 2400);
}

TEST_F(GraphTest, Graph2GoesThroughTheStoredAngle)
{
    const HeightTable graph1_y = tableOf(DefaultGraph1);
    HeightTable graph2_y;
    AngleTable graph2_ang;
    PointGraphs::computeGraph2(graph1_y, graph2_ang, graph2_y);
    // 4 and 7: three quarters of 2250 and 2550 are the exact halves 1687.5 and 1912.5; the
    // rounding of the stored angle sends them down and up.
    EXPECT_EQ(heightsOf(graph2_y), DefaultGraph2);
    // The angle is that of a rise of the height over one 400-twip step.
    for (int i = 0; i <= 10; ++i)
        EXPECT_DOUBLE_EQ(graph2_ang[i], std::atan(DefaultGraph1[std::size_t(i)] / 400.0)) << i;
    EXPECT_EQ(graph2_ang[11], 0.0);
}

TEST_F(GraphTest, Graph2DrawsHalfAStepLeftOfGraph1FromTheAxisOrigin)
{
    PointGraphs::drawGraph2(tableOf(DefaultGraph2), recorder());
    ASSERT_EQ(strokes.size(), 22u);
    const double pointY[12] = {7500, 7050, 6825, 6150, 5813, 5700,
                               5475, 5587, 5925, 6825, 7275, 7500};
    for (int i = 0; i <= 10; ++i) {
        SCOPED_TRACE(i);
        const double x = 200 + 400 * i;
        // The two end segments break the pattern: the first starts on the axis at 400 instead of
        // 200, and the last ends at 4800 instead of 4600.
        const double fromX = i == 0 ? 400 : x;
        const double toX = i == 10 ? 4800 : x + 400;
        // The segment comes before the ordinate here, the reverse of graph #1, so the indices are
        // swapped.
        expectLine(strokes[std::size_t(2 * i)], fromX, pointY[i], toX, pointY[i + 1],
                   Colours::Blue);
        expectLine(strokes[std::size_t(2 * i + 1)], x, 7500, x, pointY[i], Colours::Red);
    }
}

// With graph #1 anywhere in 16 bits, graph #2 stays within about three quarters of it.
TEST_F(GraphTest, Graph2CannotFailAtTheEndsOfTheSixteenBitRange)
{
    std::array<int, 12> heights{};
    heights[1] = 32767;
    heights[2] = -32768;
    const HeightTable graph1_y = tableOf(heights);
    HeightTable graph2_y;
    AngleTable graph2_ang;
    PointGraphs::computeGraph2(graph1_y, graph2_ang, graph2_y);
    // Three quarters of 32767 is 24575.25, rounded down; three quarters of -32768 is exactly
    // -24576.
    EXPECT_EQ(graph2_y[1], 24575);
    EXPECT_EQ(graph2_y[2], -24576);
    // The lowest point lands at 7500 + 24576 = 32076, still within 16 bits, so no screen overflow
    // can occur.
    EXPECT_NO_THROW(PointGraphs::drawGraph2(graph2_y, recorder()));
}

} // namespace
