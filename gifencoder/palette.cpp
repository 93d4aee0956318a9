#include "palette.h"

#include "colourquantizer.h"
#include "colours.h"

#include <QHash>

#include <map>
#include <stdexcept>

namespace {

QRgb opaque(QRgb pixel)
{
    return pixel | 0xff000000;
}

QImage argbImage(const DrawnFrame &frame)
{
    return frame.image.convertToFormat(QImage::Format_ARGB32);
}

// Ordered, so that the colours reach the quantizer the same way every time.
std::map<QRgb, qint64> countOpaqueColours(const Drawing &drawing, bool *hasTransparentPixels)
{
    std::map<QRgb, qint64> counts;
    *hasTransparentPixels = false;
    for (const DrawnFrame &frame : drawing.frames) {
        const QImage image = argbImage(frame);
        for (int y = 0; y < image.height(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (isTransparent(row[x]))
                    *hasTransparentPixels = true;
                else
                    ++counts[opaque(row[x])];
            }
        }
    }
    return counts;
}

// The opaque colours fill the palette in order, around the transparent index.
int paletteIndex(int opaquePosition, std::optional<int> transparentIndex)
{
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
    QImage indexed(image.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            out[x] = uchar(isTransparent(row[x]) ? *transparentIndex : indexOf.value(opaque(row[x])));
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
    const std::map<QRgb, qint64> counts = countOpaqueColours(drawing, &hasTransparentPixels);
    if (hasTransparentPixels && !transparentIndex)
        throw std::invalid_argument("the drawing has transparent pixels but no transparent index was given");

    std::vector<ColourCount> colours;
    for (const auto &[colour, pixels] : counts)
        colours.push_back({colour, pixels});
    const int opaqueSlots = paletteSize - (transparentIndex ? 1 : 0);
    const QList<QRgb> opaqueColours = quantizeColours(std::move(colours), opaqueSlots);
    const QList<QRgb> palette = assemblePalette(opaqueColours, paletteSize, transparentIndex);

    QHash<QRgb, int> indexOf;
    for (const auto &entry : counts)
        indexOf.insert(entry.first, paletteIndex(nearestColour(entry.first, opaqueColours), transparentIndex));

    IndexedDrawing result{palette, {}};
    for (const DrawnFrame &frame : drawing.frames)
        result.frames.append(indexedFrame(frame, palette, indexOf, transparentIndex));
    return result;
}
