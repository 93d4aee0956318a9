#include "paletteorder.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace {

// The LZW code size that an index needs, as GIF allows it.
int codeSizeFor(int largestIndex)
{
    return std::max(2, int(std::bit_width(unsigned(largestIndex))));
}

} // namespace

QList<int> paletteOrder(const QList<ColourNeed> &needs, int paletteSize)
{
    const auto frames = std::size_t(needs.size());
    const auto colours = std::size_t(paletteSize);
    // The code size a frame needs at least, however the palette is ordered.
    std::vector<int> leastCodeSize(frames);
    for (std::size_t f = 0; f < frames; ++f)
        leastCodeSize[f] =
            codeSizeFor(std::max(0, int(needs.at(qsizetype(f)).colours.count()) + needs.at(qsizetype(f)).spare - 1));

    std::vector<bool> placed(colours, false);
    std::vector<bool> open(frames, true); // the frame's largest index is still to come
    std::vector<qint64> weightOf(colours, 0);
    int weighedFor = -1; // the code size the weights are for
    QList<int> order(paletteSize);
    for (int position = paletteSize - 1; position >= 0; --position) {
        // A frame weighs on its colours while the index placed now would
        // need a longer code than the frame needs at least.
        const int codeSize = codeSizeFor(position);
        if (codeSize != weighedFor) {
            std::fill(weightOf.begin(), weightOf.end(), 0);
            for (std::size_t f = 0; f < frames; ++f)
                if (open[f] && leastCodeSize[f] < codeSize)
                    for (std::size_t c = 0; c < colours; ++c)
                        if (needs.at(qsizetype(f)).colours.test(c))
                            weightOf[c] += needs.at(qsizetype(f)).weight;
            weighedFor = codeSize;
        }

        std::size_t lightest = colours;
        for (std::size_t c = colours; c-- > 0;)
            if (!placed[c] && (lightest == colours || weightOf[c] < weightOf[lightest]))
                lightest = c;
        placed[lightest] = true;
        order[position] = int(lightest);

        for (std::size_t f = 0; f < frames; ++f) {
            const ColourNeed &need = needs.at(qsizetype(f));
            if (!open[f] || !need.colours.test(lightest))
                continue;
            open[f] = false;
            if (leastCodeSize[f] < codeSize)
                for (std::size_t c = 0; c < colours; ++c)
                    if (need.colours.test(c))
                        weightOf[c] -= need.weight;
        }
    }
    return order;
}
