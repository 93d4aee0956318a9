#pragma once

#include <QColor>

#include <cstdint>

namespace forms {

using Colour = std::uint32_t; // &H00BBGGRR&: red in the low byte

[[nodiscard]] constexpr Colour RGB(int red, int green, int blue)
{
    return Colour(red) + 256u * Colour(green) + 65536u * Colour(blue);
}

[[nodiscard]] inline QColor toQColor(Colour colour)
{
    return QColor(int(colour & 0xff), int((colour >> 8) & 0xff), int((colour >> 16) & 0xff));
}

} // namespace forms
