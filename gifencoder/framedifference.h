// Frames that each draw a whole area over the screen, turned into frames
// that carry only the pixels that change, as an animated GIF is best stored.
#pragma once

#include "gifencoder.h"

// The same screens, frame by frame, with the same delays: every frame after
// the first keeps only the smallest rectangle that holds the pixels it
// changes, and writes the pixels there that it leaves as they are in a
// transparent index, one that none of the frame's changed pixels uses,
// wherever that compresses better, or leaves transparency out where that is
// smaller. A frame that changes nothing becomes one pixel, at the top left of
// its area, that shows what is there already, and keeps its delay. The
// palette is put in an order that lets frames of few colours take short
// codes, each frame with the smallest code size its indices allow; the first
// frame otherwise stays as it is.
// Throws std::invalid_argument when a frame is disposed of otherwise than by
// keeping it (disposal 0 or 1), or a frame after the first has a transparent
// index of its own.
GifStream keepingOnlyChanges(GifStream stream);
