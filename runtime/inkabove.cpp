#include "inkabove.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace forms {

int inkAboveLine(const QString &text, const QFont &font, double lineAscent)
{
    // Letters stand on the whole pixel nearest to the baseline.
    const double inkTop = -QFontMetricsF(font).tightBoundingRect(text).top();
    return std::max(0, int(std::ceil(inkTop - std::round(lineAscent))));
}

} // namespace forms
