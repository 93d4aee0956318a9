/*
 * Picks at most maxColours palette colours by splitting counted colours into boxes. Each box works
 * out in advance its single best cut along red, green or blue, and the loop cuts whichever box's
 * cut removes the most pixel-weighted squared error, until the palette is full or nothing can be
 * cut. Boxes are ranges of the one vector taken by value, reordered in place, and never share
 * entries; each box gives its pixel-weighted mean.
 */
#include "colourquantizer.h"

#include <algorithm>
#include <cmath>

namespace {

int channel(QRgb colour, int axis)
{
    switch (axis) {
    case 0:
        return qRed(colour);
    case 1:
        return qGreen(colour);
    default:
        return qBlue(colour);
    }
}

// Pixel-weighted sums over a set of colours, enough to know its mean and its
// squared error about the mean.
struct Moments
{
    double pixels = 0;
    double sum[3] = {0, 0, 0};
    double squares = 0;

    void add(const ColourCount &entry)
    {
        pixels += double(entry.pixels);
        for (int axis = 0; axis < 3; ++axis) {
            const double value = channel(entry.colour, axis);
            sum[axis] += double(entry.pixels) * value;
            squares += double(entry.pixels) * value * value;
        }
    }

    Moments operator-(const Moments &other) const
    {
        Moments difference;
        difference.pixels = pixels - other.pixels;
        for (int axis = 0; axis < 3; ++axis)
            difference.sum[axis] = sum[axis] - other.sum[axis];
        difference.squares = squares - other.squares;
        return difference;
    }

    double squaredError() const
    {
        if (pixels <= 0)
            return 0;
        // This is the weighted sum of squares less the squared sum over the pixel count: one pixel
        // of red 0 and one of red 10, green and blue 0, gives 100 − 10²/2 = 50.
        return squares - (sum[0] * sum[0] + sum[1] * sum[1] + sum[2] * sum[2]) / pixels;
    }

    QRgb mean() const
    {
        const auto average = [this](int axis) { return int(std::lround(sum[axis] / pixels)); };
        return qRgb(average(0), average(1), average(2));
    }
};

using Entries = std::vector<ColourCount>;

// A range of the entries, with the cut that would help it most.
struct Box
{
    Entries::iterator begin;
    Entries::iterator end;
    Moments moments;
    int cutAxis = 0;
    qsizetype cutOffset = 0; // entries on the first side; 0 when the box cannot be cut
    double gain = 0;         // squared error the cut removes
};

void sortAlong(Box &box, int axis)
{
    std::sort(box.begin, box.end, [axis](const ColourCount &a, const ColourCount &b) {
        const int first = channel(a.colour, axis);
        const int second = channel(b.colour, axis);
        // Equal channel values are ordered by the whole colour, so that how std::sort leaves ties
        // does not change which cut is found.
        return first != second ? first < second : a.colour < b.colour;
    });
}

Box makeBox(Entries::iterator begin, Entries::iterator end)
{
    Box box{begin, end, {}};
    for (auto entry = begin; entry != end; ++entry)
        box.moments.add(*entry);
    const double error = box.moments.squaredError();
    for (int axis = 0; axis < 3; ++axis) {
        sortAlong(box, axis);
        Moments first;
        // first grows by one entry per step, so every cut position along the sorted order is tried
        // in one pass; stopping before the last entry keeps both sides non-empty, and a one-entry
        // box never enters the loop.
        for (auto entry = begin; entry + 1 != end; ++entry) {
            first.add(*entry);
            const double gain = error - first.squaredError() - (box.moments - first).squaredError();
            // Only a positive gain is taken, so cutOffset stays 0, and the box whole, when no cut
            // removes any error.
            if (gain > box.gain) {
                box.gain = gain;
                box.cutAxis = axis;
                box.cutOffset = entry + 1 - begin;
            }
        }
    }
    return box;
}

} // namespace

QList<QRgb> quantizeColours(Entries colours, int maxColours)
{
    if (colours.empty())
        return {};
    QList<Box> boxes{makeBox(colours.begin(), colours.end())};
    while (boxes.size() < maxColours) {
        const auto best =
            std::max_element(boxes.begin(), boxes.end(), [](const Box &a, const Box &b) { return a.gain < b.gain; });
        // cutOffset is 0 only while gain is 0, so when even the largest gain is 0 no box can be
        // cut.
        if (best->cutOffset == 0)
            break;
        // makeBox left the range sorted along blue, the last axis it tried, so it must be sorted
        // again along the chosen axis before cutOffset picks out the right entries.
        sortAlong(*best, best->cutAxis);
        const auto cut = best->begin + best->cutOffset;
        const auto end = best->end;
        *best = makeBox(best->begin, cut);
        boxes.append(makeBox(cut, end));
    }

    QList<QRgb> result;
    for (const Box &box : boxes)
        result.append(box.moments.mean());
    return result;
}
