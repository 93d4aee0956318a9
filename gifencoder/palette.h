// Reduces a drawing to one palette shared by all its frames, as a GIF with
// a single global colour table needs it.
#pragma once

#include "drawnframes.h"

#include <QImage>
#include <QList>
#include <QRgb>

#include <optional>

struct IndexedDrawing
{
    // paletteSize entries: the transparent one is qRgba(0, 0, 0, 0), unused
    // ones are opaque black.
    QList<QRgb> palette;
    // One per drawn frame, Format_Indexed8 with the palette as colour table,
    // so that converting a frame shows it as it will be stored.
    QList<QImage> frames;
};

// Pixels whose alpha is below 128 take transparentIndex; every other pixel
// takes the nearest of at most paletteSize opaque colours (one fewer when
// there is a transparent index), which are exactly the drawing's own colours
// when it has no more than that. The same drawing always gives the same result.
// Throws std::invalid_argument when the palette size is not 2 to 256, the
// transparent index lies outside the palette, or the drawing has transparent
// pixels but no transparent index.
IndexedDrawing reduceToPalette(const Drawing &drawing, int paletteSize, std::optional<int> transparentIndex);
