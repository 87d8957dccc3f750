/*
 * Turns twips into whole pixels: positions round down, covering lengths round up, and widget
 * geometry goes to the nearest pixel.
 */
#include "twipsmapper.h"

#include "numbers.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double PixelClamp = 1.0e9;
}

int TwipsMapper::toPixel(double twips) const
{
    const double pixel = std::floor(toPixelF(twips));
    if (std::isnan(pixel))
        return 0;
    return int(std::clamp(pixel, -PixelClamp, PixelClamp));
}

int TwipsMapper::coveringPixels(double twips) const
{
    // The 1e-9 absorbs rounding noise: 150 twips at ratio 1 need 10 pixels, not 11.
    return int(std::ceil(toPixelF(twips) - 1e-9));
}

int twipsToLogicalPixels(double twips)
{
    return int(std::lround(twips / TwipsMapper::TwipsPerLogicalPixel));
}

QRect twipsRect(double left, double top, double width, double height)
{
    const int x = twipsToLogicalPixels(left);
    const int y = twipsToLogicalPixels(top);
    // Rounding the edges, not the sizes, lets rectangles that share an edge in twips share it in
    // pixels.
    return QRect(x, y, twipsToLogicalPixels(left + width) - x,
                 twipsToLogicalPixels(top + height) - y);
}

QString Twip::inMillimetresText()
{
    return QStringLiteral("1 твип = 1/%1 дюйма ≈ %2 мм")
        .arg(PerInch)
        .arg(DocumentNumber::fixed(Millimetres, 6));
}
