// When the card's animated pictures change frame, for as long as it takes
// all of them to come back to their first frames together.
#pragma once

#include <QList>

struct FrameChange
{
    qsizetype picture; // position in the list of pictures given
    qsizetype frame;
};

struct AnimationMoment
{
    qint64 at; // milliseconds after the card appears
    QList<FrameChange> changes;
};

struct AnimationTimeline
{
    qint64 length = 0;              // a whole number of cycles of every picture
    QList<AnimationMoment> moments; // after the start, before the end, in order
};

// Each picture holds frame i for delays[i] milliseconds, in a loop, as the
// window plays it. A picture whose frames take no time at all stays still.
[[nodiscard]] AnimationTimeline animationTimeline(const QList<QList<int>> &delaysOfPictures);
