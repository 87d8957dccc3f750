#pragma once

#include "colour.h"
#include "twipsmapper.h"

#include <QImage>
#include <QPalette>
#include <QRect>

#include <chrono>
#include <cstdint>

// What a raster tells the one who shows it. scheduleShow: something new waits to be shown; the
// event loop may show it when it next runs. showNow: put these raster pixels on the screen
// before returning, without the event loop.
class RasterView
{
public:
    virtual ~RasterView() = default;
    virtual void scheduleShow() = 0;
    virtual void showNow(const QRect &pixels) = 0;
};

// Where rasters read the time for holding strokes back: the steady clock, or one a test puts in
// its place with ScopedReplacement<RasterClock>.
class RasterClock
{
public:
    virtual ~RasterClock() = default;
    virtual std::chrono::nanoseconds now() = 0;
};

// A picture measured in twips that keeps every drawing: origin at the top left, y downwards.
// Strokes are one pixel wide, solid and aliased; circles are outlines. The background is
// ButtonFace, so drawing in it erases. System colours are resolved from the palette as they are
// drawn.
//
// Drawing reaches its view without a return to the event loop: strokes mark a dirty rectangle,
// which is shown once its oldest stroke has waited a frame's worth of time, and at once by
// flush(), which anything that waits (the busy pause, a dialog) calls first through flushAll(),
// the hook beforeWaiting() runs.
class Raster
{
public:
    static constexpr std::int64_t Outside = -1;
    // Strokes made within one frame are shown together: a stroke waits at most this long for the
    // screen, counted on the raster clock from the oldest stroke not yet shown.
    static constexpr std::chrono::nanoseconds CoalesceTime = std::chrono::milliseconds(8);

    Raster(double widthTwips, double heightTwips, double devicePixelRatio = 1.0,
           const QPalette &palette = QPalette());
    ~Raster();
    Raster(const Raster &) = delete;
    Raster &operator=(const Raster &) = delete;

    double Width() const { return m_widthTwips; }
    double Height() const { return m_heightTwips; }

    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, Colour colour);
    void Circle(double x, double y, double radius);
    void Circle(double x, double y, double radius, Colour colour);
    // The colour code of the pixel under (x, y) as last drawn, the background where nothing was
    // drawn, Outside (-1) for a position outside the picture.
    std::int64_t Point(double x, double y) const;
    void Cls();

    Colour foreColour() const { return m_foreColour; }
    Colour backColour() const { return m_backColour; }
    const TwipsMapper &mapper() const { return m_mapper; }
    // The pixels in device pixels, with the device pixel ratio set.
    const QImage &image() const { return m_image; }
    const QPalette &palette() const { return m_palette; }
    void setPalette(const QPalette &palette) { m_palette = palette; }

    // The view that shows this raster (nullptr: none); it must outlive the raster or be unset.
    void setView(RasterView *view) { m_view = view; }
    // Hands every stroke drawn so far to the view to be shown now.
    void flush();
    // flush() of every raster that exists.
    static void flushAll();

private:
    class Pixels;
    void rasterLine(double px1, double py1, double px2, double py2, QRgb rgb);
    void rasterCircle(double cx, double cy, double radius, QRgb rgb);
    void markDirty(const QRect &pixels);
    QRgb resolve(Colour colour) const { return colour.toQRgb(m_palette) | 0xFF000000u; }

    double m_widthTwips;
    double m_heightTwips;
    TwipsMapper m_mapper;
    QImage m_image;
    QPalette m_palette;
    Colour m_backColour = Colours::ButtonFace;
    Colour m_foreColour = Colours::ButtonText;
    RasterView *m_view = nullptr;
    QRect m_dirty;
    std::chrono::nanoseconds m_oldestUnshown{0}; // when the oldest stroke not yet shown was made
};
