#include "dimensiondrawing.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace CamDrawing {

namespace {

// The length in millimetres to a hundredth, with the decimal comma of a Russian drawing.
QString millimetres(double length)
{
    return QLocale(QLocale::Russian, QLocale::Russia).toString(length, 'f', 2);
}

PlanePoint plus(const PlanePoint &a, const PlanePoint &b, double times = 1)
{
    return {a.x + times * b.x, a.y + times * b.y};
}

// A filled arrowhead with its tip at `tip`, pointing along the unit vector `along`.
std::array<PlanePoint, 3> arrowhead(const PlanePoint &tip, const PlanePoint &along)
{
    const PlanePoint back = plus(tip, along, -ArrowLength);
    const PlanePoint across{-along.y * ArrowLength / 6, along.x * ArrowLength / 6};
    return {tip, plus(back, across), plus(back, across, -1)};
}

} // namespace

DimensionDrawing drawingOf(const CamProfile::RadialDimension &dimension)
{
    const double dx = dimension.onCircle.x - dimension.centre.x;
    const double dy = dimension.onCircle.y - dimension.centre.y;
    const double radius = std::hypot(dx, dy);
    const PlanePoint along{dx / radius, dy / radius};
    DimensionDrawing drawing;
    drawing.lines.push_back({dimension.centre, dimension.onCircle});
    drawing.arrows.push_back(arrowhead(dimension.onCircle, along));
    // Above the line, read from below or from the right as the line runs.
    PlanePoint normal{-along.y, along.x};
    double angle = std::atan2(along.y, along.x);
    if (along.x < 0) {
        normal = {-normal.x, -normal.y};
        angle += std::numbers::pi;
    }
    drawing.textAt = plus(plus(dimension.centre, along, radius / 2), normal, TextGap);
    drawing.textAngleDegrees = angle * 180 / std::numbers::pi;
    drawing.text = QStringLiteral("R") + millimetres(radius);
    return drawing;
}

DimensionDrawing drawingOf(const CamProfile::LinearDimension &dimension)
{
    DimensionDrawing drawing;
    // The dimension line through lineAt, between the feet of the extension lines.
    const auto foot = [&dimension](const PlanePoint &p) {
        return dimension.vertical ? PlanePoint{dimension.lineAt.x, p.y}
                                  : PlanePoint{p.x, dimension.lineAt.y};
    };
    const PlanePoint a = foot(dimension.from);
    const PlanePoint b = foot(dimension.to);
    for (const auto &[from, to] : {std::pair{dimension.from, a}, std::pair{dimension.to, b}}) {
        const double dx = to.x - from.x;
        const double dy = to.y - from.y;
        const double length = std::hypot(dx, dy);
        // Away from the definition point, or up and to the right from a point on the line.
        const PlanePoint out = length > 0           ? PlanePoint{dx / length, dy / length}
                               : dimension.vertical ? PlanePoint{1, 0}
                                                    : PlanePoint{0, 1};
        drawing.lines.push_back({from, plus(to, out, ExtensionBeyond)});
    }
    drawing.lines.push_back({a, b});
    const double length = dimension.length();
    const PlanePoint along = dimension.vertical ? PlanePoint{0, b.y > a.y ? 1.0 : -1.0}
                                                : PlanePoint{b.x > a.x ? 1.0 : -1.0, 0};
    drawing.arrows.push_back(arrowhead(b, along));
    drawing.arrows.push_back(arrowhead(a, {-along.x, -along.y}));
    const PlanePoint middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
    // Above a horizontal line; left of a vertical one, read from below (ГОСТ 2.307).
    drawing.textAt = dimension.vertical ? PlanePoint{middle.x - TextGap, middle.y}
                                        : PlanePoint{middle.x, middle.y + TextGap};
    drawing.textAngleDegrees = dimension.vertical ? 90 : 0;
    drawing.text = millimetres(length);
    return drawing;
}

Extents extentsOf(const CamProfile::Drawing &drawing,
                  const std::vector<DimensionDrawing> &dimensions)
{
    Extents extents{drawing.lowerLeft, drawing.upperRight};
    const auto include = [&extents](const PlanePoint &p) {
        extents.lowerLeft = {std::min(extents.lowerLeft.x, p.x),
                             std::min(extents.lowerLeft.y, p.y)};
        extents.upperRight = {std::max(extents.upperRight.x, p.x),
                              std::max(extents.upperRight.y, p.y)};
    };
    for (const DimensionDrawing &dimension : dimensions) {
        for (const CamProfile::Segment &segment : dimension.lines) {
            include(segment.from);
            include(segment.to);
        }
        for (const std::array<PlanePoint, 3> &arrow : dimension.arrows)
            for (const PlanePoint &corner : arrow)
                include(corner);
        // The text's rectangle from its baseline up, turned with it; digits are wider than the
        // caption's average letter, each given the letters' height.
        const double angle = dimension.textAngleDegrees * std::numbers::pi / 180;
        const PlanePoint along{std::cos(angle), std::sin(angle)};
        const PlanePoint up{-along.y, along.x};
        const double half = DimensionTextHeight * double(dimension.text.size()) / 2;
        for (const double a : {-half, half})
            for (const double b : {-0.3 * DimensionTextHeight, DimensionTextHeight})
                include(plus(plus(dimension.textAt, along, a), up, b));
    }
    return extents;
}

std::vector<DimensionDrawing> dimensionsOf(const CamProfile::Drawing &drawing)
{
    std::vector<DimensionDrawing> dimensions{drawingOf(drawing.radiusDimension)};
    if (drawing.hasOffsetDimension)
        dimensions.push_back(drawingOf(drawing.offsetDimension));
    if (drawing.strokeDimension.length() > 0)
        dimensions.push_back(drawingOf(drawing.strokeDimension));
    return dimensions;
}

} // namespace CamDrawing
