/*
 * Turns the card page into an animated GIF. It collects the animated pictures' delays and builds
 * their shared timeline. It then draws the whole card, followed by each changed area at each
 * moment, by switching pictures to their frames on the live page. The frames are reduced to one
 * 256-colour palette and encoded as a looping GIF stream, optionally trimmed to the changed
 * pixels. Because drawing moves the pictures, every picture is put back on frame 0 at the end.
 */
#include "cardgif.h"

#include "animationtimeline.h"
#include "cardpage.h"
#include "framedifference.h"
#include "gifencoder.h"
#include "image.h"
#include "palette.h"

#include <cmath>

namespace {

constexpr int keepFrame = 1; // GIF disposal: the next frame draws over this one
constexpr int paletteSize = 256;

// GIF counts in hundredths of a second; rounding each moment rather than
// each delay keeps the frames on the window's time over the whole loop.
int hundredths(qint64 milliseconds)
{
    // Example: 1234 ms gives 123 hundredths and 1235 ms gives 124, since lround rounds halves away
    // from zero.
    return int(std::lround(double(milliseconds) / 10.0));
}

QRect changedArea(const AnimationMoment &moment, const QList<forms::Image *> &pictures)
{
    QRect area;
    for (const FrameChange &change : moment.changes) {
        // Switching the frame changes the page itself; the union of the pictures' geometries is
        // the area to redraw.
        pictures.at(change.picture)->showFrame(change.frame);
        area |= pictures.at(change.picture)->geometry();
    }
    return area;
}

DrawnFrame drawnFrame(const CardPage &card, const QRect &area, qint64 from, qint64 to)
{
    return {card.imageOf(area).convertToFormat(QImage::Format_ARGB32), area.topLeft(),
            hundredths(to) - hundredths(from), keepFrame};
}

QList<QList<int>> delaysOf(const QList<forms::Image *> &pictures)
{
    QList<QList<int>> delays;
    for (const forms::Image *picture : pictures)
        delays.append(picture->frames().delays);
    return delays;
}

// The card's frames as the window shows them, each area as it changes.
Drawing cardDrawing(CardPage &card)
{
    const QList<forms::Image *> pictures = card.animatedPictures();
    const AnimationTimeline timeline = animationTimeline(delaysOf(pictures));
    const QList<AnimationMoment> &moments = timeline.moments;
    Drawing drawing{card.size(), {}};
    // With no moments, the single full frame gets a delay of 0.
    const qint64 firstChange = moments.isEmpty() ? 0 : moments.first().at;
    drawing.frames.append(drawnFrame(card, QRect(QPoint(0, 0), card.size()), 0, firstChange));
    for (qsizetype i = 0; i < moments.size();) {
        const qint64 at = moments.at(i).at;
        QRect area;
        // Changes closer together than a GIF can tell apart share a frame.
        for (; i < moments.size() && hundredths(moments.at(i).at) == hundredths(at); ++i)
            area |= changedArea(moments.at(i), pictures);
        // The last frame lasts until the timeline's length, which closes the loop.
        const qint64 nextChange = i < moments.size() ? moments.at(i).at : timeline.length;
        drawing.frames.append(drawnFrame(card, area, at, nextChange));
    }
    for (forms::Image *picture : pictures)
        picture->showFrame(0);
    return drawing;
}

} // namespace

struct CardFrames
{
    Drawing drawing;
};

std::shared_ptr<const CardFrames> drawCardFrames(CardPage &card)
{
    // A shared pointer to const frames lets encodeCardFrames work from them without the page.
    return std::make_shared<const CardFrames>(CardFrames{cardDrawing(card)});
}

QByteArray cardGif(CardPage &card, CardGifFrames frames)
{
    return encodeCardFrames(*drawCardFrames(card), frames);
}

QByteArray encodeCardFrames(const CardFrames &cardFrames, CardGifFrames frames)
{
    const Drawing &drawing = cardFrames.drawing;
    // One palette serves every frame.
    const IndexedDrawing indexed = reduceToPalette(drawing, paletteSize, std::nullopt);
    // A loop count of 0 means, in GIF's looping extension, repeat forever.
    GifStream stream{.screenSize = drawing.size, .palette = indexed.palette, .loopCount = 0};
    for (qsizetype i = 0; i < drawing.frames.size(); ++i) {
        const DrawnFrame &drawn = drawing.frames.at(i);
        const GifGraphicControl control{drawn.delay, drawn.disposal, std::nullopt};
        // Indexed frames line up with the drawn frames by position.
        stream.frames.append({indexed.frames.at(i), drawn.offset, false, control});
    }
    return encodeGif(frames == CardGifFrames::OnlyChanges ? keepingOnlyChanges(std::move(stream)) : stream);
}
