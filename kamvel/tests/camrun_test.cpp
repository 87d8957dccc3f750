/*
 * Checks the arithmetic behind a run of the mechanism without drawing anything: the layout, the
 * tables of one frame, the trace colour, the count of revolutions, the pressure line and the scan
 * for the roller. LawTables supplies the lift and velocity tables, and Frame passes them with the
 * radius and offset texts to computeFrameTables, which fills the outline and pressure angle tables
 * for step j. The scan gets its pixels from a lambda, so the reads can be counted.
 */
#include "camrun.h"
#include "diagrams.h"
#include "runtimeerror.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double PictureWidth = 3615;
constexpr double PictureHeight = 3975;
constexpr double PanelWidth = 4800;
constexpr double PanelHeight = 7600;

TEST(RunLayoutTest, DesignSizesGiveTheDesignLayout)
{
    const DiagramLayout panel = computeDiagramLayout(PanelWidth, PanelHeight);
    const double band = panel.band;
    const RunLayout l = runLayoutFor(PictureWidth, PictureHeight, panel);
    EXPECT_EQ(band, 1850);
    // The centre is half of each side; rod_x is three quarters of the width, 3615 * 0.75 =
    // 2711.25, and rod_y an eighth of the height, 3975 / 8 = 496.875.
    EXPECT_EQ(l.centre_x, 1807.5f);
    EXPECT_EQ(l.centre_y, 1987.5f);
    EXPECT_EQ(l.rod_x, 2711.25f);
    EXPECT_EQ(l.rod_y, 496.875f);
    EXPECT_EQ(l.plot_x0, 200);
    EXPECT_EQ(l.plot_dx, 40);
    EXPECT_EQ(l.plot_right, 4500.0f);
    EXPECT_EQ(l.plot_top, 5750);
    // Four bands less 400: 4 * 1850 - 400 = 7000.
    EXPECT_EQ(l.plot_y0, 7000);
    EXPECT_EQ(l.plot_x0 + 90 * l.plot_dx, 3800);
    // The constant as written, not 2 pi.
    EXPECT_EQ(l.step_ang, 6.28318530717958 / 90);
    // The constant is cut after 14 decimals, about 6.5e-15 short of 2 pi. Replacing it with M_PI
    // would change the angles in their last digits.
    EXPECT_NE(l.step_ang, 2 * M_PI / 90);
}

TEST(RunLayoutTest, OddSizesKeepSinglePrecision)
{
    // The design sizes give values that a float holds exactly, so they cannot tell float from
    // double. Here 1000.1 / 2 = 500.05 has no exact form, and the check fails unless the result is
    // rounded to single precision, after the division and not before it.
    const RunLayout l = runLayoutFor(1000.1, 777.7, computeDiagramLayout(333.3, 1000));
    EXPECT_EQ(l.centre_x, float(1000.1 / 2));
    EXPECT_EQ(l.rod_y, float(777.7 / 8));
    EXPECT_EQ(l.plot_right, float(333.3 - 300));
    EXPECT_EQ(l.plot_y0, 4 * 200.0 - 400);
}

// The tables the graphs button leaves with magnification m.
struct LawTables
{
    // The acceleration is left out because the frame tables take only lift and velocity. All 91
    // entries are filled, 90 included, since the tests read the last point too.
    explicit LawTables(double m)
    {
        for (int i = 0; i <= 90; ++i) {
            const KinematicPoint p = sineLaw(m, i);
            s_lift[i] = p.lift;
            v_an[i] = p.velocity;
        }
    }
    StepTable s_lift;
    StepTable v_an;
};

struct Frame
{
    StepTable prof_x;
    StepTableOfDoubles prof_y;
    StepTable press_ang;
    StepTableOfDoubles press_plot;

    void compute(int j, const LawTables &law, const QString &r0, const QString &e)
    {
        // The offset text becomes a number inside computeFrameTables, not here: a bad one raises
        // its error only after point 0 has its outline.
        RunEntries entries(r0, e);
        computeFrameTables(j, law.s_lift, law.v_an, entries, CamRun::FullTurn / 90,
                           {prof_x, prof_y, press_ang, press_plot});
    }
    double angleOf(int i) const { return std::atan2(prof_y[i], prof_x[i].toDouble()); }
    double radiusOf(int i) const { return std::hypot(prof_x[i].toDouble(), prof_y[i]); }
};

TEST(FrameTablesTest, OutlineStartsAtTheMinimumRadiusAndTurnsOneIndexPerStep)
{
    const LawTables law(500);
    Frame previous, current;
    current.compute(0, law, "550", "0");
    EXPECT_EQ(current.prof_x[0].toDouble(), 550);
    EXPECT_EQ(current.prof_y[0], 0);
    // Point 45 carries the full lift.
    EXPECT_NEAR(current.radiusOf(45), 1050, 1e-9);

    for (int j : {1, 2, 37, 90}) {
        previous.compute(j - 1, law, "550", "0");
        current.compute(j, law, "550", "0");
        // Point i now stands at the angle that point i + 1 had one step before, while its distance
        // from the centre stays 550 plus its own lift. The loop ends at 89 because it reads i + 1.
        for (int i = 0; i < 90; ++i) {
            EXPECT_NEAR(current.angleOf(i), previous.angleOf(i + 1), 1e-12) << j << " " << i;
            EXPECT_NEAR(current.radiusOf(i), 550 + law.s_lift[i].toDouble(), 1e-9);
        }
    }
}

TEST(FrameTablesTest, StepNinetyStandsWhereStepZeroStood)
{
    const LawTables law(500);
    Frame first, last;
    first.compute(0, law, "550", "120");
    last.compute(90, law, "550", "120");
    for (int i = 0; i <= 90; ++i) {
        // Only near, not equal: ninety steps of the cut constant miss a full turn by about 6.5e-15
        // radians, which at the largest radius of 1050 shifts a point by some 7e-12.
        EXPECT_NEAR(last.prof_x[i].toDouble(), first.prof_x[i].toDouble(), 1e-9);
        EXPECT_NEAR(last.prof_y[i], first.prof_y[i], 1e-9);
        // Exactly equal, because the pressure angle depends on the point and not on the step.
        EXPECT_EQ(last.press_ang[i].toDouble(), first.press_ang[i].toDouble());
    }
}

struct PressureCase
{
    const char *offset;
    int i;
    double angle;
};

class PressureAngleTest : public testing::TestWithParam<PressureCase>
{
};

// "Offset0Point45", "OffsetMinus300Point90".
std::string pressureCaseName(const testing::TestParamInfo<PressureCase> &info)
{
    std::string offset = info.param.offset;
    // Test names allow no minus sign, so "-300" becomes "Minus300".
    if (offset.front() == '-')
        offset = "Minus" + offset.substr(1);
    return "Offset" + offset + "Point" + std::to_string(info.param.i);
}

TEST_P(PressureAngleTest, IsThatOfAnOffsetRollerFollower)
{
    const PressureCase c = GetParam();
    const LawTables law(500);
    Frame frame;
    // Step 7 is arbitrary, as the angle has no term for the step. For offset 300 at point 45 the
    // velocity is nearly 0 and the lift 500, so the tangent is -300 / (500 + 460.98) = -0.3122 and
    // the angle -0.3026.
    frame.compute(7, law, "550", QString::fromLatin1(c.offset));
    EXPECT_NEAR(frame.press_ang[c.i].toDouble(), c.angle, 1e-12);
    for (int i = 0; i <= 90; ++i)
        EXPECT_EQ(frame.press_plot[i], frame.press_ang[i].toDouble() * 200) << i;
}

// Values worked out by hand from arctan((v - e) / (s + sqrt(r0^2 - e^2))), r0 550, m 500.
INSTANTIATE_TEST_SUITE_P(DefaultLaw, PressureAngleTest,
                         testing::Values(PressureCase{"0", 0, 0.7378150601204649},
                                         PressureCase{"0", 45, 0.0},
                                         PressureCase{"0", 90, -0.7378150601204648},
                                         PressureCase{"300", 0, 0.40935191937899723},
                                         PressureCase{"300", 45, -0.30259533177247583},
                                         PressureCase{"300", 90, -1.0480445204146311},
                                         PressureCase{"-300", 0, 1.0480445204146311},
                                         PressureCase{"-300", 45, 0.3025953317724759},
                                         PressureCase{"-300", 90, -0.4093519193789972}),
                         pressureCaseName);

// Texts that make the tables fail at point 0, the error expected and how far the filling gets.
// With an offset of 550 the root is 0 and so is the lift at point 0, which leaves a zero divisor:
// DivisionByZero. An offset of 551 already puts a negative number under the root: InvalidArgument.
struct TableErrorCase
{
    const char *name;
    const char *radius;
    const char *offset;
    RuntimeErrorKind kind;
    bool firstPointFilled; // the outline of point 0 is computed before the offset is read
};

class FrameTablesErrorTest : public testing::TestWithParam<TableErrorCase>
{
};

TEST_P(FrameTablesErrorTest, StopsAtTheFirstFailingUse)
{
    const TableErrorCase c = GetParam();
    const LawTables law(500);
    Frame frame;
    try {
        frame.compute(0, law, QString::fromUtf8(c.radius), QString::fromUtf8(c.offset));
        FAIL() << "no error";
    } catch (const RuntimeError &error) {
        EXPECT_EQ(error.kind(), c.kind);
    }
    // An entry that was not computed stays empty, which shows where the filling stopped.
    EXPECT_EQ(frame.prof_x[0].isEmpty(), !c.firstPointFilled);
    EXPECT_TRUE(frame.press_ang[0].isEmpty());
    // Outline and pressure angle are computed together for each point, so a failure at point 0
    // leaves the outline of point 1 untouched. Filling the whole outline first would break this.
    EXPECT_TRUE(frame.prof_x[1].isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Entries, FrameTablesErrorTest,
    testing::Values(
        TableErrorCase{"WordRadius", "пятьсот", "0", RuntimeErrorKind::TypeMismatch, false},
        TableErrorCase{"EmptyRadius", "", "0", RuntimeErrorKind::TypeMismatch, false},
        TableErrorCase{"WordOffset", "550", "x", RuntimeErrorKind::TypeMismatch, true},
        TableErrorCase{"OffsetAboveTheRadius", "550", "551", RuntimeErrorKind::InvalidArgument,
                       true},
        TableErrorCase{"OffsetBelowMinusTheRadius", "550", "-600",
                       RuntimeErrorKind::InvalidArgument, true},
        // The squares of so large an offset overflow a double, yet the root is of a
        // negative number, as with any offset larger than the radius.
        TableErrorCase{"HugeOffset", "550", "1e200", RuntimeErrorKind::InvalidArgument, true},
        TableErrorCase{"HugeNegativeOffset", "550", "-1e200", RuntimeErrorKind::InvalidArgument,
                       true},
        TableErrorCase{"HugeRadiusAndLargerOffset", "1e200", "1e201",
                       RuntimeErrorKind::InvalidArgument, true},
        // A radius whose square overflows, with a smaller offset, is the overflow.
        TableErrorCase{"HugeRadius", "1e200", "0", RuntimeErrorKind::Overflow, true},
        TableErrorCase{"OffsetEqualToTheRadius", "550", "550", RuntimeErrorKind::DivisionByZero,
                       true},
        TableErrorCase{"OffsetMinusTheRadius", "550", "-550", RuntimeErrorKind::DivisionByZero,
                       true}),
    [](const testing::TestParamInfo<TableErrorCase> &info) { return info.param.name; });

// The colours by their codes, laid out &H00BBGGRR.
TEST(TraceColourTest, FollowsTheRunNumber)
{
    // Runs 2 to 8 have colours of their own. From run 9 on the trace is black again, as in run 1;
    // the colours do not start over.
    const struct
    {
        double run;
        std::uint32_t code;
    } cases[] = {{1, 0x000000}, {2, 0xFF0000}, {3, 0xFFFF00}, {4, 0x00FF00},
                 {5, 0xFF00FF}, {6, 0x0000FF}, {7, 0xFFFFFF}, {8, 0x00FFFF},
                 {9, 0x000000}, {10, 0},       {250, 0},      {1e6, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(traceColourOfRun(c.run).code(), c.code) << c.run;
}

TEST(RevolutionsTest, CounterRunsFromOneWhileNotAboveTheCount)
{
    const struct
    {
        double n;
        int turns;
    } cases[] = {{-3, 0}, {0, 0}, {0.999, 0}, {1, 1}, {1.5, 1}, {2, 2}, {2.5, 2}, {3, 3}};
    // The count need not be whole: for 2.5 the counter passes 1 and 2 and stops at 3, so the
    // fraction is dropped. Below 1 there is no turn at all.
    for (const auto &c : cases) {
        int turns = 0;
        forEachRevolution(c.n, [&] { ++turns; });
        EXPECT_EQ(turns, c.turns) << c.n;
    }
}

TEST(PressureLineTest, LeansUpAndLeftForAPositiveAngle)
{
    const PlanePoint upright = pressureLineEnd(1000, 2000, 0);
    EXPECT_DOUBLE_EQ(upright.x, 1000);
    EXPECT_DOUBLE_EQ(upright.y, 1500);
    // The line is 500 long and y grows downwards. At 30 degrees its end lies 500 * 0.5 = 250 to
    // the left, at x 750, and 433 up, at y 1567.
    const PlanePoint leaning = pressureLineEnd(1000, 2000, M_PI / 6);
    EXPECT_NEAR(leaning.x, 750, 1e-9);
    EXPECT_NEAR(leaning.y, 2000 - 500 * std::sqrt(3.0) / 2, 1e-9);
}

TEST(ScanTest, FindsTheHighestRedAndNeverAnythingElse)
{
    int reads = 0;
    // Red at y 700 and 900 on the axis x 50, blue at y 400; above y 0 is outside.
    auto point = [&](double x, double y) -> std::int64_t {
        // The return type is wider than a colour code, so the -1 for a point outside the picture
        // cannot equal any colour.
        ++reads;
        EXPECT_EQ(x, 50);
        if (y < 0)
            return -1;
        if (y == 400)
            return Colours::Blue.code();
        return y == 700 || y == 900 ? Colours::Red.code() : 0x8000000F;
    };
    // The result is a height above the centre: 1000 - 700 = 300. The red at y 900, height 100,
    // lies lower and must not be the one reported.
    EXPECT_EQ(scanFollowerAxis(point, 50, 1000, 2000), std::optional<double>(300));
    // The scan starts at height 2000 and comes down one unit at a time to the first red at 300,
    // which makes 1701 reads. It passes the points outside and the blue at height 600 without
    // stopping.
    EXPECT_EQ(reads, 2000 - 300 + 1);

    reads = 0;
    auto nothingRed = [&](double, double) -> std::int64_t { return ++reads, 0; };
    EXPECT_EQ(scanFollowerAxis(nothingRed, 50, 1000, 2000), std::nullopt);
    // Without red it reads every height from 2000 to 0, both included, and reports nothing rather
    // than a height of 0.
    EXPECT_EQ(reads, 2001);
}

} // namespace
