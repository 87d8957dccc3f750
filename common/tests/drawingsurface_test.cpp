#include "drawingsurface.h"
#include "runtimeerror.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPalette>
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
    const TwipsMapper doubleDensity(2.0);
    EXPECT_EQ(doubleDensity.toPixel(15), 2);
    EXPECT_EQ(twipsRect(3120, 120, 4800, 7600), QRect(208, 8, 320, 507));
}

TEST_F(SurfaceTest, SizeIsTheDesignSizeInTwips)
{
    EXPECT_EQ(surface.Width(), 1500);
    EXPECT_EQ(surface.Height(), 1200);
    EXPECT_EQ(surface.raster().size(), QSize(100, 80));
}

TEST_F(SurfaceTest, ReadsBackExactlyWhatWasDrawnAndTheBackgroundElsewhere)
{
    EXPECT_EQ(surface.Point(300, 300), background());
    surface.Line(0, 300, 1499, 300, Colours::Red);
    EXPECT_EQ(surface.Point(0, 300), 255);
    EXPECT_EQ(surface.Point(750, 310), 255); // the same pixel row: 300..314 twips
    EXPECT_EQ(surface.Point(1499, 300), 255);
    EXPECT_EQ(surface.Point(750, 315), background());

    surface.Circle(750, 600, 150, Colour::fromCode(0xFF0000));
    EXPECT_EQ(surface.Point(750 + 150, 600), 0xFF0000);
    EXPECT_EQ(surface.Point(750, 600 - 150), 0xFF0000);
    EXPECT_EQ(surface.Point(750, 600), background()); // outlines are never filled

    const Colour odd = Colour::fromCode(0x123456);
    surface.Line(15, 15, 15, 15, odd);
    EXPECT_EQ(surface.Point(15, 15), 0x123456);
}

TEST_F(SurfaceTest, ForegroundIsButtonTextAndNeverPureRed)
{
    surface.Line(0, 0, 1499, 1199);
    const std::int64_t fore = surface.Point(750, 600);
    EXPECT_EQ(fore, Colour::fromQRgb(Colours::ButtonText.toQRgb(surface.palette())).code());
    EXPECT_NE(fore, 255);
}

TEST_F(SurfaceTest, DrawingInButtonFaceErasesExactly)
{
    const QImage blank = surface.raster();
    surface.Line(10, 20, 1400, 1100, Colours::Blue);
    surface.Circle(700, 600, 400, Colours::Red);
    surface.Line(-5000, 600, 9000, 650, Colours::Black);
    EXPECT_NE(surface.raster(), blank);
    surface.Line(10, 20, 1400, 1100, Colours::ButtonFace);
    surface.Circle(700, 600, 400, Colours::ButtonFace);
    surface.Line(-5000, 600, 9000, 650, Colours::ButtonFace);
    EXPECT_EQ(surface.raster(), blank);

    surface.Line(0, 0, 1000, 1000, Colours::Red);
    surface.Cls();
    EXPECT_EQ(surface.raster(), blank);
}

TEST_F(SurfaceTest, OutsideReadsMinusOneAndDrawingThereIsClipped)
{
    for (auto [x, y] : {std::pair{-1.0, 10.0},
                        {10.0, -0.01},
                        {1500.0, 10.0},
                        {10.0, 1200.0},
                        {1e30, 0.0},
                        {0.0, -3e38}})
        EXPECT_EQ(surface.Point(x, y), DrawingSurface::Outside) << x << ", " << y;

    const QImage blank = surface.raster();
    surface.Line(-3000, -100, -10, -2000, Colours::Red);
    surface.Circle(-2000, -2000, 100, Colours::Red);
    surface.Line(5000, 5000, 6000, 9000, Colours::Red);
    EXPECT_EQ(surface.raster(), blank);

    // Half inside: the inside part is drawn.
    surface.Line(-3e30, 600, 3e30, 600, Colours::Red);
    EXPECT_EQ(surface.Point(0, 600), 255);
    EXPECT_EQ(surface.Point(1499, 600), 255);
    surface.Circle(750, 600, 1e20, Colours::Red); // huge: far beyond the surface, costs nothing
    surface.Circle(0, 0, 300, Colours::Blue);
    EXPECT_EQ(surface.Point(300, 0), 0xFF0000);
}

TEST_F(SurfaceTest, CoordinatesBeyondSinglePrecisionOverflow)
{
    EXPECT_THROW(surface.Line(0, 0, 1e39, 0), RuntimeError);
    EXPECT_THROW(surface.Circle(0, 0, -1e40), RuntimeError);
    EXPECT_THROW(surface.Point(1e300, 0), RuntimeError);
}

TEST_F(SurfaceTest, PaintsFromTheRasterAfterBeingCovered)
{
    surface.show();
    surface.Line(0, 150, 1499, 150, Colours::Red);
    surface.flush();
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
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

TEST_F(SurfaceTest, AFrameErasedAndDrawnAfterAPauseReachesTheScreenWhole)
{
    surface.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&surface));
    PaintCounter counter;
    surface.installEventFilter(&counter);

    surface.Line(0, 150, 1499, 150, Colours::Red);
    surface.flush(); // as the pause does before it counts
    EXPECT_EQ(counter.paints, 1);
    const auto pauseEnds = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
    while (std::chrono::steady_clock::now() < pauseEnds) {
    }
    // Erase and redraw, well within one frame: nothing is shown half done.
    surface.Line(0, 150, 1499, 150, Colours::ButtonFace);
    surface.Line(0, 300, 1499, 300, Colours::Red);
    EXPECT_EQ(counter.paints, 1);
    surface.flush();
    EXPECT_EQ(counter.paints, 2);
    surface.flush(); // nothing new: no paint
    EXPECT_EQ(counter.paints, 2);
}

} // namespace
