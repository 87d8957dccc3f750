#pragma once

#include "raster.h"

#include <QWidget>

// A picture area of a window: shows its raster, which keeps every drawing, so covering or
// resizing the window repaints it from the raster. Whatever the raster asks to show now is
// painted synchronously, without a return to the event loop.
class DrawingSurface : public QWidget, private RasterView
{
    Q_OBJECT

public:
    DrawingSurface(double widthTwips, double heightTwips, QWidget *parent = nullptr);
    ~DrawingSurface() override;

    // The one way in: every drawing, read-back and flush goes through the raster.
    Raster &canvas() { return m_canvas; }
    const Raster &canvas() const { return m_canvas; }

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
