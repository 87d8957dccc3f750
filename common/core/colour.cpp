/*
 * Resolves a Colour to a pixel value, through a palette role for system colours and by unpacking
 * bytes for plain codes.
 */
#include "colour.h"

namespace {

QPalette::ColorRole roleOfSystemColour(std::uint32_t index)
{
    switch (index) {
    case 0x0C: // application workspace
        return QPalette::Dark;
    case 0x0F: // button face
        return QPalette::Button;
    case 0x12: // button text
        return QPalette::ButtonText;
    case 0x05: // window background
        return QPalette::Base;
    case 0x08: // window text
        return QPalette::Text;
    default:
        return QPalette::Window;
    }
}

} // namespace

QRgb Colour::toQRgb(const QPalette &palette) const
{
    // Only the low byte picks the role: 0x8000000F gives 0x0F, the button face.
    if (isSystemColour())
        return palette.color(QPalette::Active, roleOfSystemColour(m_code & 0xFFu)).rgb();
    // Red is the lowest byte: 0xFF8000 gives red 0, green 128, blue 255.
    return qRgb(int(m_code & 0xFF), int((m_code >> 8) & 0xFF), int((m_code >> 16) & 0xFF));
}
