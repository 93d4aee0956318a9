// An order of the palette that lets frames of few colours be written with
// short codes: a frame's LZW codes start one bit wider than its largest index
// needs, so the colours that small frames need come first.
#pragma once

#include <QList>

#include <bitset>

struct ColourNeed
{
    std::bitset<256> colours; // the palette indices a frame writes
    int spare = 0;            // indices it needs besides, of no matter which colour (a transparent one)
    qint64 weight = 0;        // what short codes save in it, such as its pixel count
};

// The palette's indices, paletteSize of them, in their new order: the index
// that comes first, then the next. Built from the end: the index whose frames
// weigh least goes last; a frame weighs on its colours while the index being
// placed would need a longer code than the frame's own count of colours
// needs, and no longer once one of its colours is placed. Of equal weights,
// the earlier index stays earlier.
QList<int> paletteOrder(const QList<ColourNeed> &needs, int paletteSize);
