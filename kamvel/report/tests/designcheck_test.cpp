// The design check against the allowed pressure angle, and the numbers of the report as they are
// rounded for reading.
#include "camreport.h"
#include "camrun.h"
#include "designcheck.h"
#include "diagrams.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>
#include <numbers>

namespace {

// The table of values of the sine law as the graphs button and the save compute it.
ValueTable::Data sineTable(double magnification, double offset, double radius)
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

struct DesignCase
{
    const char *name;
    double magnification;
    double offset;
    double radius;
    bool within;
    double smallestRadius;
};

void PrintTo(const DesignCase &c, std::ostream *out)
{
    *out << c.name;
}

// Worked by hand: the sine law's lift is 0 and its velocity analogue ±m at both ends of the
// motion, where |v - e| / (s + d) is largest, m + |e| over sqrt(r0² - e²). It stays within tan 30°
// from r0 = sqrt(3 (m + |e|)² + e²) on, which is rounded up to the next tenth.
class DesignCheckTest : public testing::TestWithParam<DesignCase>
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_P(DesignCheckTest, FindsTheLargestAngleAndTheSmallestRadiusThatKeepsItWithin30Degrees)
{
    const DesignCase &c = GetParam();
    const double largest = std::atan((c.magnification + std::abs(c.offset)) /
                                     std::sqrt(c.radius * c.radius - c.offset * c.offset)) *
                           180 / std::numbers::pi;

    const DesignCheck::Result result =
        DesignCheck::check(sineTable(c.magnification, c.offset, c.radius));

    EXPECT_NEAR(result.largestPressureAngleDegrees, largest, 1e-9);
    EXPECT_EQ(result.angleOfRotationDegrees, c.offset > 0 ? 360 : 0);
    EXPECT_EQ(result.withinAllowed, c.within);
    ASSERT_TRUE(result.smallestRadius.has_value());
    EXPECT_NEAR(*result.smallestRadius, c.smallestRadius, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesignCheckTest,
    testing::Values(
        // 500 √3 = 866.03
        DesignCase{"default_data", 500, 0, 550, false, 866.1},
        DesignCase{"already_within", 500, 0, 1000, true, 866.1},
        // sqrt(3 · 700² + 200²) = 1228.82: the offset makes the radius grow
        DesignCase{"offset_grows_the_radius", 500, 200, 550, false, 1228.9},
        DesignCase{"negative_offset_the_same", 500, -200, 550, false, 1228.9},
        // sqrt(3 · 450² + 150²) = 793.73
        DesignCase{"smaller_magnification", 300, 150, 550, false, 793.8},
        // sqrt(3 · 1000² + 500²) = 1802.78, far above the radius of the data
        DesignCase{"offset_as_large_as_the_magnification", 500, 500, 550, false, 1802.8}),
    [](const testing::TestParamInfo<DesignCase> &info) { return std::string(info.param.name); });

TEST(FixedNumber, KeepsItsDecimalsTheMinusSignAndNoSignedZero)
{
    struct Case
    {
        double value;
        int decimals;
        const char *comma;
    };
    const Case cases[] = {
        {0, 2, "0,00"},
        {-0.0, 2, "0,00"},
        // 500 · sin(3.14159265358979), the lift at the end of the motion, and its negative
        {500 * std::sin(3.14159265358979), 2, "0,00"},
        {-500 * std::sin(3.14159265358979), 2, "0,00"},
        {42.27368900609374, 2, "42,27"},
        {-42.27368900609374, 2, "\u221242,27"},
        {30.3, 2, "30,30"},
        {104, 2, "104,00"},
        {36.7, 2, "36,70"},
        {-0.004, 2, "0,00"},
        {-0.005001, 2, "\u22120,01"},
        {356, 0, "356"},
        {866.1, 1, "866,1"},
    };
    for (const Case &c : cases) {
        const QString expected = QString::fromUtf8(c.comma);
        EXPECT_EQ(CamReport::fixedNumber(c.value, c.decimals, QLatin1Char(',')), expected)
            << c.value;
        EXPECT_EQ(CamReport::fixedNumber(c.value, c.decimals, QLatin1Char('.')),
                  QString(expected).replace(QLatin1Char(','), QLatin1Char('.')))
            << c.value;
    }
}

} // namespace
