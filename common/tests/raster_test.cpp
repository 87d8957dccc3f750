/*
 * Checks a drawing surface addressed in twips: how coordinates map to pixels, which pixels lines
 * and circles colour, and when strokes are handed to the view that displays them. Drawing is
 * verified by reading points back or by comparing whole images. For the display side, recording
 * views note the calls made by the raster, and a fake clock replaces real time where the delay
 * matters. The last tests log the order of events to show that held-back strokes appear before a
 * pause or dialog begins.
 */
#include "busypause.h"
#include "dialogs.h"
#include "fakerasterclock.h"
#include "raster.h"
#include "runtimeerror.h"
#include "scopedreplacement.h"
#include "scripteddialogs.h"

#include <gtest/gtest.h>

#include <QPalette>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

class RasterTest : public testing::Test
{
protected:
    // 100 x 80 logical pixels.
    Raster surface{1500, 1200};
    // The palette's button face is converted to QRgb and then to a colour code, so the result can
    // be compared directly with what Point returns.
    std::int64_t background() const
    {
        return Colour::fromQRgb(Colours::ButtonFace.toQRgb(surface.palette())).code();
    }
};

// Positions are floored, so -0.5 falls in pixel -1 and not in pixel 0, as truncation would have
// it; 1850 / 15 = 123.3 gives 123. Sizes are rounded up instead, so that a partly used pixel is
// covered: 7600 / 15 = 506.7 gives 507, while 4800 divides evenly into 320. Huge values stop at
// 1000000000, which still fits an int.
TEST(TwipsMapper, FifteenTwipsPerPixelAndFloorInside)
{
    const TwipsMapper mapper;
    EXPECT_EQ(mapper.toPixel(0), 0);
    EXPECT_EQ(mapper.toPixel(14.99), 0);
    EXPECT_EQ(mapper.toPixel(15), 1);
    EXPECT_EQ(mapper.toPixel(1850), 123);
    EXPECT_EQ(mapper.toPixel(-0.5), -1);
    EXPECT_EQ(mapper.toPixel(1e30), 1000000000);
    EXPECT_EQ(mapper.coveringPixels(7600), 507);
    EXPECT_EQ(mapper.coveringPixels(4800), 320);
    // At a scale of two, fifteen twips span two device pixels.
    const TwipsMapper doubleDensity(2.0);
    EXPECT_EQ(doubleDensity.toPixel(15), 2);
    // Left and top are floored, 3120 / 15 = 208 and 120 / 15 = 8, while width and height go
    // through the covering rule.
    EXPECT_EQ(twipsRect(3120, 120, 4800, 7600), QRect(208, 8, 320, 507));
}

TEST_F(RasterTest, SizeIsTheDesignSizeInTwips)
{
    EXPECT_EQ(surface.Width(), 1500);
    EXPECT_EQ(surface.Height(), 1200);
    EXPECT_EQ(surface.image().size(), QSize(100, 80));
}

TEST_F(RasterTest, ReadsBackExactlyWhatWasDrawnAndTheBackgroundElsewhere)
{
    EXPECT_EQ(surface.Point(300, 300), background());
    surface.Line(0, 300, 1499, 300, Colours::Red);
    // Colour codes keep red in the lowest byte and blue in the third, so pure red reads as 255 and
    // pure blue as 0xFF0000.
    EXPECT_EQ(surface.Point(0, 300), 255);
    EXPECT_EQ(surface.Point(750, 310), 255); // the same pixel row: 300..314 twips
    EXPECT_EQ(surface.Point(1499, 300), 255);
    EXPECT_EQ(surface.Point(750, 315), background());

    surface.Circle(750, 600, 150, Colour::fromCode(0xFF0000));
    EXPECT_EQ(surface.Point(750 + 150, 600), 0xFF0000);
    EXPECT_EQ(surface.Point(750, 600 - 150), 0xFF0000);
    EXPECT_EQ(surface.Point(750, 600), background()); // outlines are never filled

    const Colour odd = Colour::fromCode(0x123456);
    // A line whose ends coincide still paints its one pixel, and an arbitrary colour must come
    // back unchanged in each channel.
    surface.Line(15, 15, 15, 15, odd);
    EXPECT_EQ(surface.Point(15, 15), 0x123456);
}

TEST_F(RasterTest, ForegroundIsButtonTextAndNeverPureRed)
{
    // With no colour given, the line uses the foreground. It is the surface's diagonal, so it
    // passes through the centre point read next.
    surface.Line(0, 0, 1499, 1199);
    const std::int64_t fore = surface.Point(750, 600);
    EXPECT_EQ(fore, Colour::fromQRgb(Colours::ButtonText.toQRgb(surface.palette())).code());
    EXPECT_NE(fore, 255);
}

TEST_F(RasterTest, DrawingInButtonFaceErasesExactly)
{
    // Qt images share their data until one is changed, so this copy keeps the empty picture while
    // the surface is drawn on.
    const QImage blank = surface.image();
    surface.Line(10, 20, 1400, 1100, Colours::Blue);
    surface.Circle(700, 600, 400, Colours::Red);
    surface.Line(-5000, 600, 9000, 650, Colours::Black);
    EXPECT_NE(surface.image(), blank);
    // Erasing repeats the same shapes in the background colour. It restores the picture only if
    // the same geometry hits the same pixels on both passes and no edge is blended, also for the
    // line whose ends lie far outside.
    surface.Line(10, 20, 1400, 1100, Colours::ButtonFace);
    surface.Circle(700, 600, 400, Colours::ButtonFace);
    surface.Line(-5000, 600, 9000, 650, Colours::ButtonFace);
    EXPECT_EQ(surface.image(), blank);

    surface.Line(0, 0, 1000, 1000, Colours::Red);
    surface.Cls();
    EXPECT_EQ(surface.image(), blank);
}

TEST_F(RasterTest, OutsideReadsMinusOneAndDrawingThereIsClipped)
{
    // The surface covers 0 up to but not including 1500 by 1200, so the width and height
    // themselves are already outside. The extreme values still fit a single, so they read as
    // outside and do not raise an overflow.
    for (auto [x, y] : {std::pair{-1.0, 10.0},
                        {10.0, -0.01},
                        {1500.0, 10.0},
                        {10.0, 1200.0},
                        {1e30, 0.0},
                        {0.0, -3e38}})
        EXPECT_EQ(surface.Point(x, y), Raster::Outside) << x << ", " << y;

    const QImage blank = surface.image();
    surface.Line(-3000, -100, -10, -2000, Colours::Red);
    surface.Circle(-2000, -2000, 100, Colours::Red);
    surface.Line(5000, 5000, 6000, 9000, Colours::Red);
    EXPECT_EQ(surface.image(), blank);

    // Half inside: the inside part is drawn.
    surface.Line(-3e30, 600, 3e30, 600, Colours::Red);
    EXPECT_EQ(surface.Point(0, 600), 255);
    EXPECT_EQ(surface.Point(1499, 600), 255);
    surface.Circle(750, 600, 1e20, Colours::Red); // huge: far beyond the surface, costs nothing
    // Centred on the corner, so just a quarter of the circle is inside; its rightmost point is at
    // 300 twips on the top row.
    surface.Circle(0, 0, 300, Colours::Blue);
    EXPECT_EQ(surface.Point(300, 0), 0xFF0000);
}

// A slanted line from the middle of the picture to far beyond one edge: what is inside is drawn
// along the line's own slope up to that edge, one pixel a column (or a row, for a steep line).
struct SlantedCase
{
    const char *name;
    double toX; // the far end, in pixels of the 100 x 80 picture
    double toY;
};

class SlantedLineAcrossAnEdge : public RasterTest, public testing::WithParamInterface<SlantedCase>
{
};

// Walks the pixels along the longer axis and looks across the other one for red. From the start
// pixel towards the far end there must be exactly one hit per step, within a pixel of the ideal
// line; on the other side of the start there must be none.
TEST_P(SlantedLineAcrossAnEdge, IsDrawnAlongItsSlopeUpToTheEdge)
{
    // From the centre of pixel (50, 40).
    const double fromX = 50.5, fromY = 40.5;
    const SlantedCase c = GetParam();
    surface.Line(fromX * 15, fromY * 15, c.toX * 15, c.toY * 15, Colours::Red);

    // The axis with the larger distance is the major one; the line advances one pixel along it per
    // step.
    const bool flat = std::abs(c.toX - fromX) > std::abs(c.toY - fromY);
    const int size = flat ? 100 : 80; // pixels along the major axis
    const double from = flat ? fromX : fromY;
    const double to = flat ? c.toX : c.toY;
    // Minor-axis pixels per major-axis pixel, so its size is at most one whichever axis is the
    // major one.
    const double slope =
        flat ? (c.toY - fromY) / (c.toX - fromX) : (c.toX - fromX) / (c.toY - fromY);
    const double fromMinor = flat ? fromY : fromX;
    auto red = [&](int major, int minor) {
        const int x = flat ? major : minor, y = flat ? minor : major;
        // Seven twips into a fifteen-twip pixel is near its middle, well away from the flooring at
        // its borders.
        return surface.Point(x * 15 + 7, y * 15 + 7) == 255;
    };
    for (int major = 0; major < size; ++major) {
        SCOPED_TRACE(major);
        std::vector<int> hits;
        for (int minor = 0; minor < (flat ? 80 : 100); ++minor)
            if (red(major, minor))
                hits.push_back(minor);
        // The start is at a pixel centre, so int(50.5) = 50 is the first pixel drawn, in either
        // direction.
        const bool onTheLine = to > from ? major >= int(from) : major <= int(from);
        if (!onTheLine) {
            EXPECT_TRUE(hits.empty());
            continue;
        }
        // The ideal position is taken at the middle of the pixel. For "Right" the slope is 30 /
        // 200 = 0.15, so column 90 gives 40.5 + (90.5 - 50.5) * 0.15 = 46.5, which is row 46.
        const int expected = int(std::floor(fromMinor + (major + 0.5 - from) * slope));
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_LE(std::abs(hits[0] - expected), 1) << hits[0] << " instead of " << expected;
    }
}

// The far cases catch ends that are limited one coordinate at a time. For "FarRight" the distances
// 3e9 and 0.3e9 make a slope of 0.1; cutting the first alone to 1e9 would make it about 0.3.
INSTANTIATE_TEST_SUITE_P(
    Edges, SlantedLineAcrossAnEdge,
    testing::Values(SlantedCase{"Right", 250.5, 70.5}, SlantedCase{"Left", -149.5, 10.5},
                    SlantedCase{"Bottom", 20.5, 240.5}, SlantedCase{"Top", 80.5, -159.5},
                    // Far away, beyond the range of a pixel count.
                    SlantedCase{"FarRight", 3e9 + 50.5, 0.3e9 + 40.5},
                    SlantedCase{"FarTop", 50.5 - 0.5e9, 40.5 - 4e9}),
    [](const testing::TestParamInfo<SlantedCase> &info) { return std::string(info.param.name); });

// Coordinates arrive as doubles but must fit a single, whose limit is about 3.4e38. A radius is
// checked by magnitude, so -1e40 is refused too.
TEST_F(RasterTest, CoordinatesBeyondSinglePrecisionOverflow)
{
    EXPECT_THROW(surface.Line(0, 0, 1e39, 0), RuntimeError);
    EXPECT_THROW(surface.Circle(0, 0, -1e40), RuntimeError);
    EXPECT_THROW(surface.Point(1e300, 0), RuntimeError);
}

// Records what the raster asks of the one who shows it.
class RecordingView final : public RasterView
{
public:
    void scheduleShow() override { ++scheduled; }
    void showNow(const QRect &pixels) override { shown.push_back(pixels); }
    int scheduled = 0;
    std::vector<QRect> shown;
};

// The view is asked once to schedule a showing, however many strokes join the batch. A flush then
// hands over one rectangle around them: row 10 across the full width joined with rows 20 to 30 of
// column 10 gives rows 10 to 30. A raster with nothing new does not call its view.
TEST_F(RasterTest, TellsItsViewWhatToShowAndFlushAllReachesEveryRaster)
{
    RecordingView view;
    surface.setView(&view);
    Raster other(300, 300);
    RecordingView otherView;
    other.setView(&otherView);

    surface.Line(0, 150, 1499, 150, Colours::Red);  // pixel row 10
    surface.Line(150, 300, 150, 450, Colours::Red); // pixel column 10, rows 20..30
    EXPECT_EQ(view.scheduled, 1);                   // once for the strokes not yet shown
    ASSERT_TRUE(view.shown.empty());
    Raster::flushAll();
    ASSERT_EQ(view.shown.size(), 1u);
    EXPECT_EQ(view.shown[0], QRect(QPoint(0, 10), QPoint(99, 30)));
    EXPECT_TRUE(otherView.shown.empty()); // nothing drawn there

    surface.flush(); // nothing new
    EXPECT_EQ(view.shown.size(), 1u);
    surface.Cls();
    surface.flush();
    // Clearing touches the whole picture, so the whole image rectangle is shown, and it begins a
    // new batch with its own request to the view.
    ASSERT_EQ(view.shown.size(), 2u);
    EXPECT_EQ(view.shown[1], surface.image().rect());
    EXPECT_EQ(view.scheduled, 2);
    // The view is a local and is destroyed before the fixture's surface, so the surface must let
    // go of it first.
    surface.setView(nullptr);
}

using namespace std::chrono_literals;

// Strokes of one frame reach the screen together: each waits until the oldest stroke not yet
// shown has waited 8 ms, then all of them are shown at once.
TEST_F(RasterTest, ShowsHeldBackStrokesOnceTheOldestHasWaitedEightMilliseconds)
{
    // Time moves just when the test advances it, which makes the limit testable to the nanosecond.
    FakeRasterClock clock;
    RecordingView view;
    surface.setView(&view);

    surface.Line(0, 150, 1499, 150, Colours::Red); // pixel row 10
    clock.advance(8ms - 1ns);
    surface.Line(150, 300, 150, 450, Colours::Red); // pixel column 10, rows 20..30
    EXPECT_TRUE(view.shown.empty());
    clock.advance(1ns);
    // Exactly 8 ms after the first stroke. The elapsed time is looked at when something is drawn,
    // so this stroke triggers the showing and is itself part of it: the rectangle reaches down to
    // its row, 600 / 15 = 40.
    surface.Line(0, 600, 1499, 600, Colours::Red); // pixel row 40
    ASSERT_EQ(view.shown.size(), 1u);
    EXPECT_EQ(view.shown[0], QRect(QPoint(0, 10), QPoint(99, 40)));
    EXPECT_EQ(view.scheduled, 1);

    // The next stroke waits afresh: the time that passed with nothing waiting does not count.
    clock.advance(1s);
    surface.Line(0, 750, 1499, 750, Colours::Red); // pixel row 50
    EXPECT_EQ(view.shown.size(), 1u);
    EXPECT_EQ(view.scheduled, 2);
    clock.advance(8ms - 1ns);
    // Its centre is on row 40 and its radius is 10 pixels, so it extends the waiting area up to
    // row 30. Together with rows 50 and 60 that gives the rectangle from 30 to 60 expected below.
    surface.Circle(750, 600, 150, Colours::Red);
    EXPECT_EQ(view.shown.size(), 1u);
    clock.advance(1ns);
    surface.Line(0, 900, 1499, 900, Colours::Red); // pixel row 60
    ASSERT_EQ(view.shown.size(), 2u);
    EXPECT_EQ(view.shown[1], QRect(QPoint(0, 30), QPoint(99, 60)));

    // A stroke wholly outside the picture holds nothing back and starts no wait.
    clock.advance(1s);
    // If this invisible stroke started the wait, the last line would come 13 ms less 1 ns after it
    // and cause a showing. Counted from the visible line, the wait is still 1 ns short of the
    // limit, so the count stays at two.
    surface.Line(-300, -300, -150, -300, Colours::Red);
    clock.advance(5ms);
    surface.Line(0, 150, 1499, 150, Colours::Red);
    clock.advance(8ms - 1ns);
    surface.Line(0, 300, 1499, 300, Colours::Red);
    EXPECT_EQ(view.shown.size(), 2u);
    surface.setView(nullptr);
}

// Whatever waits shows the strokes held back first: the busy pause and every dialog before they
// start, and a handler as it ends or before it reports its error.
struct HeldBackCase
{
    const char *name;
    // Draws on the raster and then does what should force the showing. The log is passed along so
    // that a case can add its own entry between the two.
    std::function<void(Raster &, std::vector<std::string> &)> drawAndWait;
    std::vector<std::string> expected;
};

// GoogleTest finds this overload by the argument's namespace and prints the case by name instead
// of dumping its bytes.
void PrintTo(const HeldBackCase &c, std::ostream *out)
{
    *out << c.name;
}

class HeldBackStrokes : public testing::TestWithParam<HeldBackCase>
{
};

void drawStroke(Raster &raster)
{
    raster.Line(0, 150, 1499, 150, Colours::Red);
}

// The view, the pause and the dialogs write to one shared log, so comparing it with the expected
// list checks their order as well as their number.
TEST_P(HeldBackStrokes, AreShownBeforeTheWait)
{
    FakeRasterClock clock; // stands still: nothing is shown for the time that passed
    std::vector<std::string> log;
    class LoggingView final : public RasterView
    {
    public:
        explicit LoggingView(std::vector<std::string> &log) : m_log(log) {}
        void scheduleShow() override {}
        void showNow(const QRect &) override { m_log.push_back("shown"); }

    private:
        std::vector<std::string> &m_log;
    } view(log);
    class LoggingPause final : public Pause
    {
    public:
        explicit LoggingPause(std::vector<std::string> &log) : m_log(log) {}
        // Records the call and returns at once, so the test does not spend the requested time.
        void hold(double) override { m_log.push_back("pause"); }

    private:
        std::vector<std::string> &m_log;
        // Puts this object in place as the pause that BusyPause calls, for as long as it lives. It
        // is declared after the log reference, so the log is bound before the installation and
        // outlasts its removal.
        ScopedReplacement<Pause> m_installed{*this};
    } pause(log);
    ScriptedDialogs dialogs;
    // Any message or input box is answered at once, after noting that it was opened.
    dialogs.answerRest(
        [&](const ScriptedDialogs::Asked &) {
            log.push_back("message");
            return MsgBoxAnswer::Ok;
        },
        [&](const ScriptedDialogs::Asked &) {
            log.push_back("input");
            return QString();
        });

    Raster raster(1500, 1200);
    raster.setView(&view);
    GetParam().drawAndWait(raster, log);
    EXPECT_EQ(log, GetParam().expected);
    raster.setView(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, HeldBackStrokes,
    testing::Values(HeldBackCase{"BusyPause",
                                 [](Raster &raster, std::vector<std::string> &) {
                                     drawStroke(raster);
                                     // Even a pause of zero length must show the strokes first and
                                     // then reach the pause.
                                     BusyPause(0);
                                 },
                                 {"shown", "pause"}},
                    HeldBackCase{"MsgBox",
                                 [](Raster &raster, std::vector<std::string> &) {
                                     drawStroke(raster);
                                     MsgBox(QStringLiteral("Сообщение"));
                                 },
                                 {"shown", "message"}},
                    HeldBackCase{"InputBox",
                                 [](Raster &raster, std::vector<std::string> &) {
                                     drawStroke(raster);
                                     InputBox(QStringLiteral("Введите"));
                                 },
                                 {"shown", "input"}},
                    HeldBackCase{"EndOfHandler",
                                 [](Raster &raster, std::vector<std::string> &log) {
                                     // The entry made inside the handler comes first: its strokes
                                     // are still held back while it runs and are shown when it
                                     // finishes.
                                     runHandler([&] {
                                         drawStroke(raster);
                                         log.push_back("handled");
                                     });
                                 },
                                 {"handled", "shown"}},
                    HeldBackCase{"ReportedError",
                                 [](Raster &raster, std::vector<std::string> &) {
                                     runHandler([&] {
                                         drawStroke(raster);
                                         // The error leaves the handler's body with a stroke still
                                         // waiting. That stroke must be on the screen before the
                                         // message about the error covers it.
                                         raiseRuntimeError(RuntimeErrorKind::Overflow);
                                     });
                                 },
                                 {"shown", "message"}}),
    [](const testing::TestParamInfo<HeldBackCase> &info) { return std::string(info.param.name); });

} // namespace
