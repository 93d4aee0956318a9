// Questions a test asks of a grabbed image.
#pragma once

#include <QImage>
#include <QRect>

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

} // namespace pixels
