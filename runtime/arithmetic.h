// The numeric types and conversions the handlers rely on: 16-bit Integer,
// 32-bit Long, and arithmetic that raises "Overflow" instead of wrapping round.
#pragma once

#include <QString>

#include <cstdint>

namespace forms {

using Integer = std::int16_t;
using Long = std::int32_t;

inline const QString OverflowStatus = QStringLiteral("Overflow");

// Nearest whole number, a half going to the even neighbour.
[[nodiscard]] Integer toInteger(double value);
[[nodiscard]] Long toLong(double value);

[[nodiscard]] Integer add(Integer a, Integer b);
[[nodiscard]] Integer subtract(Integer a, Integer b);
[[nodiscard]] Long add(Long a, Long b);
[[nodiscard]] Long subtract(Long a, Long b);

// Single-precision subtraction that raises on an invalid or infinite result.
[[nodiscard]] float subtract(float a, float b);

} // namespace forms
