#pragma once

#include "camposition.h"
#include "reportdocument.h"

#include <QRectF>

class QPainter;

// The mechanism of the report drawn as vectors, as the run leaves it on the picture: the red
// outline and centre circle, the blue centre lines, the rod from its guide to the contact point,
// the blue roller there and the pressure-angle line, on white. Only the report draws it: the
// screen keeps its own strokes.
namespace MechanismDrawing {

// What the drawing shows, in twips of the picture: everything drawn and a small margin.
QRectF bounds(const CamPosition &position);

// bounds(position) mapped onto `target` (painter units) with one scale for both axes.
void paint(QPainter &painter, const QRectF &target, const CamPosition &position);

ReportDrawing drawing(const CamPosition &position, QString caption);

} // namespace MechanismDrawing
