#pragma once

#include <QByteArray>

class CardPage;

// The card as an animated GIF that repeats forever: the whole card first,
// then only the areas of the animated pictures, each at the moment the
// window changes it, over whole cycles of every animation.
[[nodiscard]] QByteArray cardGif(CardPage &card);
