/*
 * Replays strokes kept as data on a raster; a stroke without a colour takes the overload that
 * leaves the choice to the surface. A sink holds its surface by reference, so the surface must
 * outlive it.
 */
#include "stroke.h"

#include "raster.h"

void drawStroke(Raster &surface, const Stroke &stroke)
{
    if (stroke.shape == Stroke::Shape::Line) {
        if (stroke.colour)
            surface.Line(stroke.x1, stroke.y1, stroke.x2, stroke.y2, *stroke.colour);
        else
            surface.Line(stroke.x1, stroke.y1, stroke.x2, stroke.y2);
    } else {
        if (stroke.colour)
            surface.Circle(stroke.x1, stroke.y1, stroke.radius, *stroke.colour);
        else
            surface.Circle(stroke.x1, stroke.y1, stroke.radius);
    }
}

StrokeSink sinkFor(Raster &surface)
{
    return [&surface](const Stroke &stroke) { drawStroke(surface, stroke); };
}
