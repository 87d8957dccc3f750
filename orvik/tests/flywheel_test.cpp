/*
 * Checks the flywheel's geometry and its drawing order against coordinates written out by hand.
 * The first tests compare derived values and stroke lists, the frame tests repeat this for chosen
 * arm angles, and one test measures the extent of the whole run. The overlap tests paint real
 * rasters to show that erasing a frame damages the fixed parts and that the next frame restores
 * them. The tables FixedPicture, Support and Hatch are shared by these tests, and their order is
 * the expected drawing order.
 */
#include "flywheel.h"
#include "raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using Flywheel::DerivedValues;
using Flywheel::Frame;

const Colour Blue = Colours::Blue;
const Colour Red = Colours::Red;

// With the default tolerance of 0 the coordinates must match exactly; a tolerance is passed only
// where the expected values are rounded.
void expectStroke(const Stroke &actual, const Stroke &expected, double tolerance = 0)
{
    EXPECT_EQ(actual.shape, expected.shape);
    EXPECT_EQ(actual.colour, expected.colour);
    EXPECT_NEAR(actual.x1, expected.x1, tolerance);
    EXPECT_NEAR(actual.y1, expected.y1, tolerance);
    EXPECT_NEAR(actual.x2, expected.x2, tolerance);
    EXPECT_NEAR(actual.y2, expected.y2, tolerance);
    EXPECT_NEAR(actual.radius, expected.radius, tolerance);
}

// The distance of a point from the infinite line through a stroke.
double distanceFromLine(const Stroke &line, double x, double y)
{
    const double dx = line.x2 - line.x1;
    const double dy = line.y2 - line.y1;
    // The cross product divided by the stroke's length. For a line from 0, 0 to 10, 0 and the
    // point 3, 4 this is |0 * 3 - 10 * 4| / 10 = 4. The stroke must not have zero length.
    return std::fabs(dy * (x - line.x1) - dx * (y - line.y1)) / std::hypot(dx, dy);
}

TEST(Flywheel, DerivedValues)
{
    const DerivedValues values = Flywheel::derivedValues();
    // The centres are 1500 apart and the radii 600 and 500 differ by 100, so c is the root of
    // 1500² - 100², about 1496.663, and r matches c / 1500.
    EXPECT_NEAR(values.c, 1496.663, 5e-4);
    EXPECT_NEAR(values.r, 0.9977753, 5e-8);
    EXPECT_NEAR(values.phi, 0.0667161, 5e-8);
    EXPECT_NEAR(values.phi, std::asin(100.0 / 1500), 1e-12);
    // The sine of phi is 100 / 1500, so the belt's end lies 600 / 15 = 40 to the side of the large
    // circle's centre and 500 / 15 = 33.333 beside the small one's.
    EXPECT_NEAR(600 * std::sin(values.phi), 40, 1e-9);
    EXPECT_NEAR(600 * std::cos(values.phi), 598.665, 5e-4);
    EXPECT_NEAR(500 * std::sin(values.phi), 33.333, 5e-4);
    EXPECT_NEAR(500 * std::cos(values.phi), 498.888, 5e-4);
    EXPECT_EQ(values.hatchX, 2950);
    EXPECT_EQ(values.hatchY, 2150);
    // The constant stops at fourteen decimals and is a different double from std::numbers::pi.
    // Swapping one for the other could change computed coordinates in their last digits.
    EXPECT_EQ(Flywheel::Pi, 3.14159265358979);
    EXPECT_NE(Flywheel::Pi, std::numbers::pi);
}

// Three blue centre lines first, then the two pulleys and the small circle at the shaft, which are
// given no colour.
const Stroke FixedPicture[6] = {
    Stroke::line(500, 2000, 4000, 2000, Blue), Stroke::line(1500, 1000, 1500, 3000, Blue),
    Stroke::line(3000, 800, 3000, 3200, Blue), Stroke::circle(3000, 2000, 600),
    Stroke::circle(1500, 2000, 500),           Stroke::circle(3000, 2000, 50),
};
// Two legs run from the shaft at 3000, 2000 down to y = 2150, where the base line joins them; y
// grows downwards.
const Stroke Support[3] = {
    Stroke::line(3000, 2000, 2850, 2150, Red),
    Stroke::line(3000, 2000, 3150, 2150, Red),
    Stroke::line(2750, 2150, 3250, 2150, Red),
};
// The strokes start 80 apart along the base line, from x = 2790 to 3270, and each runs 80 to the
// left and 80 down.
const Stroke Hatch[7] = {
    Stroke::line(2790, 2150, 2710, 2230, Red), Stroke::line(2870, 2150, 2790, 2230, Red),
    Stroke::line(2950, 2150, 2870, 2230, Red), Stroke::line(3030, 2150, 2950, 2230, Red),
    Stroke::line(3110, 2150, 3030, 2230, Red), Stroke::line(3190, 2150, 3110, 2230, Red),
    Stroke::line(3270, 2150, 3190, 2230, Red),
};

TEST(Flywheel, InitialPictureIsFixedPictureSupportStartBeltsAndHatch)
{
    const auto strokes = Flywheel::initialPicture(Flywheel::derivedValues());
    // 6 fixed strokes, 3 of the support, 2 belts and 7 of the hatch make 18; the offsets 6, 9 and
    // 11 below follow from this.
    ASSERT_EQ(strokes.size(), 18u);
    for (int i = 0; i < 6; ++i)
        expectStroke(strokes[std::size_t(i)], FixedPicture[i]);
    for (int i = 0; i < 3; ++i)
        expectStroke(strokes[std::size_t(6 + i)], Support[i]);
    // Rounded offsets of the belt ends from the centres, s and c for radius 600, ps and pc for
    // 500. The first belt thus runs from about 2960, 1401.33 to 1466.67, 1501.11. The rounding is
    // why these two comparisons need a tolerance.
    const double s = 40, c = 598.66518, ps = 33.33333, pc = 498.88765;
    expectStroke(strokes[9], Stroke::line(3000 - s, 2000 - c, 1500 - ps, 2000 - pc), 1e-4);
    expectStroke(strokes[10], Stroke::line(3000 + s, 2000 + c, 1500 + ps, 2000 + pc), 1e-4);
    for (int i = 0; i < 7; ++i)
        expectStroke(strokes[std::size_t(11 + i)], Hatch[i]);
}

// The frame number k is the arm's angle in degrees, and the arm ends at 3000 + 1500 cos k, 2000 +
// 1500 sin k. With y growing downwards, 90 puts the end below the shaft at 3000, 3500.
struct ArmPosition
{
    int k;
    double px;
    double py;
};

void PrintTo(const ArmPosition &value, std::ostream *out)
{
    *out << "k = " << value.k;
}

class FlywheelFrame : public testing::TestWithParam<ArmPosition>
{
protected:
    const DerivedValues values = Flywheel::derivedValues();
};

TEST_P(FlywheelFrame, DrawsTheMovingPartsUnderTheFixedOnesAndErasesThemAfter)
{
    const Frame frame = Flywheel::frame(GetParam().k, values);
    EXPECT_NEAR(frame.px, GetParam().px, 0.005);
    EXPECT_NEAR(frame.py, GetParam().py, 0.005);
    // The 18 strokes of the starting picture plus the arm and the moving pulley.
    ASSERT_EQ(frame.drawn.size(), 20u);
    ASSERT_EQ(frame.erased.size(), 4u);

    const auto &drawn = frame.drawn;
    // The arm and pulley come first so that the fixed parts are painted over them. The belts, at
    // 11 and 12, follow the support, and the hatch comes last.
    expectStroke(drawn[0], Stroke::line(3000, 2000, frame.px, frame.py));
    expectStroke(drawn[1], Stroke::circle(frame.px, frame.py, 500));
    for (int i = 0; i < 6; ++i)
        expectStroke(drawn[std::size_t(2 + i)], FixedPicture[i]);
    for (int i = 0; i < 3; ++i)
        expectStroke(drawn[std::size_t(8 + i)], Support[i]);
    for (int i = 0; i < 7; ++i)
        expectStroke(drawn[std::size_t(13 + i)], Hatch[i]);

    const Stroke &beltA = drawn[11];
    const Stroke &beltB = drawn[12];
    EXPECT_FALSE(beltA.colour.has_value());
    EXPECT_FALSE(beltB.colour.has_value());
    // A touches both circles; B joins the points opposite A's ends.
    EXPECT_NEAR(std::hypot(beltA.x1 - 3000, beltA.y1 - 2000), 600, 1e-9);
    EXPECT_NEAR(std::hypot(beltA.x2 - frame.px, beltA.y2 - frame.py), 500, 1e-9);
    // An end on the circle alone would also fit a line that cuts through it; a distance of one
    // radius from the centre makes the line a tangent.
    EXPECT_NEAR(distanceFromLine(beltA, 3000, 2000), 600, 1e-6);
    EXPECT_NEAR(distanceFromLine(beltA, frame.px, frame.py), 500, 1e-6);
    // Reflecting a point through a centre gives twice the centre minus the point, here 2 * 3000 -
    // x and 2 * 2000 - y for the shaft.
    EXPECT_NEAR(beltB.x1, 6000 - beltA.x1, 1e-9);
    EXPECT_NEAR(beltB.y1, 4000 - beltA.y1, 1e-9);
    EXPECT_NEAR(beltB.x2, 2 * frame.px - beltA.x2, 1e-9);
    EXPECT_NEAR(beltB.y2, 2 * frame.py - beltA.y2, 1e-9);

    // Only the four moving strokes are erased. They must equal the drawn ones in everything but
    // colour, or the erasure would miss some of their pixels.
    const Stroke erasedOf[4] = {drawn[0], drawn[1], beltA, beltB};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(frame.erased[std::size_t(i)], erasedOf[i].recoloured(Colours::ButtonFace)) << i;
}

// The values cover a small angle, three quarter positions and one beyond a full turn: 600 is 240
// degrees, so the arm ends at 3000 - 750, 2000 - 1299.04.
INSTANTIATE_TEST_SUITE_P(Positions, FlywheelFrame,
                         testing::Values(ArmPosition{2, 4499.09, 2052.35},
                                         ArmPosition{90, 3000, 3500}, ArmPosition{180, 1500, 2000},
                                         ArmPosition{270, 3000, 500},
                                         ArmPosition{600, 2250.00, 700.96}),
                         [](const testing::TestParamInfo<ArmPosition> &info) {
                             return "Frame" + std::to_string(info.param.k);
                         });

TEST(Flywheel, EveryFrameLiesInsideThePicture)
{
    const DerivedValues values = Flywheel::derivedValues();
    // The limits start inside out, so the first stroke measured replaces all four.
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    const auto extend = [&](const Stroke &stroke) {
        if (stroke.shape == Stroke::Shape::Circle) {
            left = std::min(left, stroke.x1 - stroke.radius);
            right = std::max(right, stroke.x1 + stroke.radius);
            top = std::min(top, stroke.y1 - stroke.radius);
            bottom = std::max(bottom, stroke.y1 + stroke.radius);
        } else {
            left = std::min({left, stroke.x1, stroke.x2});
            right = std::max({right, stroke.x1, stroke.x2});
            top = std::min({top, stroke.y1, stroke.y2});
            bottom = std::max({bottom, stroke.y1, stroke.y2});
        }
    };
    for (const Stroke &stroke : Flywheel::initialPicture(values))
        extend(stroke);
    for (int k = Flywheel::FirstFrame; k <= Flywheel::LastFrame; ++k)
        for (const Stroke &stroke : Flywheel::frame(k, values).drawn)
            extend(stroke);
    // The left limit is the start of the horizontal centre line. The others come from the moving
    // pulley, whose far edge is 1500 + 500 = 2000 from the shaft at 3000, 2000: 5000 to the right,
    // 0 at the top and 4000 at the bottom. The 1e-9 allows for rounding.
    EXPECT_GE(left, 500 - 1e-9);
    EXPECT_LE(right, 5000 + 1e-9);
    EXPECT_GE(top, 0 - 1e-9);
    EXPECT_LE(bottom, 4000 + 1e-9);
    EXPECT_NEAR(top, 0, 1e-6); // the moving pulley at 270 degrees touches the top edge
}

// Frames whose moving parts lie on fixed parts: at 450 degrees the arm lies on the lower half of
// the vertical centre line through the shaft and crosses the support and the hatch; at 540 the
// arm lies on the horizontal centre line and the moving pulley on the fixed pulley.
struct OverlapCase
{
    const char *name;
    int k;
    double px, py; // where the arm ends, as the frame's angle puts it
};

void PrintTo(const OverlapCase &value, std::ostream *out)
{
    *out << value.name;
}

class FlywheelOverlap : public testing::TestWithParam<OverlapCase>
{
protected:
    // The auto parameter lets the same helper take the constant arrays above and the stroke lists
    // of a frame.
    static void draw(Raster &raster, const auto &strokes)
    {
        for (const Stroke &stroke : strokes)
            drawStroke(raster, stroke);
    }

    const DerivedValues values = Flywheel::derivedValues();
    // All the rasters have the same size, so a pixel position means the same place in each. wheel
    // goes through the animation, fixedParts holds the fixed strokes alone, and under holds the
    // arm and moving pulley alone.
    Raster wheel{5640, 4365};
    Raster fixedParts{5640, 4365};
    Raster under{5640, 4365};
};

// The erase of the frame wipes the pixels of the fixed parts under its arm and pulley; the next
// frame draws the fixed parts again, so those pixels come back as they were.
TEST_P(FlywheelOverlap, EraseWipesTheFixedPartsUnderTheArmAndTheNextFrameRedrawsThem)
{
    const OverlapCase &c = GetParam();
    draw(wheel, Flywheel::initialPicture(values));
    draw(fixedParts, FixedPicture);
    draw(fixedParts, Support);
    draw(fixedParts, Hatch);
    // Drawn from the case's own coordinates, not from the frame's strokes, so the expected pixels
    // do not depend on the code being tested.
    under.Line(3000, 2000, c.px, c.py);
    under.Circle(c.px, c.py, 500);

    const Frame frame = Flywheel::frame(c.k, values);
    const Frame next = Flywheel::frame(c.k + 1, values);
    Raster nextBelts{5640, 4365};
    draw(nextBelts, std::vector{next.drawn[11], next.drawn[12]});

    const QImage &fixed = fixedParts.image();
    // The corner can stand for the background because no fixed stroke comes nearer than x = 500 or
    // y = 800.
    const QRgb background = fixed.pixel(0, 0);
    std::vector<QPoint> covered; // pixels of fixed parts under the moving ones
    for (int y = 0; y < fixed.height(); ++y)
        for (int x = 0; x < fixed.width(); ++x)
            if (fixed.pixel(x, y) != background && under.image().pixel(x, y) != background)
                covered.emplace_back(x, y);
    // With few or no covered pixels the checks below would pass without proving anything.
    ASSERT_GT(covered.size(), 50u);

    draw(wheel, frame.drawn);
    draw(wheel, frame.erased);
    std::size_t wiped = 0;
    // Each comparison adds 0 or 1, so the total equals the size of the list only if the erasure
    // wiped every covered pixel.
    for (const QPoint &pixel : covered)
        wiped += wheel.image().pixel(pixel) == background;
    EXPECT_EQ(wiped, covered.size());

    // This frame's arm and pulley go down before its fixed parts, so they cannot hide the pixels
    // checked next.
    draw(wheel, next.drawn);
    for (const QPoint &pixel : covered) {
        if (nextBelts.image().pixel(pixel) == background) { // the next belts lie on top
            EXPECT_EQ(wheel.image().pixel(pixel), fixed.pixel(pixel))
                << pixel.x() << ", " << pixel.y();
        }
    }
}

// Less one full turn these are 90 and 180 degrees. At 180 the moving pulley has the centre and
// radius of the fixed one at 1500, 2000, so its erasure wipes that whole circle.
INSTANTIATE_TEST_SUITE_P(Frames, FlywheelOverlap,
                         testing::Values(OverlapCase{"ArmDownAcrossTheSupport", 450, 3000, 3500},
                                         OverlapCase{"PulleyOnTheFixedPulley", 540, 1500, 2000}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
