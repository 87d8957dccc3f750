#include "diagrams.h"
#include "fakecamform.h"
#include "qtprinters.h"
#include "scripteddialogs.h"

#include <gtest/gtest.h>

#include <array>

#include <cmath>

namespace {

using Box = CamForm::Box;

TEST(DiagramLayout, DesignSizesGiveTheDesignValues)
{
    const DiagramLayout layout = computeDiagramLayout(4800, 7600);
    // The band is 1850 high. The zero lines of bands 2 and 3 are its multiples, 3700 and 5550, and
    // each band from the second on starts 200 below the multiple before it. The fourth zero line
    // is raised by 400, from 7400 to 7000.
    const struct
    {
        const char *name;
        double value;
        double expected;
    } values[] = {
        {"right", layout.right, 4500},           {"band", layout.band, 1850},
        {"band 2 top", layout.band2Top(), 2050}, {"zero line 2", layout.zeroLine2(), 3700},
        {"band 3 top", layout.band3Top(), 3900}, {"zero line 3", layout.zeroLine3(), 5550},
        {"band 4 top", layout.band4Top(), 5750}, {"zero line 4", layout.zeroLine4(), 7000},
        {"label 1", layout.label1Top(), 400},    {"label 2", layout.label2Top(), 2350},
        {"label 3", layout.label3Top(), 4200},   {"step 90", stepX(90), 3800},
    };
    for (const auto &v : values)
        EXPECT_DOUBLE_EQ(v.value, v.expected) << v.name;

    // The curve axes hold verticals as well as zero lines: index 0 is the vertical of the first
    // band, index 5 the zero line of the third.
    const auto axes = layout.curveAxes();
    EXPECT_EQ(axes[0], (Diagrams::Segment{200, 100, 200, 1850}));
    EXPECT_EQ(axes[5], (Diagrams::Segment{200, 5550, 4500, 5550}));
    EXPECT_EQ(layout.plotAxes()[0], (Diagrams::Segment{200, 5750, 200, 7000}));
    EXPECT_EQ(layout.plotAxes()[1], (Diagrams::Segment{200, 7000, 4500, 7000}));
}

TEST(SineLaw, ValuesAtTheStartTheMiddleAndTheEnd)
{
    const KinematicPoint start = sineLaw(500, 0);
    EXPECT_EQ(start.lift, 0);
    EXPECT_EQ(start.velocity, 500);
    EXPECT_EQ(start.acceleration, 0);
    const KinematicPoint middle = sineLaw(500, 45);
    EXPECT_EQ(middle.lift, 500); // sin of the 15-digit pi over 2 rounds to exactly 1
    // Near 0 only, since the cosine of the rounded quarter turn is not exactly 0, while the sine
    // in the lines around it does round to 1.
    EXPECT_NEAR(middle.velocity, 0, 1e-9);
    EXPECT_EQ(middle.acceleration, -500);
    const KinematicPoint end = sineLaw(500, 90);
    EXPECT_NEAR(end.lift, 500 * 3.2e-15, 1e-12); // the literal pi is a little short of pi
    EXPECT_GT(end.lift, 0);
    EXPECT_EQ(end.velocity, -500);
}

class GraphsTest : public testing::Test
{
protected:
    void press(const QString &magnification = QStringLiteral("500"))
    {
        // The text stays in the form, so a second press in the same test replaces only the
        // magnification.
        form.setText(Box::Magnification, magnification);
        form.pressGraphs();
    }
    std::int64_t at(double x, double y) const { return form.panel.Point(x, y); }

    // Declared before the form, so the script is in place before the form exists and outlives it.
    ScriptedDialogs dialogs;
    FakeCamForm form;
    // Colour codes are laid out &H00BBGGRR, so the high byte is blue.
    static constexpr std::int64_t Blue = 0xFF0000;
};

TEST_F(GraphsTest, FirstPressDrawsAxesInBlackAndCurvesInBlue)
{
    press();
    EXPECT_TRUE(form.analysis.diagramsComputed());
    EXPECT_EQ(form.analysis.largestLift(), 500);
    EXPECT_TRUE(form.runEnabled);
    EXPECT_TRUE(dialogs.asked().empty());

    // Vertical axes and zero lines of the four bands.
    const struct
    {
        double x, y;
    } black[] = {{200, 100},  {200, 1000},  {2600, 1850}, {4500, 1850}, {200, 2050}, {4500, 3700},
                 {200, 3900}, {4490, 5550}, {200, 5750},  {200, 6990},  {4500, 7000}};
    for (const auto &p : black)
        EXPECT_EQ(at(p.x, p.y), 0) << p.x << ", " << p.y;
    EXPECT_NE(at(4520, 1850), 0); // the axes end at W - 300

    // The displacement: half a sine wave up to (2000, 1350).
    EXPECT_EQ(at(2000, 1350), Blue);
    EXPECT_EQ(at(1000, 1850 - 500 * std::sin(Diagrams::Pi * 20 / 90)), Blue);
    // The velocity analogue starts 500 above its zero line, ends 500 below it.
    EXPECT_EQ(at(200, 3700 - 500), Blue);
    EXPECT_EQ(at(3800, 3700 + 500), Blue);
    // The acceleration analogue dips to 6050, into the lowest band.
    EXPECT_EQ(at(2000, 6050), Blue);

    EXPECT_EQ(form.captionTops, (std::array<double, 3>{400, 2350, 4200}));
}

TEST_F(GraphsTest, ASecondPressLeavesNoPixelOfTheFirstCurves)
{
    press(QStringLiteral("500"));
    press(QStringLiteral("300"));
    FakeCamForm fresh;
    fresh.setText(CamForm::Box::Magnification, QStringLiteral("300"));
    fresh.pressGraphs();
    EXPECT_EQ(form.panel.image(), fresh.panel.image());
    EXPECT_EQ(form.analysis.largestLift(), 300);
}

TEST_F(GraphsTest, MagnificationZeroAndNegative)
{
    press(QStringLiteral("0"));
    EXPECT_EQ(form.analysis.largestLift(), 0);
    EXPECT_EQ(at(2000, 1350), form.panel.Point(2000, 1000)); // nothing above the zero line
    EXPECT_EQ(at(2000, 1850), Blue);                         // the curve lies on the axis

    press(QStringLiteral("-500"));
    EXPECT_EQ(form.analysis.largestLift(), 0);
    EXPECT_EQ(at(2000, 2350), Blue); // mirrored below the zero line
    EXPECT_EQ(form.analysis.valueTable().rows[45].lift, -500);
}

TEST_F(GraphsTest, AMagnificationThatIsNoNumberStopsThePressWithTheError)
{
    dialogs.answerMessage(MsgBoxAnswer::Ok);
    press(QStringLiteral("пятьсот"));
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_TRUE(dialogs.asked()[0].text.contains(QStringLiteral("Несоответствие типа")));
    EXPECT_FALSE(form.runEnabled);
    EXPECT_FALSE(form.analysis.diagramsComputed());
    // The press counts as done before the tables are computed: an edited offset enables the run.
    form.setText(Box::Offset, QStringLiteral("10"));
    EXPECT_TRUE(form.runEnabled);
}

} // namespace
