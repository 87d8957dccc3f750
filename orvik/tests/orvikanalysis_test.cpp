#include "busypause.h"
#include "fakeorvikform.h"
#include "firstrandomtexts.h"
#include "flywheel.h"
#include "orvikanalysis.h"
#include "pointinputform.h"
#include "randomsequence.h"
#include "raster.h"
#include "runtimeerror.h"
#include "scopedreplacement.h"

#include "qtprinters.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>
#include <vector>

namespace {

using PointInputForm::График;
using PointInputForm::Маховик;

const std::array<int, 12> DefaultGraph1 = {0,    600,  900,  1800, 2250, 2400,
                                           2700, 2550, 2100, 900,  300,  0};
const std::array<int, 12> DefaultGraph2 = {0,    450,  675,  1350, 1687, 1800,
                                           2025, 1913, 1575, 675,  225,  0};

std::array<int, 12> heightsOf(const HeightTable &table)
{
    std::array<int, 12> heights{};
    for (int i = 0; i <= 11; ++i)
        heights[std::size_t(i)] = table[i];
    return heights;
}

// The analysis of a window fresh from the start, on rasters of the design sizes.
class AnalysisTest : public testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English)); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    void setFields(const QString &text)
    {
        for (QString &field : form.texts)
            field = text;
    }

    FakeOrvikForm form;
    Raster graphs{График.width, График.height};
    Raster flywheel{Маховик.width, Маховик.height};
    const Raster blankGraphs{График.width, График.height};
    const Raster blankFlywheel{Маховик.width, Маховик.height};
    RandomSequence random;
    OrvikAnalysis analysis{form, graphs, flywheel, random};
};

TEST_F(AnalysisTest, Graph1StoresTheFieldsAndDrawsThemOnTheGraphsAlone)
{
    analysis.pressGraph1();
    EXPECT_EQ(heightsOf(analysis.graph1Heights()), DefaultGraph1);
    // The segment from the first point (800, 2300) to the second (1200, 2000), the ordinate of
    // the first, the axis.
    EXPECT_EQ(graphs.Point(1000, 2150), Colours::Blue.code());
    EXPECT_EQ(graphs.Point(800, 2600), Colours::Red.code());
    EXPECT_EQ(graphs.Point(400, 1000), Colours::Black.code());
    EXPECT_EQ(flywheel.image(), blankFlywheel.image());
}

TEST_F(AnalysisTest, Graph2DrawsWhatGraph1StoredAtItsLastPress)
{
    analysis.pressGraph1();
    form.texts[0] = QStringLiteral("50");
    analysis.pressGraph2();
    EXPECT_EQ(heightsOf(analysis.graph2Heights()), DefaultGraph2);
    EXPECT_EQ(analysis.graph1Heights()[1], 600);
    // The ordinate of the first point, from the base line up to 7500 - 450.
    EXPECT_EQ(graphs.Point(600, 7300), Colours::Red.code());

    analysis.pressGraph1();
    analysis.pressGraph2();
    EXPECT_EQ(analysis.graph2Heights()[1], 1125);
    EXPECT_EQ(graphs.Point(600, 7300), Colours::Red.code());
    EXPECT_EQ(graphs.Point(600, 6500), Colours::Red.code());
}

struct Failure
{
    const char *text;
    std::size_t field; // 0 for y1
    RuntimeErrorKind kind;
    int firstOldEntry; // the first table entry that keeps the last press's value; 11 for none
};

class Graph1FailureTest : public AnalysisTest, public testing::WithParamInterface<Failure>
{
};

// The fields are read one after the other, and a height that does not fit the screen stops the
// drawing after every field is stored.
TEST_P(Graph1FailureTest, StopsWithItsErrorAndKeepsWhatWasStoredBefore)
{
    const Failure failure = GetParam();
    analysis.pressGraph1();
    setFields(QStringLiteral("1"));
    form.texts.at(failure.field) = QString::fromUtf8(failure.text);
    try {
        analysis.pressGraph1();
        FAIL() << "no run-time error";
    } catch (const RuntimeError &error) {
        EXPECT_EQ(error.kind(), failure.kind);
    }
    for (int k = 1; k <= 10; ++k) {
        const int expected = k < failure.firstOldEntry
                                 ? (std::size_t(k - 1) == failure.field
                                        ? int(std::lround(std::stod(failure.text) * 30))
                                        : 30)
                                 : DefaultGraph1[std::size_t(k)];
        EXPECT_EQ(analysis.graph1Heights()[k], expected) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, Graph1FailureTest,
                         testing::Values(Failure{"a word", 3, RuntimeErrorKind::TypeMismatch, 4},
                                         Failure{"1092.25", 1, RuntimeErrorKind::Overflow, 2},
                                         Failure{"-1000", 4, RuntimeErrorKind::Overflow, 11}));

TEST_F(AnalysisTest, RandomDataFillsTheFieldsFromTheSeriesAndDrawsNothing)
{
    analysis.pressGraph1();
    const QImage drawn = graphs.image();
    const QStringList series = firstRandomTexts();
    analysis.pressRandomData();
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(form.texts[i], series[qsizetype(i)]) << i;
    analysis.pressRandomData();
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(form.texts[i], series[qsizetype(i + 10)]) << i;
    EXPECT_EQ(heightsOf(analysis.graph1Heights()), DefaultGraph1);
    EXPECT_EQ(graphs.image(), drawn);
    EXPECT_EQ(flywheel.image(), blankFlywheel.image());
}

// Stands in for the busy pause and looks at the flywheel picture while a frame is held: the
// middle of the arm of the frame.
class FramePause final : public Pause
{
public:
    FramePause(const Raster &picture, const Raster &blank) : m_picture(picture), m_blank(blank) {}

    void hold(double lastCount) override
    {
        const int k = Flywheel::FirstFrame + int(counts.size());
        counts.push_back(lastCount);
        // Away from the centre lines, which are drawn over the arm in blue.
        if (k % 90 < 5 || k % 90 > 85)
            return;
        if (!armShown(m_picture, m_blank, k))
            framesWithoutArm.push_back(k);
    }

    // Whether a pixel of the arm of frame k lies within a pixel of its middle.
    static bool armShown(const Raster &picture, const Raster &blank, int k)
    {
        const double angle = k * Flywheel::Degree;
        const double x = Flywheel::ShaftX + Flywheel::ArmLength / 2 * std::cos(angle);
        const double y = Flywheel::ShaftY + Flywheel::ArmLength / 2 * std::sin(angle);
        for (double dx : {-15, 0, 15})
            for (double dy : {-15, 0, 15})
                if (picture.Point(x + dx, y + dy) != blank.Point(x + dx, y + dy))
                    return true;
        return false;
    }

    std::vector<double> counts;
    std::vector<int> framesWithoutArm;

private:
    const Raster &m_picture;
    const Raster &m_blank;
    ScopedReplacement<Pause> m_installed{*this};
};

TEST_F(AnalysisTest, FlywheelHoldsEveryFrameDrawnAndErasesItsArmAfter)
{
    analysis.pressGraph1();
    const QImage drawn = graphs.image();
    FramePause pause(flywheel, blankFlywheel);
    analysis.pressFlywheel();
    ASSERT_EQ(pause.counts.size(), std::size_t(Flywheel::LastFrame - Flywheel::FirstFrame + 1));
    for (double count : pause.counts)
        EXPECT_EQ(count, Flywheel::PauseCount);
    EXPECT_TRUE(pause.framesWithoutArm.empty()) << testing::PrintToString(pause.framesWithoutArm);
    EXPECT_FALSE(FramePause::armShown(flywheel, blankFlywheel, Flywheel::LastFrame));
    EXPECT_NE(flywheel.image(), blankFlywheel.image());
    EXPECT_EQ(graphs.image(), drawn);
    EXPECT_EQ(heightsOf(analysis.graph1Heights()), DefaultGraph1);
}

} // namespace
