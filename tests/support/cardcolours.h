// The colours the card shows, as a grabbed image holds them.
#pragma once

#include <QRgb>

namespace cardcolours {

constexpr QRgb LightGrey = qRgb(224, 224, 224);
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Orange = qRgb(255, 128, 0);
constexpr QRgb Magenta = qRgb(255, 0, 255);
constexpr QRgb LightGreen = qRgb(128, 255, 128);
constexpr QRgb LightYellow = qRgb(255, 255, 128);
constexpr QRgb Cyan = qRgb(0, 255, 255);

} // namespace cardcolours
