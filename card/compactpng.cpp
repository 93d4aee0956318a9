#include "compactpng.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QtEndian>

#include <libdeflate.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <new>
#include <optional>

namespace {

constexpr char signature[] = "\x89PNG\r\n\x1a\n";
constexpr char truecolour = 2;
constexpr char indexedColour = 3;
// A card is mostly flat colours whose runs and rows repeat as they are: its
// rows pack a third smaller unfiltered than the toolkit's filters leave them.
constexpr char unfiltered = 0;
// On cards, libdeflate's level 8 packs tighter than zlib's best in a third of
// its time; the levels past 9 pack tighter still, but take three times as
// long as the toolkit's own PNG writer did.
constexpr int deflateLevel = 8;

// The colours of a picture in the order they first appear, each with its
// index, up to the 256 that a PNG palette holds.
class Palette
{
public:
    static constexpr qsizetype capacity = 256;

    Palette() { m_indices.fill(-1); }

    // The colour's index, taken in if it is new; nothing once the palette is
    // full.
    [[nodiscard]] std::optional<quint8> indexOf(QRgb colour)
    {
        std::size_t slot = (colour * 2654435761u) >> (32 - slotBits);
        for (; m_indices[slot] >= 0; slot = (slot + 1) % slots) {
            if (m_keys[slot] == colour)
                return quint8(m_indices[slot]);
        }
        if (m_colours.size() == capacity)
            return std::nullopt;
        m_keys[slot] = colour;
        m_indices[slot] = qint16(m_colours.size());
        m_colours.append(colour);
        return quint8(m_indices[slot]);
    }

    [[nodiscard]] const QList<QRgb> &colours() const { return m_colours; }

private:
    // Four slots for each colour keep the searches short.
    static constexpr int slotBits = 10;
    static constexpr std::size_t slots = std::size_t(1) << slotBits;
    std::array<QRgb, slots> m_keys{};
    std::array<qint16, slots> m_indices{};
    QList<QRgb> m_colours;
};

struct IndexedPicture
{
    QList<QRgb> palette;
    QByteArray indices; // one a pixel, row after row
};

// The picture as palette indices, or nothing when it has more colours than a
// palette holds.
std::optional<IndexedPicture> indexedColours(const QImage &rgb)
{
    Palette palette;
    QByteArray indices(qsizetype(rgb.width()) * rgb.height(), Qt::Uninitialized);
    char *index = indices.data();
    // Neighbours share a colour more often than not: only a change is looked up.
    std::optional<quint8> last;
    QRgb lastColour = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *pixels = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (!last || pixels[x] != lastColour) {
                lastColour = pixels[x];
                last = palette.indexOf(lastColour);
                if (!last)
                    return std::nullopt;
            }
            *index++ = char(*last);
        }
    }
    return IndexedPicture{palette.colours(), indices};
}

// The fewest bits a pixel needs to tell its colour from the others.
int bitDepthFor(qsizetype colours)
{
    for (const int depth : {1, 2, 4}) {
        if (colours <= (qsizetype(1) << depth))
            return depth;
    }
    return 8;
}

// A PNG row is a filter byte and then its pixels, several to a byte when
// they take fewer than eight bits, the first in the highest bits.
QByteArray indexedRows(const IndexedPicture &picture, QSize size, int depth)
{
    const qsizetype rowBits = qsizetype(size.width()) * depth;
    const qsizetype rowBytes = (rowBits + 7) / 8;
    QByteArray rows(size.height() * (rowBytes + 1), unfiltered); // the bits to set start clear
    const char *index = picture.indices.constData();
    for (int y = 0; y < size.height(); ++y) {
        auto *row = reinterpret_cast<quint8 *>(rows.data() + y * (rowBytes + 1) + 1);
        for (qsizetype bit = 0; bit < rowBits; bit += depth)
            row[bit / 8] |= quint8(*index++) << (8 - depth - bit % 8);
    }
    return rows;
}

QByteArray truecolourRows(const QImage &rgb)
{
    QByteArray rows(rgb.height() * (qsizetype(rgb.width()) * 3 + 1), Qt::Uninitialized);
    char *out = rows.data();
    for (int y = 0; y < rgb.height(); ++y) {
        *out++ = unfiltered;
        const auto *pixels = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            *out++ = char(qRed(pixels[x]));
            *out++ = char(qGreen(pixels[x]));
            *out++ = char(qBlue(pixels[x]));
        }
    }
    return rows;
}

QByteArray zlibStream(const QByteArray &data)
{
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(deflateLevel), &libdeflate_free_compressor);
    if (!compressor)
        throw std::bad_alloc();
    QByteArray stream(qsizetype(libdeflate_zlib_compress_bound(compressor.get(), data.size())), Qt::Uninitialized);
    stream.resize(qsizetype(
        libdeflate_zlib_compress(compressor.get(), data.constData(), data.size(), stream.data(), stream.size())));
    return stream;
}

QByteArray bytes(std::initializer_list<char> values)
{
    return QByteArray(values.begin(), qsizetype(values.size()));
}

QByteArray bigEndian(quint32 value)
{
    QByteArray big(sizeof value, Qt::Uninitialized);
    qToBigEndian(value, big.data());
    return big;
}

void appendChunk(QByteArray &png, const char *type, const QByteArray &data)
{
    const QByteArray typed = QByteArray(type, 4) + data;
    png += bigEndian(quint32(data.size()));
    png += typed;
    png += bigEndian(quint32(libdeflate_crc32(0, typed.constData(), typed.size())));
}

QByteArray header(QSize size, int depth, char colourType)
{
    constexpr char deflated = 0, adaptiveFiltering = 0, notInterlaced = 0;
    return bigEndian(quint32(size.width())) + bigEndian(quint32(size.height()))
        + bytes({char(depth), colourType, deflated, adaptiveFiltering, notInterlaced});
}

QByteArray paletteEntries(const QList<QRgb> &colours)
{
    QByteArray entries;
    for (const QRgb colour : colours)
        entries += bytes({char(qRed(colour)), char(qGreen(colour)), char(qBlue(colour))});
    return entries;
}

QByteArray pixelsPerMetre(const QImage &picture)
{
    constexpr char metre = 1;
    return bigEndian(quint32(picture.dotsPerMeterX())) + bigEndian(quint32(picture.dotsPerMeterY())) + metre;
}

} // namespace

QByteArray compactPng(const QImage &picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const std::optional<IndexedPicture> indexed = indexedColours(rgb);
    const int depth = indexed ? bitDepthFor(indexed->palette.size()) : 8;
    QByteArray png(signature, sizeof signature - 1);
    appendChunk(png, "IHDR", header(rgb.size(), depth, indexed ? indexedColour : truecolour));
    if (indexed)
        appendChunk(png, "PLTE", paletteEntries(indexed->palette));
    // The screen's resolution, as the toolkit's own writer keeps it: a viewer
    // or a printer shows the card at the size the window does.
    if (rgb.dotsPerMeterX() > 0 && rgb.dotsPerMeterY() > 0)
        appendChunk(png, "pHYs", pixelsPerMetre(rgb));
    appendChunk(png, "IDAT", zlibStream(indexed ? indexedRows(*indexed, rgb.size(), depth) : truecolourRows(rgb)));
    appendChunk(png, "IEND", {});
    return png;
}
