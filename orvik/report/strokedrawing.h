#pragma once

#include "reportdocument.h"
#include "stroke.h"

#include <QRectF>

#include <vector>

class QPainter;

// A picture of orvik drawn as vectors from its strokes, on white, for the report only: the
// screen keeps drawing its strokes into the raster. Strokes in the background colour (the
// erasures of a run) are left out.
namespace StrokeDrawing {

// A caption placed in the picture, as a label of the window lies over it: its box in twips of
// the picture and its size in points on the screen.
struct Label
{
    QRectF box;
    QString text;
    double points = 12;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop; // in its box
};

struct Picture
{
    std::vector<Stroke> strokes;
    std::vector<Label> labels;
};

// What the drawing shows, in twips of the picture: every stroke drawn and label, and a small
// margin.
QRectF bounds(const Picture &picture);

// bounds(picture) mapped onto `target` (painter units) with one scale for both axes.
void paint(QPainter &painter, const QRectF &target, const Picture &picture);

ReportDrawing drawing(Picture picture, QString caption);

} // namespace StrokeDrawing
