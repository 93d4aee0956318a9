/*
 * Builds a Windows icon file in memory. encodeIco first turns each IconImage into a bitmap through
 * iconBitmap, then writes a 6-byte header and one 16-byte directory entry per image, and then the
 * bitmaps in the same order. Each pixel goes through storedIndex: it either sets its bit in the
 * 1-bit AND mask or gets the index of its nearest palette colour in the colour bits.
 * storedIconImage applies the same mapping to show what the icon holds. Both paths use argbImage
 * and iconPalette, which throw std::invalid_argument before any byte is written.
 */
#include "icowriter.h"

#include "colours.h"
#include "littleendian.h"

#include <stdexcept>

namespace {

constexpr int directoryHeaderSize = 6;
constexpr int directoryEntrySize = 16;
constexpr int bitmapHeaderSize = 40;

// The lists are built once. Their sizes, 2 and 16, equal 1 << bitsPerPixel, which is the colour
// count that encodeIco writes in each directory entry.
const QList<QRgb> &iconPalette(int bitsPerPixel)
{
    static const QList<QRgb> blackAndWhite{qRgb(0, 0, 0), qRgb(255, 255, 255)};
    static const QList<QRgb> standard16{
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    switch (bitsPerPixel) {
    case 1:
        return blackAndWhite;
    case 4:
        return standard16;
    default:
        throw std::invalid_argument("icon images have 1 or 4 bits per pixel");
    }
}

// The palette position of a pixel, or -1 where the mask leaves it out.
int storedIndex(QRgb pixel, const QList<QRgb> &palette)
{
    return isTransparent(pixel) ? -1 : nearestColour(pixel, palette);
}

QImage argbImage(const IconImage &icon)
{
    // Converting to ARGB32 lets each scan line be read as an array of QRgb. A null image has no
    // size, so it fails the check just like an oversized one.
    const QImage image = icon.image.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull() || image.width() > 256 || image.height() > 256)
        throw std::invalid_argument("icon images are 1 to 256 pixels each way");
    return image;
}

// Rows of a bitmap are stored bottom up, each padded to four bytes.
int rowStride(int width, int bitsPerPixel)
{
    // Rounds the row's bit count up to whole 32-bit words. A 32-pixel row at 4 bits is (128 + 31)
    // / 32 * 4 = 16 bytes. A 16-pixel mask row is (16 + 31) / 32 * 4 = 4 bytes.
    return (width * bitsPerPixel + 31) / 32 * 4;
}

void setBits(QByteArray &bits, int stride, int row, int x, int bitsPerPixel, int value)
{
    const int bit = x * bitsPerPixel;
    // Pixels are packed from the high bits down. At 4 bits, x = 3 gives bit 12: byte 1, shifted by
    // 8 - 4 - 4 = 0, so the low nibble. At 1 bit, x = 0 lands in the top bit. OR only works
    // because the buffers start zeroed and each position is written once.
    bits[row * stride + bit / 8] = char(bits.at(row * stride + bit / 8) | value << (8 - bitsPerPixel - bit % 8));
}

// A bitmap header, the palette, the colour bits and the AND mask; the
// header's height counts both bitmaps.
QByteArray iconBitmap(const IconImage &icon)
{
    const QImage image = argbImage(icon);
    const QList<QRgb> &palette = iconPalette(icon.bitsPerPixel);
    const int width = image.width();
    const int height = image.height();
    const int colourStride = rowStride(width, icon.bitsPerPixel);
    const int maskStride = rowStride(width, 1);
    QByteArray colourBits(colourStride * height, 0);
    QByteArray maskBits(maskStride * height, 0);
    for (int y = 0; y < height; ++y) {
        // The top source row y = 0 is stored last.
        const int row = height - 1 - y;
        const auto *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            // A masked pixel keeps colour 0, black, so that the screen shows through unchanged.
            const int index = storedIndex(pixels[x], palette);
            if (index < 0)
                setBits(maskBits, maskStride, row, x, 1, 1);
            else
                setBits(colourBits, colourStride, row, x, icon.bitsPerPixel, index);
        }
    }

    QByteArray out;
    appendDword(out, bitmapHeaderSize);
    appendDword(out, quint32(width));
    // Twice the height, because the colour bitmap and the mask are stacked.
    appendDword(out, quint32(2 * height));
    appendWord(out, 1); // planes
    appendWord(out, icon.bitsPerPixel);
    appendDword(out, 0); // uncompressed
    // The data size covers both bitmaps, matching what follows the palette.
    appendDword(out, quint32(colourBits.size() + maskBits.size()));
    for (int unused = 0; unused < 4; ++unused) // resolution and colour counts
        appendDword(out, 0);
    // Each palette entry takes four bytes: blue, green, red, then a zero.
    for (const QRgb colour : palette) {
        appendByte(out, qBlue(colour));
        appendByte(out, qGreen(colour));
        appendByte(out, qRed(colour));
        appendByte(out, 0);
    }
    out.append(colourBits);
    out.append(maskBits);
    return out;
}

} // namespace

QImage storedIconImage(const IconImage &icon)
{
    QImage image = argbImage(icon);
    const QList<QRgb> &palette = iconPalette(icon.bitsPerPixel);
    for (int y = 0; y < image.height(); ++y) {
        auto *pixels = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int index = storedIndex(pixels[x], palette);
            // A masked pixel becomes fully transparent black. Every other pixel takes its palette
            // colour exactly, so the result shows the colour reduction.
            pixels[x] = index < 0 ? qRgba(0, 0, 0, 0) : palette.at(index);
        }
    }
    return image;
}

QByteArray encodeIco(const QList<IconImage> &images)
{
    QList<QByteArray> bitmaps;
    for (const IconImage &icon : images)
        bitmaps.append(iconBitmap(icon));

    QByteArray out;
    appendWord(out, 0);
    appendWord(out, 1); // an icon, not a cursor
    appendWord(out, int(images.size()));
    // The first bitmap starts after the header and all entries. With three images that is 6 + 3 *
    // 16 = 54. Each later offset adds the sizes of the bitmaps before it.
    qsizetype offset = directoryHeaderSize + directoryEntrySize * images.size();
    for (qsizetype i = 0; i < images.size(); ++i) {
        const IconImage &icon = images.at(i);
        // A width or height of 256 is stored as 0.
        appendByte(out, icon.image.width());
        appendByte(out, icon.image.height());
        // 2 colours for 1 bit and 16 for 4 bits; other depths have already thrown in iconBitmap.
        appendByte(out, 1 << icon.bitsPerPixel);
        appendByte(out, 0);
        appendWord(out, 1); // planes
        appendWord(out, icon.bitsPerPixel);
        appendDword(out, quint32(bitmaps.at(i).size()));
        appendDword(out, quint32(offset));
        offset += bitmaps.at(i).size();
    }
    for (const QByteArray &bitmap : bitmaps)
        out.append(bitmap);
    return out;
}
