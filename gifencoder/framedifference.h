// Frames that each draw a whole area over the screen, turned into frames
// that carry only the pixels that change, as an animated GIF is best stored.
#pragma once

#include "gifencoder.h"

// The same screens, frame by frame, with the same delays: every frame after
// the first keeps only the smallest rectangle that holds the pixels it
// changes, and writes the pixels it leaves as they are in a transparent
// index (one that no pixel of the stream uses, or else one that none of the
// frame's changed pixels uses) wherever that compresses better, or leaves
// transparency out where that is smaller. A frame that changes nothing
// becomes one transparent pixel that keeps its delay. The first frame stays
// as it is.
// Throws std::invalid_argument when a frame is disposed of otherwise than by
// keeping it (disposal 0 or 1), or a frame after the first has a transparent
// index of its own.
GifStream keepingOnlyChanges(GifStream stream);
