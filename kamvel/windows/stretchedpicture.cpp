/*
 * Draws an SVG resource over the widget's whole rectangle; with the aspect ratio ignored, the
 * renderer scales the drawing separately in width and height.
 */
#include "stretchedpicture.h"

#include <QPainter>

StretchedPicture::StretchedPicture(const QString &svgResource, QWidget *parent)
    : QWidget(parent), m_renderer(svgResource)
{
    m_renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
}

void StretchedPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    m_renderer.render(&painter, QRectF(rect()));
}
