#pragma once

#include "colour.h"

#include <functional>
#include <optional>

class Raster;

// One drawing operation, kept as data so the pictures can be checked without a screen.
struct Stroke
{
    enum class Shape { Line, Circle };

    Shape shape = Shape::Line;
    double x1 = 0; // line start, or circle centre
    double y1 = 0;
    double x2 = 0; // line end; unused by a circle
    double y2 = 0;
    double radius = 0;            // circle only
    std::optional<Colour> colour; // none: the surface's foreground colour

    static Stroke line(double x1, double y1, double x2, double y2,
                       std::optional<Colour> colour = std::nullopt)
    {
        return Stroke{Shape::Line, x1, y1, x2, y2, 0, colour};
    }
    static Stroke circle(double x, double y, double radius,
                         std::optional<Colour> colour = std::nullopt)
    {
        return Stroke{Shape::Circle, x, y, 0, 0, radius, colour};
    }
    // The same shape in another colour, as an erase repeats a stroke in the background colour.
    Stroke recoloured(Colour other) const
    {
        Stroke copy = *this;
        copy.colour = other;
        return copy;
    }

    bool operator==(const Stroke &) const = default;
};

// Where the graph code hands its strokes one by one, so a run-time error midway leaves the
// strokes before it drawn.
using StrokeSink = std::function<void(const Stroke &)>;

void drawStroke(Raster &surface, const Stroke &stroke);
StrokeSink sinkFor(Raster &surface);
