// The end position of the mechanism computed from the outline, against what a run leaves on the
// picture: the same outline in red, the roller, the rod and the pressure-angle line where the
// run's scan of the pixels placed them.
#include "camposition.h"
#include "fakecamform.h"
#include "fakepauseclock.h"
#include "numeric.h"

#include <QString>

#include <cmath>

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

    const CamPosition position =
        endPosition(form.analysis.valueTable(), form.picture.Width(), form.picture.Height());
    // Whether the colour lies on the pixel under (x, y) or on one of its eight neighbours.
    const auto near = [&](double x, double y, std::int64_t colour) {
        for (int dx = -15; dx <= 15; dx += 15)
            for (int dy = -15; dy <= 15; dy += 15)
                if (form.picture.Point(x + dx, y + dy) == colour)
                    return true;
        return false;
    };
    const std::int64_t red = 0x0000FF, blue = 0xFF0000;
    const std::int64_t foreground =
        Colour::fromQRgb(form.picture.foreColour().toQRgb(form.picture.palette())).code();
    for (std::size_t i = 0; i <= Diagrams::LastStep; ++i)
        EXPECT_EQ(form.picture.Point(position.outline[i].x, position.outline[i].y), red) << i;
    // The run's scan reads pixels of 15 twips, where the outline's strokes were rasterised: it
    // places the roller within a pixel of the outline's own crossing.
    ASSERT_TRUE(position.contact.has_value());
    const PlanePoint contact = *position.contact;
    EXPECT_EQ(contact.x, position.layout.centre_x + QString::fromUtf8(c.offset).toDouble());
    int blueOnRoller = 0;
    for (int a = 0; a < 16; ++a) {
        const double t = a * M_PI / 8;
        blueOnRoller += near(contact.x + 50 * std::cos(t), contact.y + 50 * std::sin(t), blue);
    }
    EXPECT_GE(blueOnRoller, 12);
    EXPECT_TRUE(near((position.layout.rod_x + contact.x) / 2,
                     (position.layout.rod_y + contact.y) / 2, foreground));
    EXPECT_TRUE(near((position.pressureLineEnd.x + contact.x) / 2,
                     (position.pressureLineEnd.y + contact.y) / 2, foreground));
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
