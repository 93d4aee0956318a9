#pragma once

#include <QList>
#include <QRgb>

#include <vector>

struct ColourCount
{
    QRgb colour; // opaque
    qint64 pixels;
};

// Chooses at most maxColours opaque colours that stand for the given ones
// with little error: the colour space is cut, box by box, where a cut
// removes the most squared error, and each box gives its weighted mean.
// With no more colours than maxColours, every box ends as one colour, so the
// result is exactly the given colours.
QList<QRgb> quantizeColours(std::vector<ColourCount> colours, int maxColours);
