#include "diagrams.h"
#include "inputdatawindow.h"
#include "qtprinters.h"
#include "scripteddialogs.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace {

TEST(DiagramLayout, DesignSizesGiveTheDesignValues)
{
    const DiagramLayout layout = computeDiagramLayout(4800, 7600);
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
        window.txtybel->setText(magnification);
        window.Графики->click();
    }
    std::int64_t at(double x, double y) const { return window.График->Point(x, y); }

    ScriptedDialogs dialogs;
    InputDataWindow window;
    static constexpr std::int64_t Blue = 0xFF0000;
};

TEST_F(GraphsTest, OpensWithTheDefaultEntriesAndTheRunButtonDisabled)
{
    EXPECT_EQ(window.min_rad->text(), QStringLiteral("550"));
    EXPECT_EQ(window.txte->text(), QStringLiteral("0"));
    EXPECT_EQ(window.цикл->text(), QStringLiteral("100000"));
    EXPECT_EQ(window.txtob->text(), QStringLiteral("1"));
    EXPECT_EQ(window.txtybel->text(), QStringLiteral("500"));
    EXPECT_TRUE(window.Графики->isEnabled());
    EXPECT_FALSE(window.Commandrun->isEnabled());
    EXPECT_EQ(window.Commandrun->text(), QStringLiteral("Запустить маховик"));
    EXPECT_FALSE(window.Labelgr1->isVisibleTo(&window));
    EXPECT_EQ(window.График->Width(), 4800);
    EXPECT_EQ(window.Маховик->Height(), 3975);
    EXPECT_EQ(window.defaultButton(), nullptr);
}

TEST_F(GraphsTest, FirstPressDrawsAxesInBlackAndCurvesInBlue)
{
    press();
    EXPECT_EQ(window.graphs_done, 1);
    EXPECT_EQ(window.max_lift, 500);
    EXPECT_EQ(window.band_h, 1850);
    EXPECT_TRUE(window.Commandrun->isEnabled());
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

    const QWidget *surface = window.График;
    EXPECT_EQ(window.Labelgr1->mapTo(surface, QPoint()).y(), 27);
    EXPECT_EQ(window.Labelgr2->mapTo(surface, QPoint()).y(), 157);
    EXPECT_EQ(window.Labelgr3->mapTo(surface, QPoint()).y(), 280);
    EXPECT_TRUE(window.Labelgr3->isVisibleTo(&window));
}

TEST_F(GraphsTest, ASecondPressLeavesNoPixelOfTheFirstCurves)
{
    press(QStringLiteral("500"));
    press(QStringLiteral("300"));
    InputDataWindow fresh;
    fresh.txtybel->setText(QStringLiteral("300"));
    fresh.Графики->click();
    EXPECT_EQ(window.График->raster(), fresh.График->raster());
    EXPECT_EQ(window.max_lift, 300);
}

TEST_F(GraphsTest, MagnificationZeroAndNegative)
{
    press(QStringLiteral("0"));
    EXPECT_EQ(window.max_lift, 0);
    EXPECT_EQ(at(2000, 1350), window.График->Point(2000, 1000)); // nothing above the zero line
    EXPECT_EQ(at(2000, 1850), Blue);                             // the curve lies on the axis

    press(QStringLiteral("-500"));
    EXPECT_EQ(window.max_lift, 0);
    EXPECT_EQ(at(2000, 2350), Blue); // mirrored below the zero line
    EXPECT_EQ(window.s_lift[45].toDouble(), -500);
}

TEST_F(GraphsTest, AMagnificationThatIsNoNumberStopsThePressWithTheError)
{
    press(QStringLiteral("пятьсот"));
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_TRUE(dialogs.asked()[0].text.contains(QStringLiteral("Несоответствие типа")));
    EXPECT_EQ(window.graphs_done, 1); // set before the tables are computed
    EXPECT_FALSE(window.Commandrun->isEnabled());
}

} // namespace
