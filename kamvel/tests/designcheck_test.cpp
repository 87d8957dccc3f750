// The check of the design on the cam as it turns, against numbers worked by hand.
#include "designcheck.h"

#include "camrun.h"
#include "diagrams.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// The mechanism picture's height of the window's design: the window accepts radii up to
// 1987,5 − m − 50.
constexpr double PictureHeight = 3975;

// The table of values of the sine law as the graphs button and the save compute it.
ValueTable::Data sineTable(double radius, double offset, double magnification)
{
    ValueTable::Data table;
    table.minRadius = radius;
    table.offset = offset;
    table.magnification = magnification;
    const PressureGeometry geometry = pressureGeometry(radius, offset);
    for (int i = 0; i <= Diagrams::LastStep; ++i) {
        const KinematicPoint p = sineLaw(magnification, i);
        table.rows[std::size_t(i)] = ValueTable::rowOf(i, p.lift, p.velocity, p.acceleration,
                                                       pressureAngle(p.lift, p.velocity, geometry));
    }
    return table;
}

double degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

struct DesignCase
{
    const char *name;
    double radius, offset, magnification;
    double camLargest; // |α| of the cam, worked by hand at φ = 0 or 360°
    double camAt;
    bool within;
    double smallestRadius;
    DesignCheck::Radius::Governor governor;
    bool undercut;
    bool wall;
};

void PrintTo(const DesignCase &c, std::ostream *out)
{
    *out << c.name;
}

class DesignCheckTest : public testing::TestWithParam<DesignCase>
{
};

// At the ends of the motion s = 0 and s′ = ±m/2, where |s′ − e| / d is largest for the sine law:
// |α| = arctan((m/2 + |e|) / d), at φ = 0 for e ≤ 0 and at 360° for e > 0.
TEST_P(DesignCheckTest, GivesTheCamsNumbersAndTheSmallestRadiusThatMeetsThemAll)
{
    const DesignCase &c = GetParam();
    const DesignCheck::Result result =
        DesignCheck::check(sineTable(c.radius, c.offset, c.magnification), PictureHeight);

    EXPECT_NEAR(result.cam.largestDegrees, c.camLargest, 1e-6);
    EXPECT_EQ(result.cam.atDegrees, c.camAt);
    EXPECT_EQ(result.cam.withinAllowed, c.within);
    ASSERT_TRUE(result.radius.smallest.has_value());
    EXPECT_NEAR(*result.radius.smallest, c.smallestRadius, 1e-9);
    EXPECT_EQ(result.radius.governedBy, c.governor) << int(result.radius.governedBy);
    EXPECT_EQ(result.curvature.undercut, c.undercut);
    EXPECT_EQ(result.wall.enclosesCentre, c.wall);
    EXPECT_EQ(result.impact.kind, DesignCheck::Impact::Kind::Hard);
    EXPECT_DOUBLE_EQ(result.impact.liftRate.before, -c.magnification / 2);
    EXPECT_DOUBLE_EQ(result.impact.liftRate.after, c.magnification / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesignCheckTest,
    testing::Values(
        // arctan(250 / 550) = 24,44°; tan 30° = 250 / r0 gives r0 = 433,01
        DesignCase{"defaults", 550, 0, 500, degrees(std::atan(250.0 / 550)), 0, true, 433.1,
                   DesignCheck::Radius::Governor::PressureAngle, false, true},
        // arctan(350 / √(700² − 200²)) = 27,55°; (m/2 + e)² = tan²30° (r0² − e²): r0 = 638,36
        DesignCase{"offset_200", 700, 200, 300,
                   degrees(std::atan(350 / std::sqrt(700.0 * 700 - 200 * 200))), 360, true, 638.4,
                   DesignCheck::Radius::Governor::PressureAngle, false, true},
        // arctan(550 / √(550² − 300²)) = 50,03°; r0 = √(3 · 550² + 300²) = 998,75
        DesignCase{"offset_300", 550, 300, 500,
                   degrees(std::atan(550 / std::sqrt(550.0 * 550 - 300 * 300))), 360, false, 998.8,
                   DesignCheck::Radius::Governor::PressureAngle, false, true},
        // the pitch curve's ρ at φ = 0, (d² + (m/2)²)^3/2 / (d² + m²/2) = 49,60 < R: undercut,
        // and R ≤ 0,8 ρmin asks more than 30° does
        DesignCase{"undercut", 54, 0, 76, degrees(std::atan(38.0 / 54)), 0, false, 67.6,
                   DesignCheck::Radius::Governor::Curvature, true, true},
        // r0 ≤ R: no wall round the shaft
        DesignCase{"sliver", 30, 20, 60, degrees(std::atan(50 / std::sqrt(30.0 * 30 - 20 * 20))),
                   360, false, 88.9, DesignCheck::Radius::Governor::PressureAngle, true, false},
        DesignCase{"point", 1, 0, 100, degrees(std::atan(50.0)), 0, false, 86.7,
                   DesignCheck::Radius::Governor::PressureAngle, true, false}),
    [](const testing::TestParamInfo<DesignCase> &info) { return std::string(info.param.name); });

TEST(DesignCheck, CurvatureOfTheUndercutCamAtTheStartOfTheRise)
{
    const DesignCheck::Result result = DesignCheck::check(sineTable(54, 0, 76), PictureHeight);
    const double d2 = 54.0 * 54;
    const double rho = std::pow(d2 + 38.0 * 38, 1.5) / (d2 + 38.0 * 76);
    ASSERT_TRUE(result.curvature.hasConvexPart);
    EXPECT_NEAR(result.curvature.smallestRadius, rho, 1e-6);
    EXPECT_NEAR(rho, 49.6, 0.01);
    EXPECT_NEAR(result.curvature.profileRadius, rho - CamRun::RollerRadius, 1e-6);
    EXPECT_FALSE(result.curvature.meetsCondition);
}

TEST(DesignCheck, SaysWhenTheWindowWouldRefuseTheRadiusAndWhatMagnificationItTakes)
{
    // The window accepts up to 1987,5 − 1849 − 50 = 88,5 with this magnification.
    const DesignCheck::Result result = DesignCheck::check(sineTable(87, 86, 1849), PictureHeight);
    ASSERT_TRUE(result.radius.smallest.has_value());
    EXPECT_DOUBLE_EQ(result.radius.inputUpperBound, 88.5);
    EXPECT_FALSE(result.radius.acceptedByInput);
    ASSERT_TRUE(result.radius.largestAcceptedMagnification.has_value());
    const double m = *result.radius.largestAcceptedMagnification;
    const DesignCheck::Result smaller = DesignCheck::check(sineTable(87, 86, m), PictureHeight);
    EXPECT_TRUE(smaller.radius.acceptedByInput);
    const DesignCheck::Result larger =
        DesignCheck::check(sineTable(87, 86, m + DesignCheck::RadiusResolution), PictureHeight);
    EXPECT_FALSE(larger.radius.acceptedByInput);

    const DesignCheck::Result defaults = DesignCheck::check(sineTable(550, 0, 500), PictureHeight);
    EXPECT_TRUE(defaults.radius.acceptedByInput);
    EXPECT_FALSE(defaults.radius.largestAcceptedMagnification.has_value());
}

} // namespace
