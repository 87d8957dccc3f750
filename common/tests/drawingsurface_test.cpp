#include "drawingsurface.h"
#include "fakerasterclock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>

#include <chrono>

namespace {

class SurfaceTest : public testing::Test
{
protected:
    // 100 x 80 logical pixels.
    DrawingSurface surface{1500, 1200};
    std::int64_t background() const
    {
        return Colour::fromQRgb(Colours::ButtonFace.toQRgb(surface.palette())).code();
    }
};

TEST_F(SurfaceTest, ItsCanvasHasItsSizeAndTheWidgetsPalette)
{
    const Raster &canvas = surface.canvas();
    EXPECT_EQ(canvas.Width(), 1500);
    EXPECT_EQ(canvas.Height(), 1200);
    EXPECT_EQ(canvas.image().size(), QSize(100, 80));
    EXPECT_EQ(surface.sizeHint(), QSize(100, 80));
    EXPECT_EQ(canvas.Point(300, 300), background());
    surface.canvas().Line(0, 300, 1499, 300, Colours::Red);
    EXPECT_EQ(canvas.Point(750, 300), 255);
}

TEST_F(SurfaceTest, PaintsFromTheRasterAfterBeingCovered)
{
    surface.show();
    surface.canvas().Line(0, 150, 1499, 150, Colours::Red);
    surface.canvas().flush();
    const QImage shown = surface.grab().toImage();
    EXPECT_EQ(Colour::fromQRgb(shown.pixel(50, 10)).code(), 255u);
    surface.hide();
    surface.show();
    surface.resize(200, 200);
    const QImage again = surface.grab().toImage();
    EXPECT_EQ(Colour::fromQRgb(again.pixel(50, 10)).code(), 255u);
    EXPECT_EQ(Colour::fromQRgb(again.pixel(150, 150)).code(), std::uint32_t(background()));
}

class PaintCounter : public QObject
{
public:
    int paints = 0;
    QRegion painted; // what the paints covered, in logical pixels
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted |= static_cast<QPaintEvent *>(event)->region();
        }
        return false;
    }
};

TEST_F(SurfaceTest, AFrameErasedAndDrawnAfterAPauseReachesTheScreenWhole)
{
    surface.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&surface));
    PaintCounter counter;
    surface.installEventFilter(&counter);

    FakeRasterClock clock;
    surface.canvas().Line(0, 150, 1499, 150, Colours::Red);
    surface.canvas().flush(); // as the pause does before it counts
    EXPECT_EQ(counter.paints, 1);
    clock.advance(std::chrono::milliseconds(20)); // the pause of a frame
    // Erase and redraw, well within one frame: nothing is shown half done.
    surface.canvas().Line(0, 150, 1499, 150, Colours::ButtonFace);
    clock.advance(std::chrono::milliseconds(1));
    surface.canvas().Line(0, 300, 1499, 300, Colours::Red);
    EXPECT_EQ(counter.paints, 1);
    surface.canvas().flush();
    EXPECT_EQ(counter.paints, 2);
    surface.canvas().flush(); // nothing new: no paint
    EXPECT_EQ(counter.paints, 2);
}

// A run never returns to the event loop, and each frame after its pause is shown by the next
// pause's flush: what that flush paints must be the frame's strokes, not the whole surface.
TEST_F(SurfaceTest, AFrameAfterAPausePaintsOnlyWhereItDrew)
{
    surface.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&surface));
    FakeRasterClock clock;
    surface.canvas().Line(0, 150, 1499, 150, Colours::Red);
    surface.canvas().flush();
    PaintCounter counter;
    surface.installEventFilter(&counter);

    clock.advance(std::chrono::milliseconds(20));
    surface.canvas().Line(300, 600, 450, 750, Colours::Blue); // 10 x 10 pixels at (20, 40)
    surface.canvas().flush();

    EXPECT_EQ(counter.paints, 1);
    const QRect bounds = counter.painted.boundingRect();
    EXPECT_TRUE(bounds.contains(QRect(20, 40, 11, 11))) << bounds.x() << "," << bounds.y();
    EXPECT_LE(bounds.width() * bounds.height(), 20 * 20);
}

TEST_F(SurfaceTest, TheEventLoopShowsWhatNothingFlushed)
{
    surface.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&surface));
    FakeRasterClock clock;
    PaintCounter counter;
    surface.installEventFilter(&counter);

    surface.canvas().Line(300, 600, 450, 750, Colours::Blue);
    EXPECT_EQ(counter.paints, 0); // held back, as within a frame
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }));
    EXPECT_TRUE(counter.painted.boundingRect().contains(QRect(20, 40, 11, 11)));
    surface.canvas().flush(); // the event loop has shown it all
    EXPECT_EQ(counter.paints, 1);
}

} // namespace
