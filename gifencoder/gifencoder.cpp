/*
 * Turns a GifStream into GIF bytes, checking first that every field can be written as asked, so a
 * bad stream throws before any output is built. The bytes go in a fixed order: header, logical
 * screen and global colour table, an optional looping extension, an optional comment, then each
 * frame, then the trailer and any trailing bytes. Each frame is written as its optional graphic
 * control, its image descriptor, and its indices in stored row order, LZW-compressed and split
 * into sub-blocks. The comment and the image data share the same sub-block framing.
 */
#include "gifencoder.h"

#include "littleendian.h"
#include "lzwencoder.h"

#include <QRect>

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

namespace {

constexpr char extensionIntroducer = 0x21;
constexpr char imageSeparator = 0x2c;
constexpr char trailer = 0x3b;
constexpr char graphicControlLabel = char(0xf9);
constexpr char commentLabel = char(0xfe);
constexpr char applicationLabel = char(0xff);
// A sub-block's length is one byte, so no block can hold more than 255 bytes.
constexpr int maxSubBlockSize = 255;

void require(bool condition, const char *problem)
{
    if (!condition)
        throw std::invalid_argument(problem);
}

bool fitsByte(int value)
{
    return value >= 0 && value <= 0xff;
}
bool fitsWord(int value)
{
    return value >= 0 && value <= 0xffff;
}

void validateFrame(const GifFrame &frame, const GifStream &stream)
{
    require(frame.pixels.format() == QImage::Format_Indexed8, "frame pixels must be Format_Indexed8");
    const QRect area(frame.offset, frame.pixels.size());
    require(!area.isEmpty() && QRect(QPoint(0, 0), stream.screenSize).contains(area),
            "every frame must lie within the logical screen");
    if (frame.control) {
        require(fitsWord(frame.control->delay), "a delay must fit 16 bits");
        require(frame.control->disposal >= 0 && frame.control->disposal <= 3, "disposal must be 0 to 3");
        require(!frame.control->transparentIndex || fitsByte(*frame.control->transparentIndex),
                "the transparent index must be 0 to 255");
    }
    const int codeSize = frame.codeSize.value_or(stream.codeSize);
    require(codeSize >= 2 && codeSize <= 8, "the LZW minimum code size must be 2 to 8");
    // Roots of the LZW table cover only 2^codeSize indices, so the limit is the smaller of that
    // and the palette; e.g. 256 entries with code size 4 allow indices 0 to 15.
    const int indexLimit = std::min<int>(stream.palette.size(), 1 << codeSize);
    const int width = frame.pixels.width();
    const int height = frame.pixels.height();
    for (int y = 0; y < height; ++y) {
        const uchar *row = frame.pixels.constScanLine(y);
        require(std::all_of(row, row + width, [indexLimit](uchar index) { return index < indexLimit; }),
                "a pixel's index lies past the palette or the code size");
    }
}

void validate(const GifStream &stream)
{
    require(stream.version == "GIF87a" || stream.version == "GIF89a", "the header must be GIF87a or GIF89a");
    require(!stream.screenSize.isEmpty() && fitsWord(stream.screenSize.width()) && fitsWord(stream.screenSize.height()),
            "the logical screen must be 1 to 65535 pixels each way");
    const auto paletteSize = stream.palette.size();
    // The screen descriptor stores the table size only as a power of two, so other sizes cannot be
    // written.
    require(paletteSize >= 2 && paletteSize <= 256 && std::has_single_bit(quint32(paletteSize)),
            "the palette must have 2, 4, 8, 16, 32, 64, 128 or 256 entries");
    require(fitsByte(stream.backgroundIndex), "the background index must be 0 to 255");
    require(stream.codeSize >= 2 && stream.codeSize <= 8, "the LZW minimum code size must be 2 to 8");
    require(!stream.loopCount || fitsWord(*stream.loopCount), "the loop count must fit 16 bits");
    require(!stream.frames.isEmpty(), "a stream needs at least one frame");
    for (const GifFrame &frame : stream.frames)
        validateFrame(frame, stream);
}

void appendSubBlocks(QByteArray &out, const QByteArray &data)
{
    // For example, 600 bytes go out as blocks of 255, 255 and 90, then a zero length ends them;
    // empty data writes only that zero.
    for (qsizetype at = 0; at < data.size(); at += maxSubBlockSize) {
        const QByteArray block = data.mid(at, maxSubBlockSize);
        appendByte(out, int(block.size()));
        out.append(block);
    }
    appendByte(out, 0);
}

void appendScreen(QByteArray &out, const GifStream &stream)
{
    out.append(stream.version);
    appendWord(out, stream.screenSize.width());
    appendWord(out, stream.screenSize.height());
    // For a power of two, the trailing zeros give its exponent, e.g. 256 gives 8; the field holds
    // one less, because a decoder reads 2^(field+1).
    const int tableBits = std::countr_zero(quint32(stream.palette.size()));
    // A global colour table of 8-bit primaries, unsorted.
    appendByte(out, 0x80 | 0x70 | (tableBits - 1));
    appendByte(out, stream.backgroundIndex);
    appendByte(out, 0); // square pixels
    for (const QRgb colour : stream.palette) {
        appendByte(out, qRed(colour));
        appendByte(out, qGreen(colour));
        appendByte(out, qBlue(colour));
    }
}

void appendLoop(QByteArray &out, int loopCount)
{
    out.append(extensionIntroducer);
    out.append(applicationLabel);
    // 11 is the length of the application identifier with its authentication code.
    appendByte(out, 11);
    out.append("NETSCAPE2.0");
    // A 3-byte sub-block follows: the loop sub-block id and the 16-bit count, then a zero
    // terminator.
    appendByte(out, 3);
    appendByte(out, 1); // the loop sub-block
    appendWord(out, loopCount);
    appendByte(out, 0);
}

void appendComment(QByteArray &out, const QByteArray &comment)
{
    out.append(extensionIntroducer);
    out.append(commentLabel);
    appendSubBlocks(out, comment);
}

void appendGraphicControl(QByteArray &out, const GifGraphicControl &control)
{
    out.append(extensionIntroducer);
    out.append(graphicControlLabel);
    appendByte(out, 4);
    // Disposal sits in bits 2 to 4 and the transparency flag in bit 0; validation has kept
    // disposal within 0 to 3.
    appendByte(out, control.disposal << 2 | (control.transparentIndex ? 1 : 0));
    appendWord(out, control.delay);
    // Without a transparent index the byte is still required and is written as 0.
    appendByte(out, control.transparentIndex.value_or(0));
    appendByte(out, 0);
}

// An interlaced frame is stored in four passes: every eighth row from row 0,
// every eighth from row 4, every fourth from row 2, every second from row 1.
QList<int> storedRowOrder(int height, bool interlaced)
{
    QList<int> rows;
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            rows.append(y);
        return rows;
    }
    // For a height of 10, this gives rows 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
    static constexpr std::pair<int, int> passes[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
    for (const auto &[first, step] : passes)
        for (int y = first; y < height; y += step)
            rows.append(y);
    return rows;
}

void appendFrame(QByteArray &out, const GifFrame &frame, int streamCodeSize)
{
    const int codeSize = frame.codeSize.value_or(streamCodeSize);
    if (frame.control)
        appendGraphicControl(out, *frame.control);
    out.append(imageSeparator);
    appendWord(out, frame.offset.x());
    appendWord(out, frame.offset.y());
    appendWord(out, frame.pixels.width());
    appendWord(out, frame.pixels.height());
    // 0x40 is the interlace flag; no local colour table flag is ever set, so every frame uses the
    // global table.
    appendByte(out, frame.interlaced ? 0x40 : 0);

    QByteArray indices;
    indices.reserve(qsizetype(frame.pixels.width()) * frame.pixels.height());
    // Rows are gathered in stored order, so the compressed stream matches the order in which a
    // decoder fills rows.
    for (const int y : storedRowOrder(frame.pixels.height(), frame.interlaced))
        indices.append(reinterpret_cast<const char *>(frame.pixels.constScanLine(y)), frame.pixels.width());
    // The minimum code size must match the one given to the compressor, or the decoder misreads
    // the clear and end codes.
    appendByte(out, codeSize);
    appendSubBlocks(out, compressLzw(indices, codeSize));
}

} // namespace

QByteArray encodeGif(const GifStream &stream)
{
    // Checking everything first means no partly written stream is ever returned.
    validate(stream);
    QByteArray out;
    appendScreen(out, stream);
    if (stream.loopCount)
        appendLoop(out, *stream.loopCount);
    if (!stream.comment.isEmpty())
        appendComment(out, stream.comment);
    for (const GifFrame &frame : stream.frames)
        appendFrame(out, frame, stream.codeSize);
    out.append(trailer);
    // Trailing bytes are copied after the trailer as they are.
    out.append(stream.trailing);
    return out;
}
