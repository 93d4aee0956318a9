/*
 * Maps every frame of a drawing onto one shared palette. The opaque colours of all frames are
 * counted once and handed to the quantizer, which fills the slots left beside an optional
 * transparent index. Each counted colour is then mapped to the palette index of its nearest chosen
 * colour. Frames are converted last, pixel by pixel, through that colour-to-index table.
 */
#include "palette.h"

#include "colourquantizer.h"
#include "colours.h"

#include <QHash>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

QRgb opaque(QRgb pixel)
{
    // Forces alpha to full, so colours that differ only in alpha are counted and looked up as one.
    return pixel | 0xff000000;
}

QImage argbImage(const DrawnFrame &frame)
{
    // ARGB32 gives every frame the same 32-bit pixel layout, whatever format it was drawn in,
    // which the scan-line casts below rely on.
    return frame.image.convertToFormat(QImage::Format_ARGB32);
}

// Counted in a hash, each run of one colour at once, then ordered, so that
// the colours reach the quantizer the same way every time.
std::vector<ColourCount> countOpaqueColours(const Drawing &drawing, bool *hasTransparentPixels)
{
    QHash<QRgb, qint64> counts;
    *hasTransparentPixels = false;
    for (const DrawnFrame &frame : drawing.frames) {
        const QImage image = argbImage(frame);
        const int width = image.width();
        const int height = image.height();
        for (int y = 0; y < height; ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < width;) {
                const QRgb pixel = row[x];
                int end = x + 1;
                // A whole run costs one hash update: 100 pixels of one colour add 100 at once.
                while (end < width && row[end] == pixel)
                    ++end;
                if (isTransparent(pixel))
                    *hasTransparentPixels = true;
                else
                    counts[opaque(pixel)] += end - x;
                x = end;
            }
        }
    }
    std::vector<ColourCount> ordered;
    ordered.reserve(std::size_t(counts.size()));
    for (auto entry = counts.cbegin(); entry != counts.cend(); ++entry)
        ordered.push_back({entry.key(), entry.value()});
    std::sort(ordered.begin(), ordered.end(),
              [](const ColourCount &a, const ColourCount &b) { return a.colour < b.colour; });
    return ordered;
}

// The opaque colours fill the palette in order, around the transparent index.
int paletteIndex(int opaquePosition, std::optional<int> transparentIndex)
{
    // With transparent index 2 in a palette of 4, opaque positions 0, 1 and 2 land on indices 0, 1
    // and 3.
    return transparentIndex && opaquePosition >= *transparentIndex ? opaquePosition + 1 : opaquePosition;
}

QList<QRgb> assemblePalette(const QList<QRgb> &opaqueColours, int paletteSize, std::optional<int> transparentIndex)
{
    QList<QRgb> palette(paletteSize, qRgb(0, 0, 0));
    for (int position = 0; position < opaqueColours.size(); ++position)
        palette[paletteIndex(position, transparentIndex)] = opaqueColours.at(position);
    if (transparentIndex)
        palette[*transparentIndex] = qRgba(0, 0, 0, 0);
    return palette;
}

QImage indexedFrame(const DrawnFrame &frame, const QList<QRgb> &palette, const QHash<QRgb, int> &indexOf,
                    std::optional<int> transparentIndex)
{
    const QImage image = argbImage(frame);
    const int width = image.width();
    const int height = image.height();
    QImage indexed(image.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    QRgb last = 0;
    uchar lastIndex = 0;
    // The looked-up index carries across pixels and rows, so a run costs one lookup. known is
    // needed because 0 is itself a possible pixel, and a first pixel of 0 would otherwise reuse
    // index 0 without a lookup.
    bool known = false;
    for (int y = 0; y < height; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = row[x];
            if (!known || pixel != last) {
                last = pixel;
                // A transparent pixel here means reduceToPalette already required a transparent
                // index. Each opaque colour was counted, so indexOf holds it. The index fits a
                // uchar because the palette has at most 256 entries.
                lastIndex = uchar(isTransparent(pixel) ? *transparentIndex : indexOf.value(opaque(pixel)));
                known = true;
            }
            out[x] = lastIndex;
        }
    }
    return indexed;
}

} // namespace

IndexedDrawing reduceToPalette(const Drawing &drawing, int paletteSize, std::optional<int> transparentIndex)
{
    if (paletteSize < 2 || paletteSize > 256)
        throw std::invalid_argument("the palette size must be 2 to 256");
    if (transparentIndex && (*transparentIndex < 0 || *transparentIndex >= paletteSize))
        throw std::invalid_argument("the transparent index lies outside the palette");

    bool hasTransparentPixels = false;
    std::vector<ColourCount> colours = countOpaqueColours(drawing, &hasTransparentPixels);
    if (hasTransparentPixels && !transparentIndex)
        throw std::invalid_argument("the drawing has transparent pixels but no transparent index was given");

    QHash<QRgb, int> indexOf;
    indexOf.reserve(qsizetype(colours.size()));
    // A palette of 256 with a transparent index leaves 255 slots for colours.
    const int opaqueSlots = paletteSize - (transparentIndex ? 1 : 0);
    // This is a copy, because colours is moved into the quantizer while every counted colour still
    // needs its index afterwards.
    const std::vector<ColourCount> counts = colours;
    const QList<QRgb> opaqueColours = quantizeColours(std::move(colours), opaqueSlots);
    const QList<QRgb> palette = assemblePalette(opaqueColours, paletteSize, transparentIndex);
    // nearestColour's result is a position among the opaque colours, shifted past the transparent
    // index like the palette itself.
    for (const ColourCount &entry : counts)
        indexOf.insert(entry.colour, paletteIndex(nearestColour(entry.colour, opaqueColours), transparentIndex));

    IndexedDrawing result{palette, {}};
    for (const DrawnFrame &frame : drawing.frames)
        result.frames.append(indexedFrame(frame, palette, indexOf, transparentIndex));
    return result;
}
