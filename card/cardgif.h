#pragma once

#include <QByteArray>

#include <memory>

class CardPage;
struct CardFrames;

enum class CardGifFrames {
    AsDrawn,     // each frame as the card draws it: the whole area of every picture that changes
    OnlyChanges, // each frame only the pixels that change, in the smallest rectangle that holds them
};

// The card as an animated GIF that repeats forever: the whole card first,
// then what the animated pictures change, each at the moment the window
// changes it, over whole cycles of every animation. Either way of framing
// shows the very same screens for the same delays.
[[nodiscard]] QByteArray cardGif(CardPage &card, CardGifFrames frames = CardGifFrames::OnlyChanges);

// The same in two steps: drawing the frames needs the card page, on the
// window's thread; encoding them needs nothing else, on any thread.
[[nodiscard]] std::shared_ptr<const CardFrames> drawCardFrames(CardPage &card);
[[nodiscard]] QByteArray encodeCardFrames(const CardFrames &frames, CardGifFrames framing = CardGifFrames::OnlyChanges);
