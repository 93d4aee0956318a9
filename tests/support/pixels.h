// Questions a test or the benchmark asks of a grabbed image.
#pragma once

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace pixels {

// How many pixels of the area have exactly this colour.
inline int count(const QImage &image, const QRect &area, QRgb colour)
{
    int found = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            found += (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
    return found;
}

// Whether every pixel of the area, except those of the spared rectangle, has this colour.
inline bool only(const QImage &image, const QRect &area, QRgb colour, const QRect &spared = {})
{
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (!spared.contains(x, y) && (image.pixel(x, y) & 0xffffff) != (colour & 0xffffff))
                return false;
    return true;
}

// How far apart the colours of two images of the same size are, as distances
// in RGB space pixel by pixel.
struct ColourError
{
    double mean = 0;
    double largest = 0;
};

inline ColourError colourError(const QImage &a, const QImage &b)
{
    double total = 0;
    double largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const double error = std::hypot(qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q));
            total += error;
            largest = std::max(largest, error);
        }
    }
    return {total / (double(a.width()) * a.height()), largest};
}

} // namespace pixels
