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

// What the drawing shows, in twips of the picture: every stroke drawn and a small margin.
QRectF bounds(const std::vector<Stroke> &strokes);

// bounds(strokes) mapped onto `target` (painter units) with one scale for both axes.
void paint(QPainter &painter, const QRectF &target, const std::vector<Stroke> &strokes);

ReportDrawing drawing(std::vector<Stroke> strokes, QString caption);

} // namespace StrokeDrawing
