#include "drawingsurface.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

DrawingSurface::DrawingSurface(double widthTwips, double heightTwips, QWidget *parent)
    : QWidget(parent),
      m_canvas(widthTwips, heightTwips, qApp ? qApp->devicePixelRatio() : 1.0, palette())
{
    m_canvas.setView(this);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(sizeHint());
}

DrawingSurface::~DrawingSurface()
{
    m_canvas.setView(nullptr);
}

QSize DrawingSurface::sizeHint() const
{
    return m_canvas.image().deviceIndependentSize().toSize();
}

void DrawingSurface::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        m_canvas.setPalette(palette());
    QWidget::changeEvent(event);
}

// Not update(): a pending update of the whole surface would be painted, whole, by the next
// repaint() of any stroke, and a run that never returns to the event loop would then paint and
// upload both surfaces entire at every frame. The event loop shows just what is dirty by then.
void DrawingSurface::scheduleShow()
{
    if (m_showPosted)
        return;
    m_showPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_showPosted = false;
            m_canvas.flush();
        },
        Qt::QueuedConnection);
}

void DrawingSurface::showNow(const QRect &pixels)
{
    const double ratio = m_canvas.image().devicePixelRatio();
    const QRect logical(
        QPoint(int(std::floor(pixels.left() / ratio)), int(std::floor(pixels.top() / ratio))),
        QPoint(int(std::ceil((pixels.right() + 1) / ratio)),
               int(std::ceil((pixels.bottom() + 1) / ratio))));
    if (isVisible())
        repaint(logical.adjusted(0, 0, 1, 1));
}

void DrawingSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    const QRect inside = area.intersected(QRect(QPoint(0, 0), sizeHint()));
    if (inside != area)
        painter.fillRect(area, m_canvas.backColour().toQColor(palette()));
    if (inside.isEmpty())
        return;
    const QImage &image = m_canvas.image();
    const double ratio = image.devicePixelRatio();
    const QRectF source(inside.x() * ratio, inside.y() * ratio, inside.width() * ratio,
                        inside.height() * ratio);
    painter.drawImage(QRectF(inside), image, source);
}
