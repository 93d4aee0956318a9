#pragma once

#include <QList>
#include <QRgb>

// Drawn pixels fainter than half are left out of the stored pictures.
inline bool isTransparent(QRgb pixel)
{
    return qAlpha(pixel) < 128;
}

// The position of the colour closest to the given one; the first of equals.
int nearestColour(QRgb colour, const QList<QRgb> &colours);
