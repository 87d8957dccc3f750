#pragma once

#include <QPainter>
#include <QPointF>
#include <QRectF>

// Where a drawing in twips stands on a page: the part of the drawing shown fills the target's
// width, the scale kept in both directions. A stroke that is a pixel, 15 twips, on the screen is
// a fine line on paper.
class DrawingPlacement
{
public:
    DrawingPlacement(const QRectF &shown, const QRectF &target, const QPainter &painter)
        : m_shown(shown), m_target(target), m_scale(target.width() / shown.width()),
          m_lineWidth(FineLineMillimetres / 25.4 * painter.device()->logicalDpiX())
    {}

    // A point of the drawing, in twips, on the page.
    QPointF at(double x, double y) const
    {
        return QPointF(m_target.left() + (x - m_shown.left()) * m_scale,
                       m_target.top() + (y - m_shown.top()) * m_scale);
    }
    // A length of the drawing, in twips, on the page.
    double length(double twips) const { return twips * m_scale; }
    double scale() const { return m_scale; }
    // The width of a line that stands for a stroke of the screen.
    double lineWidth() const { return m_lineWidth; }

private:
    static constexpr double FineLineMillimetres = 0.3;

    QRectF m_shown;
    QRectF m_target;
    double m_scale;
    double m_lineWidth;
};
