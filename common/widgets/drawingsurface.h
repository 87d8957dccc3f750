#pragma once

#include "raster.h"

#include <QImage>
#include <QWidget>

#include <cstdint>

// A picture area of a window: shows its raster, which keeps every drawing, so covering or
// resizing the window repaints it from the raster. Whatever the raster asks to show now is
// painted synchronously, without a return to the event loop.
class DrawingSurface : public QWidget, private RasterView
{
    Q_OBJECT

public:
    static constexpr std::int64_t Outside = Raster::Outside;

    DrawingSurface(double widthTwips, double heightTwips, QWidget *parent = nullptr);
    ~DrawingSurface() override;

    // Where the drawing code draws.
    Raster &canvas() { return m_canvas; }
    const Raster &canvas() const { return m_canvas; }

    double Width() const { return m_canvas.Width(); }
    double Height() const { return m_canvas.Height(); }
    void Line(double x1, double y1, double x2, double y2) { m_canvas.Line(x1, y1, x2, y2); }
    void Line(double x1, double y1, double x2, double y2, Colour colour)
    {
        m_canvas.Line(x1, y1, x2, y2, colour);
    }
    void Circle(double x, double y, double radius) { m_canvas.Circle(x, y, radius); }
    void Circle(double x, double y, double radius, Colour colour)
    {
        m_canvas.Circle(x, y, radius, colour);
    }
    std::int64_t Point(double x, double y) const { return m_canvas.Point(x, y); }
    void Cls() { m_canvas.Cls(); }

    Colour foreColour() const { return m_canvas.foreColour(); }
    const TwipsMapper &mapper() const { return m_canvas.mapper(); }
    // The raster in device pixels.
    const QImage &raster() const { return m_canvas.image(); }

    // Puts every stroke drawn so far on the screen, synchronously.
    void flush() { m_canvas.flush(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void scheduleShow() override;
    void showNow(const QRect &pixels) override;

    Raster m_canvas;
    bool m_showPosted = false; // a show by the event loop is on its way
};
