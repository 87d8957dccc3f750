#include "camposition.h"
#include "fakecamform.h"
#include "fakepauseclock.h"
#include "rotationrun.h"
#include "runtimeerror.h"
#include "scopedreplacement.h"
#include "scripteddialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

using Box = CamForm::Box;

// Colour codes, laid out &H00BBGGRR.
const std::int64_t Red = 0x0000FF;
const std::int64_t Blue = 0xFF0000;
const std::int64_t Black = 0x000000;

// An analysis after a press of Графики with the default entries, and no hold between frames.
class RunTest : public testing::Test
{
protected:
    void SetUp() override
    {
        form.setText(Box::Pause, QStringLiteral("0"));
        form.pressGraphs();
        ASSERT_TRUE(dialogs.asked().empty());
        ASSERT_TRUE(form.runEnabled);
    }
    std::int64_t picture(double x, double y) const { return form.picture.Point(x, y); }
    std::int64_t panel(double x, double y) const { return form.panel.Point(x, y); }
    std::int64_t background() const { return resolved(Colours::ButtonFace); }
    // Whether the colour lies on the pixel under (x, y) or on one of its eight neighbours: a
    // point worked out on a line can fall a pixel beside the pixels the line was drawn with.
    bool nearPicture(double x, double y, std::int64_t colour) const
    {
        for (int dx = -15; dx <= 15; dx += 15)
            for (int dy = -15; dy <= 15; dy += 15)
                if (picture(x + dx, y + dy) == colour)
                    return true;
        return false;
    }
    std::int64_t foreground() const { return resolved(form.picture.foreColour()); }
    // A system colour reads back as the colour it resolves to.
    std::int64_t resolved(Colour colour) const
    {
        return Colour::fromQRgb(colour.toQRgb(form.picture.palette())).code();
    }
    // Where the model says the run ends, for the texts in the boxes and the curves of the last
    // graphs press: the outline of the last step, the centre and the rod's fixed end, the
    // roller's contact and the pressure-angle line.
    CamPosition end() const
    {
        return endPosition(form.analysis.valueTable(), form.picture.Width(), form.picture.Height());
    }
    // The run's pressure angles for the texts in the boxes.
    StepTableOfDoubles angles() const
    {
        return form.analysis.pressureAngles(form.text(Box::MinRadius), form.text(Box::Offset));
    }
    // Where the lowest band plots an angle: 200 twips a radian above its zero line at 7000.
    static double plotY(double angle) { return 7000 - angle * 100 * 2; }
    // How many of 16 points around a contact, at the roller's radius, are drawn in blue. The run
    // finds its contact on the picture's pixels, within a pixel of the outline's own crossing.
    int blueOnRoller(const PlanePoint &contact) const
    {
        int blue = 0;
        for (int a = 0; a < 16; ++a) {
            const double t = a * M_PI / 8;
            blue += nearPicture(contact.x + 50 * std::cos(t), contact.y + 50 * std::sin(t), Blue);
        }
        return blue;
    }
    // The pixels of the follower's rod and pressure-angle line, the foreground's colour.
    int foregroundPixels() const
    {
        int count = 0;
        for (int py = 0; py < form.picture.image().height(); ++py)
            for (int px = 0; px < form.picture.image().width(); ++px)
                count += picture(px * 15 + 7.5, py * 15 + 7.5) == foreground();
        return count;
    }

    ScriptedDialogs dialogs;
    FakePauseClock clock;
    FakeCamForm form;
};

TEST_F(RunTest, DefaultRunLeavesTheCamTheFollowerAndTheCurve)
{
    form.setText(Box::Pause, QStringLiteral("100000"));
    form.pressRun();
    ASSERT_TRUE(dialogs.asked().empty());
    // One pause of the count in цикл after each of the 91 steps.
    EXPECT_EQ(clock.pauses, std::vector<double>(91, 100000));

    EXPECT_FALSE(form.runEnabled);
    EXPECT_FALSE(form.busy);

    // The outline of step 90, closed, in red; the red centre circle; blue centre lines.
    const CamPosition position = end();
    const RunLayout &l = position.layout;
    for (int i = 0; i <= 90; ++i)
        EXPECT_EQ(picture(position.outline[std::size_t(i)].x, position.outline[std::size_t(i)].y),
                  Red)
            << i;
    EXPECT_NEAR(position.outline[0].x - l.centre_x, 550, 1e-6);
    EXPECT_EQ(picture(l.centre_x + 30, l.centre_y + 15), Red);
    EXPECT_EQ(picture(l.centre_x - 300, l.centre_y), Blue);
    EXPECT_EQ(picture(l.centre_x, l.centre_y + 300), Blue);
    const double reach = form.analysis.largestLift() + 550 + 20;
    EXPECT_EQ(picture(l.centre_x - reach + 5, l.centre_y), Blue);
    EXPECT_EQ(picture(l.centre_x - reach - 20, l.centre_y), background());

    // The last follower: on the axis at the top of the outline, roller in blue, rod from the
    // fixed end and the pressure-angle line of step 90 in the foreground colour.
    ASSERT_TRUE(position.contact.has_value());
    const PlanePoint contact = *position.contact;
    EXPECT_EQ(contact.x, l.centre_x);
    EXPECT_GE(blueOnRoller(contact), 12);
    EXPECT_TRUE(nearPicture((l.rod_x + contact.x) / 2, (l.rod_y + contact.y) / 2, foreground()));
    const StepTableOfDoubles run = angles();
    const PlanePoint lineEnd = pressureLineEnd(contact.x, contact.y, run[90]);
    EXPECT_TRUE(
        nearPicture((lineEnd.x + contact.x) / 2, (lineEnd.y + contact.y) / 2, foreground()));

    // 90 segments in black from x 200 to 3800, and nothing beyond.
    for (int j = 0; j <= 90; ++j)
        EXPECT_EQ(panel(200 + 40 * j, plotY(run[j])), Black) << j;
    EXPECT_EQ(panel(3800 + 45, plotY(run[90])), background());
    EXPECT_EQ(panel(200, 5760), Black);

    // An edit of the offset brings the button back.
    form.setText(Box::Offset, QStringLiteral("100"));
    EXPECT_TRUE(form.runEnabled);
}

// Whatever the number of revolutions, the run ends with the outline of step 90 closed in red and
// the button disabled; each revolution holds each of its 91 steps once.
struct RevolutionsCase
{
    const char *name;
    const char *revolutions;
    std::size_t pauses;
};

class RevolutionsTest : public RunTest, public testing::WithParamInterface<RevolutionsCase>
{
};

TEST_P(RevolutionsTest, EndWithTheCamInRedAndTheButtonDisabled)
{
    const RevolutionsCase c = GetParam();
    form.setText(Box::Revolutions, QString::fromUtf8(c.revolutions));
    form.pressRun();
    ASSERT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(clock.pauses.size(), c.pauses);
    EXPECT_FALSE(form.runEnabled);
    EXPECT_FALSE(form.busy);

    // Step 90 stands where step 0 stood: point 0 at the minimum radius to the right.
    const CamPosition position = end();
    const RunLayout &l = position.layout;
    const auto &outline = position.outline;
    EXPECT_NEAR(outline[0].x - l.centre_x, 550, 1e-6);
    EXPECT_NEAR(outline[0].y - l.centre_y, 0, 1e-6);
    for (int i = 0; i <= 90; ++i)
        EXPECT_EQ(picture(outline[std::size_t(i)].x, outline[std::size_t(i)].y), Red) << i;
    // The closing segment from point 0 to point 90 too, halfway along it.
    EXPECT_EQ(picture((outline[0].x + outline[90].x) / 2, (outline[0].y + outline[90].y) / 2), Red);
    EXPECT_EQ(picture(l.centre_x + 30, l.centre_y + 15), Red);
    // The follower of the last step and the whole curve, in black.
    ASSERT_TRUE(position.contact.has_value());
    EXPECT_GE(blueOnRoller(*position.contact), 12);
    const StepTableOfDoubles run = angles();
    for (int j = 0; j <= 90; ++j)
        EXPECT_EQ(panel(200 + 40 * j, plotY(run[j])), Black) << j;
}

INSTANTIATE_TEST_SUITE_P(Counts, RevolutionsTest,
                         testing::Values(RevolutionsCase{"One", "1", 91},
                                         RevolutionsCase{"Two", "2", 182},
                                         RevolutionsCase{"TwoAndAHalf", "2.5", 182},
                                         RevolutionsCase{"Three", "3", 273}),
                         [](const testing::TestParamInfo<RevolutionsCase> &info) {
                             return std::string(info.param.name);
                         });

// The pause of every step counts from 0 up to the number in цикл, 200 ns a count on the pause
// clock: a zero pause counts once and holds nothing one could see.
TEST_F(RunTest, EveryStepHoldsForTheCountInTheCycleBox)
{
    using namespace std::chrono_literals;
    const struct
    {
        const char *cycle;
        double lastCount;
        std::chrono::nanoseconds held;
    } cases[] = {
        {"0", 0, 200ns},
        {"1", 1, 400ns},
        {"100000", 100000, 20'000'200ns},
        {"-5", -5, 0ns},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cycle);
        FakePauseClock fine{100ns};
        form.setText(Box::Pause, QString::fromUtf8(c.cycle));
        form.setText(Box::Offset, form.text(Box::Offset) == QStringLiteral("0")
                                      ? QStringLiteral("0.0")
                                      : QStringLiteral("0"));
        ASSERT_TRUE(form.runEnabled);
        form.pressRun();
        ASSERT_TRUE(dialogs.asked().empty());
        EXPECT_EQ(fine.pauses, std::vector<double>(91, c.lastCount));
        EXPECT_EQ(fine.held, std::vector<std::chrono::nanoseconds>(91, c.held));
    }
}

// Every run plots in the colour of its number; the sixth, red, goes to the panel only and does
// not disturb the search for red on the picture.
TEST_F(RunTest, EachRunPlotsInTheColourOfItsNumber)
{
    const struct
    {
        const char *name;
        std::int64_t code;
    } runs[] = {{"black", 0x000000}, {"blue", 0xFF0000},    {"cyan", 0xFFFF00},
                {"green", 0x00FF00}, {"magenta", 0xFF00FF}, {"red", 0x0000FF},
                {"white", 0xFFFFFF}, {"yellow", 0x00FFFF},  {"black", 0x000000},
                {"black", 0x000000}, {"black", 0x000000}};
    for (std::size_t n = 1; n <= std::size(runs); ++n) {
        SCOPED_TRACE(std::to_string(n) + " " + runs[n - 1].name);
        // Any edit of the offset enables the run again; these two keep it at 0.
        form.setText(Box::Offset, n % 2 ? QStringLiteral("0") : QStringLiteral("0.0"));
        form.pressRun();
        ASSERT_TRUE(dialogs.asked().empty());
        const StepTableOfDoubles run = angles();
        for (int j : {0, 20, 45, 70, 89})
            EXPECT_EQ(panel(200 + 40 * j, plotY(run[j])), runs[n - 1].code) << j;
        // Every run leaves its follower where the first left it, a sixth red one too.
        const CamPosition position = end();
        ASSERT_TRUE(position.contact.has_value());
        EXPECT_EQ(position.contact->x, position.layout.centre_x);
        EXPECT_GE(blueOnRoller(*position.contact), 12);
    }
}

// Distance from p to the segment a-b.
double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t =
        length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF nearest = a + t * ab;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// Every earlier follower is erased as the next one is drawn: after the run the picture shows the
// follower of the last step only, besides the cam and its centre marks. Each pixel is checked at
// its centre, allowing a pixel and a half for the way a stroke falls on the pixels.
TEST_F(RunTest, RunLeavesNoTrailOfEarlierFollowerPositions)
{
    for (const char *offset : {"0", "300", "-250"}) {
        SCOPED_TRACE(offset);
        form.setText(Box::Offset, QString::fromUtf8(offset));
        form.pressRun();
        ASSERT_TRUE(dialogs.asked().empty());

        const CamPosition position = end();
        const RunLayout &l = position.layout;
        ASSERT_TRUE(position.contact.has_value());
        const QPointF contact(position.contact->x, position.contact->y);
        const PlanePoint lastLineEnd = pressureLineEnd(contact.x(), contact.y(), angles()[90]);
        const QPointF rodEnd(l.rod_x, l.rod_y), lineEnd(lastLineEnd.x, lastLineEnd.y);
        const QPointF centre(l.centre_x, l.centre_y);
        const double reach = form.analysis.largestLift() + 550 + 20;
        // The run places the follower within a pixel of the outline's crossing.
        const double slack = 22.5 + 15;
        int followerPixels = 0;
        std::vector<std::string> trails;
        for (int py = 0; py < form.picture.image().height(); ++py) {
            for (int px = 0; px < form.picture.image().width(); ++px) {
                const QPointF p(px * 15 + 7.5, py * 15 + 7.5);
                const std::int64_t colour = picture(p.x(), p.y());
                bool explained = colour == background() || colour == Red;
                if (colour == foreground()) {
                    // The rod and the pressure-angle line of the last step.
                    explained = distanceToSegment(p, rodEnd, contact) <= slack ||
                                distanceToSegment(p, contact, lineEnd) <= slack;
                    ++followerPixels;
                } else if (colour == Blue) {
                    // The centre lines and the roller of the last step.
                    const double fromContact = std::hypot(p.x() - contact.x(), p.y() - contact.y());
                    explained = (std::abs(p.y() - centre.y()) <= slack &&
                                 std::abs(p.x() - centre.x()) <= reach + slack) ||
                                (std::abs(p.x() - centre.x()) <= slack &&
                                 std::abs(p.y() - centre.y()) <= reach + slack) ||
                                std::abs(fromContact - 50) <= slack;
                }
                if (!explained)
                    trails.push_back(std::to_string(colour) + " at " + std::to_string(p.x()) +
                                     ", " + std::to_string(p.y()));
            }
        }
        EXPECT_TRUE(trails.empty()) << trails.size() << " pixels, the first " << trails.front();
        EXPECT_GT(followerPixels, 30);
    }
}

TEST_F(RunTest, SecondRunAddsItsCurveInBlueBesideTheFirst)
{
    form.pressRun();
    const StepTableOfDoubles first = angles();
    const CamPosition firstEnd = end();
    const RunLayout &l = firstEnd.layout;
    ASSERT_TRUE(firstEnd.contact.has_value());
    const QPointF oldRodMiddle((l.rod_x + firstEnd.contact->x) / 2,
                               (l.rod_y + firstEnd.contact->y) / 2);
    ASSERT_TRUE(nearPicture(oldRodMiddle.x(), oldRodMiddle.y(), foreground()));
    form.setText(Box::Offset, QStringLiteral("250"));
    ASSERT_TRUE(form.runEnabled);
    form.pressRun();
    const StepTableOfDoubles second = angles();
    ASSERT_TRUE(dialogs.asked().empty());

    int apart = 0;
    for (int j = 0; j <= 90; ++j) {
        if (std::abs(plotY(first[j]) - plotY(second[j])) < 30)
            continue;
        ++apart;
        EXPECT_EQ(panel(200 + 40 * j, plotY(first[j])), Black) << j;
        EXPECT_EQ(panel(200 + 40 * j, plotY(second[j])), Blue) << j;
    }
    EXPECT_GT(apart, 40);
    // The picture was cleared: the rod of the first run is gone, the roller stands on the axis
    // at the new offset.
    const CamPosition secondEnd = end();
    ASSERT_TRUE(secondEnd.contact.has_value());
    EXPECT_EQ(secondEnd.contact->x, l.centre_x + 250);
    EXPECT_GE(blueOnRoller(*secondEnd.contact), 12);
    EXPECT_FALSE(nearPicture(oldRodMiddle.x(), oldRodMiddle.y(), foreground()));
}

struct ContactCase
{
    double offset;
    int step;
};

// "Offset300Step3", "OffsetMinus300Step2".
std::string contactCaseName(const testing::TestParamInfo<ContactCase> &info)
{
    const int offset = int(info.param.offset);
    return "Offset" + (offset < 0 ? "Minus" + std::to_string(-offset) : std::to_string(offset)) +
           "Step" + std::to_string(info.param.step);
}

class ContactScanTest : public RunTest, public testing::WithParamInterface<ContactCase>
{
};

// At the pause of each step the picture shows the follower of that step: the roller where the
// step's outline crosses the follower axis, the pressure-angle line at the step's angle.
TEST_P(ContactScanTest, FindsWhereTheOutlineCrossesTheFollowerAxis)
{
    const ContactCase c = GetParam();
    form.setText(Box::Offset, QString::number(c.offset));
    ASSERT_TRUE(form.runEnabled);
    const ValueTable::Data table = form.analysis.valueTable();
    const RunLayout layout = end().layout;
    const StepTableOfDoubles run = angles();
    const double axis = layout.centre_x + c.offset;
    // Looks at the picture in the pause of step c.step, while the step's follower is drawn.
    struct AtTheStep final : Pause
    {
        std::function<void()> look;
        int step = 0;
        int at = 0;
        void hold(double) override
        {
            if (step++ == at)
                look();
        }
        ScopedReplacement<Pause> installed{*this};
    } pause;
    pause.at = c.step;
    bool looked = false;
    pause.look = [&] {
        looked = true;
        const std::optional<PlanePoint> crossing =
            highestPointOnAxis(camOutline(table, layout, c.step), axis);
        ASSERT_TRUE(crossing.has_value());
        EXPECT_GE(blueOnRoller(*crossing), 12);
        const PlanePoint lineEnd = pressureLineEnd(crossing->x, crossing->y, run[c.step]);
        EXPECT_TRUE(nearPicture((lineEnd.x + crossing->x) / 2, (lineEnd.y + crossing->y) / 2,
                                foreground()));
    };
    form.pressRun();
    ASSERT_TRUE(dialogs.asked().empty());
    EXPECT_TRUE(looked);
}

INSTANTIATE_TEST_SUITE_P(Steps, ContactScanTest,
                         testing::Values(ContactCase{0, 0}, ContactCase{0, 1}, ContactCase{0, 2},
                                         ContactCase{0, 3}, ContactCase{0, 4}, ContactCase{300, 0},
                                         ContactCase{300, 3}, ContactCase{-300, 2},
                                         ContactCase{-300, 4}),
                         contactCaseName);

TEST_F(RunTest, StepWithoutRedOnTheAxisLeavesFollowerAndPlotAlone)
{
    // The axis lies beyond the right edge of the picture, where nothing reads as red.
    form.setText(Box::MinRadius, QStringLiteral("2000"));
    form.setText(Box::Offset, QStringLiteral("1900"));
    form.pressRun();
    ASSERT_TRUE(dialogs.asked().empty());
    // No follower is drawn, and no angle plotted.
    EXPECT_EQ(foregroundPixels(), 0);
    const StepTableOfDoubles run = angles();
    for (int j = 0; j < 90; ++j)
        EXPECT_EQ(panel(200 + 40 * j + 20, plotY(run[j])), background()) << j;
    EXPECT_FALSE(form.runEnabled);
}

TEST_F(RunTest, NoRevolutionBeforeAnyRunDrawsTheOutlineOnTheCentre)
{
    form.setText(Box::Revolutions, QStringLiteral("0.5"));
    form.pressRun();
    ASSERT_TRUE(dialogs.asked().empty());
    const RunLayout &l = end().layout;
    EXPECT_EQ(picture(l.centre_x, l.centre_y), Red);
    EXPECT_EQ(picture(l.centre_x + 550, l.centre_y), Blue);
    EXPECT_EQ(foregroundPixels(), 0); // no follower
    EXPECT_FALSE(form.runEnabled);
    EXPECT_EQ(panel(200, 6000), Black);

    // It counted as a run: the next one plots in the second run's blue.
    form.setText(Box::Revolutions, QStringLiteral("1"));
    form.setText(Box::Offset, QStringLiteral("0.0"));
    form.pressRun();
    ASSERT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(panel(200 + 40 * 45, plotY(angles()[45])), Blue);
}

// Records the pointer over the window at the moment the error is reported.
class PointerAtReport final : public DialogProvider
{
public:
    explicit PointerAtReport(const FakeCamForm &form) : m_form(form) {}
    int messageBox(const QString &text, int, const QString &) override
    {
        reports.push_back(text);
        hourglassAtReport = m_form.busy;
        return MsgBoxAnswer::Ok;
    }
    QString inputBox(const QString &, const QString &) override { return {}; }

    std::vector<QString> reports;
    bool hourglassAtReport = true;

private:
    const FakeCamForm &m_form;
    ScopedReplacement<DialogProvider> m_installed{*this};
};

// Where a run stops: each text fails where the run first reads it.
enum class Stop {
    AtTheCentreLines,       // the radius: the lines' length
    AtTheRevolutions,       // обороты, read as the revolutions start
    AtTheFirstOutlinePoint, // the offset and the root and quotient made with it
    AtTheFirstPause,        // цикл
};

struct RunErrorCase
{
    const char *name;
    Box box;
    const char *text;
    RuntimeErrorKind kind;
    Stop stop;
};

class RunErrorTest : public RunTest, public testing::WithParamInterface<RunErrorCase>
{
};

TEST_P(RunErrorTest, StopsTheRunAndGivesThePointerBack)
{
    const RunErrorCase c = GetParam();
    form.setText(c.box, QString::fromUtf8(c.text));
    PointerAtReport reporter(form);

    form.pressRun();

    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0], runtimeErrorReportText(RuntimeError(c.kind)));
    EXPECT_FALSE(reporter.hourglassAtReport);
    EXPECT_FALSE(form.busy);
    // The run stopped before its end: the button stays enabled and what was drawn stays.
    EXPECT_TRUE(form.runEnabled);
    const RunLayout l = runLayoutFor(form.picture.Width(), form.picture.Height(),
                                     computeDiagramLayout(form.panel.Width(), form.panel.Height()));
    EXPECT_EQ(panel(200, 6000), Black);
    EXPECT_EQ(picture(l.centre_x - 300, l.centre_y) == Blue, c.stop >= Stop::AtTheRevolutions);
    const bool firstStepDrawn = c.stop == Stop::AtTheFirstPause;
    EXPECT_EQ(picture(l.centre_x + 30, l.centre_y + 15), firstStepDrawn ? Red : Blue);
    EXPECT_EQ(foregroundPixels() > 0, firstStepDrawn); // the first step's follower
}

INSTANTIATE_TEST_SUITE_P(
    Entries, RunErrorTest,
    testing::Values(RunErrorCase{"WordRadius", Box::MinRadius, "abc",
                                 RuntimeErrorKind::TypeMismatch, Stop::AtTheCentreLines},
                    RunErrorCase{"WordOffset", Box::Offset, "abc", RuntimeErrorKind::TypeMismatch,
                                 Stop::AtTheFirstOutlinePoint},
                    RunErrorCase{"OffsetAboveTheRadius", Box::Offset, "600",
                                 RuntimeErrorKind::InvalidArgument, Stop::AtTheFirstOutlinePoint},
                    // The squares overflow a double, but the root is still of a negative number.
                    RunErrorCase{"HugeOffset", Box::Offset, "1e200",
                                 RuntimeErrorKind::InvalidArgument, Stop::AtTheFirstOutlinePoint},
                    RunErrorCase{"OffsetMinusTheRadius", Box::Offset, "-550",
                                 RuntimeErrorKind::DivisionByZero, Stop::AtTheFirstOutlinePoint},
                    RunErrorCase{"WordRevolutions", Box::Revolutions, "один",
                                 RuntimeErrorKind::TypeMismatch, Stop::AtTheRevolutions},
                    RunErrorCase{"EmptyPause", Box::Pause, "", RuntimeErrorKind::TypeMismatch,
                                 Stop::AtTheFirstPause}),
    [](const testing::TestParamInfo<RunErrorCase> &info) { return info.param.name; });

} // namespace

namespace {

TEST_F(RunTest, PressureAnglesFromTheTextsAreTheRunsAngles)
{
    EXPECT_TRUE(form.analysis.diagramsComputed());
    form.setText(Box::Offset, QStringLiteral("-120"));
    form.pressRun();
    ASSERT_TRUE(dialogs.asked().empty());
    // The run plotted these angles, and its last follower stands at the last one.
    const StepTableOfDoubles run = angles();
    for (int i = 0; i <= 90; ++i)
        EXPECT_EQ(panel(200 + 40 * i, plotY(run[i])), Black) << i;
    const CamPosition position = end();
    ASSERT_TRUE(position.contact.has_value());
    EXPECT_EQ(position.pressureAngle, run[90]);
    // Worked by hand: step 0 has no lift and the velocity analogue 500, so with r0 = 550 and
    // e = 200 the angle is atan(300 / sqrt(550 * 550 - 200 * 200)).
    EXPECT_DOUBLE_EQ(form.analysis.pressureAngles(QStringLiteral("550"), QStringLiteral("200"))[0],
                     std::atan(300 / std::sqrt(550.0 * 550 - 200 * 200)));
}

TEST(PressureAngles, FailAsTheRunFailsAndNeedNoDiagrams)
{
    FakeCamForm form;
    EXPECT_FALSE(form.analysis.diagramsComputed());
    // Empty tables count as 0: the angles of a cam that neither lifts nor moves.
    EXPECT_EQ(form.analysis.pressureAngles(QStringLiteral("550"), QStringLiteral("0"))[45], 0);
    form.pressGraphs();
    ASSERT_TRUE(form.analysis.diagramsComputed());

    const struct
    {
        const char *radius;
        const char *offset;
        RuntimeErrorKind kind;
    } cases[] = {
        {"abc", "0", RuntimeErrorKind::TypeMismatch},
        {"550", "", RuntimeErrorKind::TypeMismatch},
        {"550", "600", RuntimeErrorKind::InvalidArgument},
        {"550", "1e200", RuntimeErrorKind::InvalidArgument},
        {"550", "-550", RuntimeErrorKind::DivisionByZero},
        {"1e200", "0", RuntimeErrorKind::Overflow},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.radius) + " " + c.offset);
        try {
            form.analysis.pressureAngles(QString::fromUtf8(c.radius), QString::fromUtf8(c.offset));
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError &error) {
            EXPECT_EQ(error.kind(), c.kind);
        }
    }
}

} // namespace
