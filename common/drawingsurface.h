#pragma once

#include "colour.h"
#include "twipsmapper.h"

#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

#include <cstdint>

// A picture area measured in twips, backed by a raster that keeps every drawing: covering or
// resizing the window repaints it from the raster. Strokes are one pixel wide, solid and
// aliased; circles are outlines. The background is ButtonFace, so drawing in it erases.
//
// Drawing reaches the screen without a return to the event loop: strokes mark a dirty rectangle,
// which is painted synchronously once its oldest stroke has waited a frame's worth of time, and
// at once by flush(), which anything that waits (the busy pause, a dialog) calls first.
class DrawingSurface : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::int64_t Outside = -1;

    DrawingSurface(double widthTwips, double heightTwips, QWidget *parent = nullptr);
    ~DrawingSurface() override;

    double Width() const { return m_widthTwips; }
    double Height() const { return m_heightTwips; }

    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, Colour colour);
    void Circle(double x, double y, double radius);
    void Circle(double x, double y, double radius, Colour colour);
    // The colour code of the pixel under (x, y) as last drawn, the background where nothing was
    // drawn, Outside (-1) for a position outside the surface.
    std::int64_t Point(double x, double y) const;
    void Cls();

    Colour foreColour() const { return m_foreColour; }
    const TwipsMapper &mapper() const { return m_mapper; }
    const QImage &raster() const { return m_raster; }

    // Puts every stroke drawn so far on the screen, synchronously.
    void flush();
    static void flushAll();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    class Pixels;
    void rasterLine(double px1, double py1, double px2, double py2, QRgb rgb);
    void rasterCircle(double cx, double cy, double radius, QRgb rgb);
    void markDirty(const QRect &pixels);
    QRgb resolve(Colour colour) const { return colour.toQRgb(palette()) | 0xFF000000u; }

    double m_widthTwips;
    double m_heightTwips;
    TwipsMapper m_mapper;
    QImage m_raster;
    Colour m_backColour = Colours::ButtonFace;
    Colour m_foreColour = Colours::ButtonText;
    QRect m_dirty;
    QElapsedTimer m_oldestUnshown;
};
