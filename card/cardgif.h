#pragma once

#include <QByteArray>

class CardPage;

enum class CardGifFrames {
    AsDrawn,     // each frame as the card draws it: the whole area of every picture that changes
    OnlyChanges, // each frame only the pixels that change, in the smallest rectangle that holds them
};

// The card as an animated GIF that repeats forever: the whole card first,
// then what the animated pictures change, each at the moment the window
// changes it, over whole cycles of every animation. Either way of framing
// shows the very same screens for the same delays.
[[nodiscard]] QByteArray cardGif(CardPage &card, CardGifFrames frames = CardGifFrames::OnlyChanges);
