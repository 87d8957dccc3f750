// The end position of the mechanism computed from the outline, against what a run leaves on the
// picture: the same outline, and the roller where the run's scan of the pixels placed it.
#include "camposition.h"
#include "fakecamform.h"
#include "fakepauseclock.h"
#include "numeric.h"

#include <gtest/gtest.h>

namespace {

struct EndCase
{
    const char *name;
    const char *radius;
    const char *offset;
    const char *magnification;
};

void PrintTo(const EndCase &c, std::ostream *out)
{
    *out << c.name;
}

class CamPositionTest : public testing::TestWithParam<EndCase>
{
};

TEST_P(CamPositionTest, IsWhereTheRunLeavesTheCamAndTheRoller)
{
    const EndCase &c = GetParam();
    InstantPauseClock clock;
    FakeCamForm form;
    form.setText(CamForm::Box::MinRadius, QString::fromUtf8(c.radius));
    form.setText(CamForm::Box::Offset, QString::fromUtf8(c.offset));
    form.setText(CamForm::Box::Magnification, QString::fromUtf8(c.magnification));
    form.pressGraphs();
    form.pressRun();
    const AnalysisState &s = form.analysis.state();

    const CamPosition position =
        endPosition(form.analysis.valueTable(), form.picture.Width(), form.picture.Height());
    for (int i = 0; i <= Diagrams::LastStep; ++i) {
        EXPECT_DOUBLE_EQ(position.outline[std::size_t(i)].x,
                         s.run_layout.centre_x + numeric(s.prof_x[i]))
            << i;
        EXPECT_DOUBLE_EQ(position.outline[std::size_t(i)].y, s.run_layout.centre_y + s.prof_y[i])
            << i;
    }
    ASSERT_TRUE(position.contact.has_value());
    EXPECT_EQ(position.contact->x, s.cont_x);
    // The scan reads pixels of 15 twips, where the outline's strokes were rasterised: it stops
    // within a pixel of the outline's own crossing.
    EXPECT_NEAR(position.contact->y, s.cont_y, 15.0);
    EXPECT_DOUBLE_EQ(position.pressureAngle, numeric(s.prev_ang));
}

INSTANTIATE_TEST_SUITE_P(
    DataSets, CamPositionTest,
    testing::Values(EndCase{"defaults", "550", "0", "500"},
                    EndCase{"radius700_offset200_magnification300", "700", "200", "300"},
                    EndCase{"offset300", "550", "300", "500"},
                    EndCase{"negative_offset", "600", "-250", "400"}),
    [](const testing::TestParamInfo<EndCase> &info) { return std::string(info.param.name); });

TEST(HighestPointOnAxisTest, TakesTheUpperCrossingAndMissesBeyondTheOutline)
{
    // A square of side 200 about (0, 0), y downwards: the axis x = 50 crosses it at y = ±100.
    std::array<PlanePoint, Diagrams::LastStep + 1> square{};
    for (std::size_t i = 0; i < square.size(); ++i) {
        const double t = double(i) / double(square.size()) * 4;
        const int side = int(t);
        const double f = t - side;
        const PlanePoint corners[] = {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}};
        const PlanePoint &a = corners[side];
        const PlanePoint &b = corners[(side + 1) % 4];
        square[i] = {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
    }
    const std::optional<PlanePoint> top = highestPointOnAxis(square, 50);
    ASSERT_TRUE(top.has_value());
    EXPECT_DOUBLE_EQ(top->x, 50);
    EXPECT_DOUBLE_EQ(top->y, -100);
    EXPECT_FALSE(highestPointOnAxis(square, 101).has_value());
}

} // namespace
