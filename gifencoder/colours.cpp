/*
 * Finds the palette position closest to a colour by squared RGB distance, ignoring alpha.
 */
#include "colours.h"

#include <limits>

namespace {

int squaredDistance(QRgb a, QRgb b)
{
    const int red = qRed(a) - qRed(b);
    const int green = qGreen(a) - qGreen(b);
    const int blue = qBlue(a) - qBlue(b);
    return red * red + green * green + blue * blue;
}

} // namespace

int nearestColour(QRgb colour, const QList<QRgb> &colours)
{
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int position = 0; position < colours.size(); ++position) {
        const int distance = squaredDistance(colour, colours.at(position));
        // Strict less-than keeps the earliest of equally close entries; an empty list gives 0.
        if (distance < bestDistance) {
            best = position;
            bestDistance = distance;
        }
    }
    return best;
}
