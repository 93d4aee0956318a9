/*
 * Converts numbers and does arithmetic with checks, raising a RuntimeError with OverflowStatus
 * instead of wrapping round. A double is rounded first and then checked against the target's
 * range. Integer sums and differences are computed in 64 bits, so the exact result can be checked
 * before it is narrowed.
 */
#include "arithmetic.h"

#include "runtimeerror.h"

#include <cmath>
#include <limits>

namespace forms {

template <typename Whole> static Whole roundedToRange(double value, const char *operation)
{
    const double rounded = std::nearbyint(value); // default rounding mode: halves to even
    // The negated test also rejects NaN, because every comparison with NaN is false. For example,
    // 32767.5 rounds to the even 32768, which is past Integer's maximum, so it raises Overflow.
    if (!(rounded >= std::numeric_limits<Whole>::min() && rounded <= std::numeric_limits<Whole>::max()))
        throw RuntimeError(OverflowStatus, QString::fromLatin1(operation));
    return static_cast<Whole>(rounded);
}

template <typename Whole> static Whole checkedResult(std::int64_t result, const char *operation)
{
    if (result < std::numeric_limits<Whole>::min() || result > std::numeric_limits<Whole>::max())
        throw RuntimeError(OverflowStatus, QString::fromLatin1(operation));
    return static_cast<Whole>(result);
}

Integer toInteger(double value)
{
    return roundedToRange<Integer>(value, "conversion to Integer");
}

Long toLong(double value)
{
    return roundedToRange<Long>(value, "conversion to Long");
}

Integer add(Integer a, Integer b)
{
    // Two 16-bit values cannot overflow 64 bits. For example, 32767 + 1 gives 32768, which is past
    // the range and raises Overflow.
    return checkedResult<Integer>(std::int64_t(a) + b, "Integer addition");
}

Integer subtract(Integer a, Integer b)
{
    return checkedResult<Integer>(std::int64_t(a) - b, "Integer subtraction");
}

Long add(Long a, Long b)
{
    // Two 32-bit values also add exactly in 64 bits, so the range check sees the true sum.
    return checkedResult<Long>(std::int64_t(a) + b, "Long addition");
}

Long subtract(Long a, Long b)
{
    return checkedResult<Long>(std::int64_t(a) - b, "Long subtraction");
}

float subtract(float a, float b)
{
    const float result = a - b;
    // NaN comes from, for example, infinity minus infinity, and it is reported as an invalid call,
    // not an overflow.
    if (std::isnan(result))
        throw RuntimeError(QStringLiteral("Invalid procedure call"), QStringLiteral("floating-point subtraction"));
    // This catches a difference too large for float, and also an infinite operand.
    if (std::isinf(result))
        throw RuntimeError(OverflowStatus, QStringLiteral("floating-point subtraction"));
    return result;
}

} // namespace forms
