#pragma once

#include <QPointF>
#include <QRect>
#include <QString>

// The programs' unit of length.
namespace Twip {

inline constexpr double PerInch = 1440;
inline constexpr double Millimetres = 25.4 / PerInch;

// The twip in inches and in millimetres, as a Russian document states it. The millimetres to six
// decimals: a length of a few thousand twips read off a drawing in millimetres converts back
// to the screen's twips within a tenth of a twip.
QString inMillimetresText();

} // namespace Twip

// Positions and sizes of the programs are given in twips, 1/1440 inch. At 96 dots per inch a
// logical pixel is 15 twips; on a screen with a device pixel ratio above 1 a raster pixel of a
// drawing surface is smaller. Every drawing operation and every pixel read goes through this map.
class TwipsMapper
{
public:
    static constexpr double TwipsPerLogicalPixel = 15.0;

    explicit TwipsMapper(double devicePixelRatio = 1.0)
        : m_pixelsPerTwip(devicePixelRatio / TwipsPerLogicalPixel)
    {}

    // Continuous pixel coordinate of a twip coordinate; pixel k covers [k, k + 1).
    double toPixelF(double twips) const { return twips * m_pixelsPerTwip; }
    // The pixel that holds the twip coordinate (clamped far outside any surface).
    int toPixel(double twips) const;
    // A length such as a radius, rounded to whole pixels.
    double lengthToPixels(double twips) const { return twips * m_pixelsPerTwip; }
    // Pixels needed to cover a length of twips completely.
    int coveringPixels(double twips) const;

private:
    double m_pixelsPerTwip;
};

// Widget geometry given in twips, in logical pixels (15 twips each), rounded to the nearest one.
int twipsToLogicalPixels(double twips);
QRect twipsRect(double left, double top, double width, double height);
