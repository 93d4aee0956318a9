/*
 * Builds the schedule of frame changes for a set of looping animated pictures. The length is the
 * least common multiple of every picture's cycle, capped at 60 seconds. Each picture is then
 * stepped through its delays, and every change before the length is grouped by moment. The result
 * lists moments in rising time, with the changes at each moment in picture order.
 */
#include "animationtimeline.h"

#include <algorithm>
#include <map>
#include <numeric>

// Pictures whose cycles share no common length within this stop here.
constexpr qint64 longestTimeline = 60'000;

static qint64 cycleOf(const QList<int> &delays)
{
    return std::accumulate(delays.cbegin(), delays.cend(), qint64(0));
}

static qint64 commonLength(const QList<QList<int>> &delaysOfPictures)
{
    qint64 length = 0;
    for (const QList<int> &delays : delaysOfPictures) {
        if (const qint64 cycle = cycleOf(delays); cycle > 0)
            length = std::min(length ? std::lcm(length, cycle) : cycle, longestTimeline);
    }
    return length;
}

AnimationTimeline animationTimeline(const QList<QList<int>> &delaysOfPictures)
{
    AnimationTimeline timeline{commonLength(delaysOfPictures), {}};
    // moment -> picture -> the frame it shows from then on
    std::map<qint64, std::map<qsizetype, qsizetype>> changesAt;
    for (qsizetype picture = 0; picture < delaysOfPictures.size(); ++picture) {
        const QList<int> &delays = delaysOfPictures.at(picture);
        // A picture with zero total delay is skipped; its time would never advance and the loop
        // below would not end.
        if (cycleOf(delays) == 0)
            continue;
        qint64 at = 0;
        for (qsizetype frame = 0; at < timeline.length; frame = (frame + 1) % delays.size()) {
            at += delays.at(frame);
            // A change at the length itself is left out, since the timeline ends there. Example:
            // delays {100, 200} with length 300 give one change, at 100, to frame 1.
            if (at < timeline.length)
                changesAt[at][picture] = (frame + 1) % delays.size();
        }
    }
    for (const auto &[at, frames] : changesAt) {
        AnimationMoment moment{at, {}};
        for (const auto &[picture, frame] : frames)
            moment.changes.append({picture, frame});
        timeline.moments.append(moment);
    }
    return timeline;
}
