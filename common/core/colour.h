#pragma once

#include <QColor>
#include <QPalette>
#include <QRgb>

#include <cstdint>

// A colour as the programs name it: a 32-bit code laid out &H00BBGGRR, or one of the system
// colours (&H800000xx), which are resolved from the Qt palette only when something is drawn.
class Colour
{
public:
    constexpr Colour() = default;
    static constexpr Colour fromCode(std::uint32_t code) { return Colour(code); }
    static constexpr Colour fromRgb(int red, int green, int blue)
    {
        return Colour(std::uint32_t(red & 0xFF) | std::uint32_t(green & 0xFF) << 8 |
                      std::uint32_t(blue & 0xFF) << 16);
    }
    // The code of a resolved pixel colour, as a read-back returns it.
    static Colour fromQRgb(QRgb rgb) { return fromRgb(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

    constexpr std::uint32_t code() const { return m_code; }
    constexpr bool isSystemColour() const { return (m_code & 0xFF000000u) == 0x80000000u; }

    // System colours take their value from the palette; plain codes ignore it.
    QRgb toQRgb(const QPalette &palette) const;
    QColor toQColor(const QPalette &palette) const { return QColor::fromRgb(toQRgb(palette)); }

    constexpr bool operator==(const Colour &) const = default;

private:
    constexpr explicit Colour(std::uint32_t code) : m_code(code) {}
    std::uint32_t m_code = 0;
};

namespace Colours {
inline constexpr Colour Black = Colour::fromCode(0x000000);
inline constexpr Colour Red = Colour::fromCode(0x0000FF);
inline constexpr Colour Green = Colour::fromCode(0x00FF00);
inline constexpr Colour DarkGreen = Colour::fromCode(0x008000);
inline constexpr Colour Blue = Colour::fromCode(0xFF0000);
inline constexpr Colour Cyan = Colour::fromCode(0xFFFF00);
inline constexpr Colour Magenta = Colour::fromCode(0xFF00FF);
inline constexpr Colour Yellow = Colour::fromCode(0x00FFFF);
inline constexpr Colour White = Colour::fromCode(0xFFFFFF);

inline constexpr Colour AppWorkspace = Colour::fromCode(0x8000000C);
inline constexpr Colour ButtonFace = Colour::fromCode(0x8000000F);
inline constexpr Colour ButtonText = Colour::fromCode(0x80000012);
} // namespace Colours
