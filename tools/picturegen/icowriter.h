// Writes Windows icon files: several images, each in a palette of its own
// depth, with a 1-bit mask that leaves everything outside the shape
// transparent.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

struct IconImage
{
    QImage image;     // pixels whose alpha is below 128 are transparent
    int bitsPerPixel; // 1: black and white; 4: the standard 16-colour palette
};

// The image as the icon stores it: each opaque pixel in the nearest colour
// of its palette, the others transparent; Format_ARGB32.
QImage storedIconImage(const IconImage &icon);

// Throws std::invalid_argument for a depth other than 1 or 4, or an image
// that is empty or larger than 256 pixels either way.
QByteArray encodeIco(const QList<IconImage> &images);
