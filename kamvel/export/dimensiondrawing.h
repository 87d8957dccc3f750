#pragma once

#include "camprofile.h"

#include <QString>

#include <array>
#include <vector>

// How the drawing's dimensions are drawn, in its millimetres: the lines, the filled arrowheads
// and the text of each, as ГОСТ 2.307 places them. The SVG draws them so; the DXF keeps them as
// the geometry block of its DIMENSION entities, which a CAD program shows until it draws the
// dimension anew from its definition points.
namespace CamDrawing {

// The dimensions' letters are the caption's; the arrows as long as the letters are high, the
// extension lines 2 mm beyond the dimension line, the text 0,8 mm above it.
inline constexpr double DimensionTextHeight = CamProfile::CaptionTextHeight;
inline constexpr double ArrowLength = DimensionTextHeight;
inline constexpr double ExtensionBeyond = 2.0;
inline constexpr double TextGap = 0.8;

struct DimensionDrawing
{
    std::vector<CamProfile::Segment> lines;
    std::vector<std::array<PlanePoint, 3>> arrows;
    // The middle of the text's baseline and the text's angle, counter-clockwise from x.
    PlanePoint textAt{};
    double textAngleDegrees = 0;
    QString text;
};

DimensionDrawing drawingOf(const CamProfile::RadialDimension &dimension);
DimensionDrawing drawingOf(const CamProfile::LinearDimension &dimension);

// The rectangle that holds the drawing with its dimensions, their letters included.
struct Extents
{
    PlanePoint lowerLeft;
    PlanePoint upperRight;
};
Extents extentsOf(const CamProfile::Drawing &drawing,
                  const std::vector<DimensionDrawing> &dimensions);

// The drawing's dimensions that are drawn: r0, then e where the axis is offset, then h where the
// follower moves.
std::vector<DimensionDrawing> dimensionsOf(const CamProfile::Drawing &drawing);

} // namespace CamDrawing
