#include "framedifference.h"

#include "lzwencoder.h"
#include "paletteorder.h"

#include <QRect>

#include <array>
#include <bit>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

constexpr int keepDisposal = 1;
constexpr quint16 undrawn = 0x100; // a screen pixel no frame has drawn yet

void require(bool condition, const char *problem)
{
    if (!condition)
        throw std::invalid_argument(problem);
}

// The indices the stream's pixels may use: those of the palette that its
// code size can write.
int indexLimit(const GifStream &stream)
{
    return std::min<int>(int(stream.palette.size()), 1 << stream.codeSize);
}

// The smallest LZW code size that writes the index.
int codeSizeFor(int largestIndex)
{
    return std::max(2, int(std::bit_width(unsigned(largestIndex))));
}

std::optional<int> transparentIndexOf(const GifFrame &frame)
{
    return frame.control ? frame.control->transparentIndex : std::nullopt;
}

// The screen as the frames so far leave it, in palette indices.
class Screen
{
public:
    explicit Screen(QSize size)
        : m_width(size.width())
        , m_pixels(std::size_t(size.width()) * std::size_t(size.height()), undrawn)
    { }

    // The screen's pixels under a row of a frame, from its left end.
    const quint16 *under(const GifFrame &frame, int y) const
    {
        return &m_pixels[std::size_t(y + frame.offset.y()) * std::size_t(m_width) + std::size_t(frame.offset.x())];
    }

    void draw(const GifFrame &frame)
    {
        const int transparent = transparentIndexOf(frame).value_or(-1);
        const int width = frame.pixels.width();
        const int height = frame.pixels.height();
        for (int y = 0; y < height; ++y) {
            const uchar *row = frame.pixels.constScanLine(y);
            quint16 *out =
                &m_pixels[std::size_t(y + frame.offset.y()) * std::size_t(m_width) + std::size_t(frame.offset.x())];
            for (int x = 0; x < width; ++x)
                if (row[x] != transparent)
                    out[x] = row[x];
        }
    }

private:
    int m_width;
    std::vector<quint16> m_pixels;
};

// What a frame changes on the screen: the smallest rectangle within the
// frame that holds the changed pixels (empty when there are none), and their
// indices.
struct Change
{
    QRect area;
    std::bitset<256> colours;
    qint64 runs = 0; // of changed pixels of one index and of pixels left as they are, row by row
};

Change changeOf(const GifFrame &frame, const Screen &screen)
{
    const int width = frame.pixels.width();
    const int height = frame.pixels.height();
    int left = width, right = -1, top = -1, bottom = -1;
    std::bitset<256> colours;
    qint64 runs = 0;
    for (int y = 0; y < height; ++y) {
        const uchar *row = frame.pixels.constScanLine(y);
        const quint16 *under = screen.under(frame, y);
        int previous = -1;
        for (int x = 0; x < width; ++x) {
            const bool same = row[x] == under[x];
            const int shown = same ? 0x100 : row[x];
            if (shown != std::exchange(previous, shown))
                ++runs;
            if (same)
                continue;
            colours.set(row[x]);
            if (top < 0)
                top = y;
            bottom = y;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return {top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom)), colours, runs};
}

std::bitset<256> coloursOf(const QImage &pixels)
{
    std::array<bool, 256> seen{};
    const int width = pixels.width();
    const int height = pixels.height();
    for (int y = 0; y < height; ++y) {
        const uchar *row = pixels.constScanLine(y);
        for (int x = 0; x < width; ++x)
            seen[row[x]] = true;
    }
    std::bitset<256> colours;
    for (std::size_t index = 0; index < seen.size(); ++index)
        colours.set(index, seen[index]);
    return colours;
}

int largestIndexOf(const QImage &pixels)
{
    const std::bitset<256> colours = coloursOf(pixels);
    int index = 255;
    while (index > 0 && !colours.test(std::size_t(index)))
        --index;
    return index;
}

// The stream with its palette in the given order, each pixel's index moved
// along with its colour, so that every frame shows the same.
void reorderPalette(GifStream &stream, const QList<int> &order)
{
    std::array<uchar, 256> newIndex{};
    QList<QRgb> palette(stream.palette.size());
    for (int position = 0; position < order.size(); ++position) {
        newIndex[std::size_t(order.at(position))] = uchar(position);
        palette[position] = stream.palette.at(order.at(position));
    }
    stream.palette = palette;
    for (GifFrame &frame : stream.frames) {
        const QList<QRgb> colourTable = frame.pixels.colorTable();
        const int width = frame.pixels.width();
        const int height = frame.pixels.height();
        for (int y = 0; y < height; ++y) {
            uchar *row = frame.pixels.scanLine(y);
            for (int x = 0; x < width; ++x)
                row[x] = newIndex[row[x]];
        }
        if (!colourTable.isEmpty())
            frame.pixels.setColorTable(palette);
        if (frame.control && frame.control->transparentIndex && *frame.control->transparentIndex < order.size())
            frame.control->transparentIndex = newIndex[std::size_t(*frame.control->transparentIndex)];
    }
}

// The pixels of a frame's rectangle, row by row, and which of them the
// screen shows already.
struct Rectangle
{
    QByteArray own;
    QByteArray unchanged; // 1 where the screen shows the pixel already
    std::bitset<256> used;
    std::bitset<256> usedByChanges;
    int largest = 0;        // index of all the pixels
    int largestChanged = 0; // index of the changed ones
};

Rectangle rectangleOf(const GifFrame &frame, const QRect &area, const Screen &screen)
{
    const qsizetype size = qsizetype(area.width()) * area.height();
    Rectangle rectangle{QByteArray(size, Qt::Uninitialized), QByteArray(size, Qt::Uninitialized), {}, {}, 0, 0};
    auto *own = reinterpret_cast<uchar *>(rectangle.own.data());
    auto *unchanged = reinterpret_cast<uchar *>(rectangle.unchanged.data());
    const int right = area.right();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar *row = frame.pixels.constScanLine(y);
        const quint16 *under = screen.under(frame, y);
        for (int x = area.left(); x <= right; ++x) {
            const uchar index = row[x];
            const bool same = index == under[x];
            *own++ = index;
            *unchanged++ = same ? 1 : 0;
            rectangle.used.set(index);
            rectangle.largest = std::max<int>(rectangle.largest, index);
            if (!same) {
                rectangle.usedByChanges.set(index);
                rectangle.largestChanged = std::max<int>(rectangle.largestChanged, index);
            }
        }
    }
    return rectangle;
}

// Better one that the changed pixels' code size writes and no pixel of the
// rectangle uses, so that the pixels left as they are may take either.
std::optional<int> transparentIndexFor(const Rectangle &rectangle, int limit)
{
    const int shortLimit = std::min(limit, 1 << codeSizeFor(rectangle.largestChanged));
    for (int index = 0; index < shortLimit; ++index)
        if (!rectangle.used.test(std::size_t(index)))
            return index;
    for (int index = 0; index < limit; ++index)
        if (!rectangle.usedByChanges.test(std::size_t(index)))
            return index;
    return std::nullopt;
}

QImage indexedImage(const QByteArray &indices, QSize size, const QList<QRgb> &palette)
{
    QImage image(size, QImage::Format_Indexed8);
    image.setColorTable(palette);
    for (int y = 0; y < size.height(); ++y)
        std::copy_n(indices.constData() + qsizetype(y) * size.width(), size.width(),
                    reinterpret_cast<char *>(image.scanLine(y)));
    return image;
}

int largestIndexIn(const QByteArray &indices)
{
    int largest = 0;
    for (const char index : indices)
        largest = std::max<int>(largest, quint8(index));
    return largest;
}

// Of the ways to write a rectangle, the one that compresses smallest so far;
// of equal ones, the first.
class Smallest
{
public:
    void take(QByteArray indices, int codeSize, std::optional<int> transparent, qsizetype size)
    {
        m_indices = std::move(indices);
        m_codeSize = codeSize;
        m_transparent = transparent;
        m_size = size;
    }

    void consider(QByteArray indices, std::optional<int> transparent)
    {
        const int codeSize = codeSizeFor(std::max(largestIndexIn(indices), transparent.value_or(0)));
        if (const std::optional<qsizetype> size = compressedLzwSize(indices, codeSize, m_size < 0 ? -1 : m_size - 1))
            take(std::move(indices), codeSize, transparent, *size);
    }

    GifFrame frame(const GifFrame &drawn, const QRect &area, const QList<QRgb> &palette) const
    {
        GifGraphicControl control = drawn.control.value_or(GifGraphicControl{});
        control.transparentIndex = m_transparent;
        return {indexedImage(m_indices, area.size(), palette), drawn.offset + area.topLeft(), false, control,
                m_codeSize};
    }

private:
    QByteArray m_indices;
    int m_codeSize = 8;
    std::optional<int> m_transparent;
    qsizetype m_size = -1;
};

// The rectangle written the smallest way of four: with the compressor's
// choice between its own index and the transparent one wherever the screen
// shows a pixel already (there, an index past the code size of the changed
// pixels is always transparent); with the transparent index wherever the
// screen shows a pixel already; with it only along runs of such pixels that
// hold more than one colour; or as it is.
GifFrame changesOf(const GifFrame &frame, QRect area, const Screen &screen, const GifStream &stream)
{
    if (area.isEmpty())
        area = QRect(0, 0, 1, 1);
    const Rectangle rectangle = rectangleOf(frame, area, screen);
    const QByteArray &own = rectangle.own;
    const auto unchanged = [&rectangle](qsizetype i) { return rectangle.unchanged.at(i) != 0; };

    Smallest smallest;
    if (const std::optional<int> transparent = transparentIndexFor(rectangle, indexLimit(stream))) {
        const char t = char(*transparent);
        const int codeSize = codeSizeFor(std::max(rectangle.largestChanged, *transparent));
        QByteArray open = own;
        QByteArray cleared = own;
        QByteArray mixedRuns = own;
        qsizetype runStart = 0;
        int runColours = 0; // 0 outside a run of unchanged pixels, 1 or 2 for one or more colours
        for (qsizetype i = 0; i < own.size(); ++i) {
            if (!unchanged(i)) {
                runColours = 0;
                continue;
            }
            cleared[i] = t;
            if (quint8(own.at(i)) >= 1 << codeSize)
                open[i] = t;
            if (runColours == 0) {
                runStart = i;
                runColours = 1;
            } else if (runColours == 1 && own.at(i) != own.at(i - 1)) {
                std::fill(mixedRuns.begin() + runStart, mixedRuns.begin() + i, t);
                runColours = 2;
            }
            if (runColours == 2)
                mixedRuns[i] = t;
        }
        LzwChoice chosen = chooseForLzw(open, rectangle.unchanged, *transparent, codeSize);
        smallest.take(std::move(chosen.indices), codeSize, transparent, chosen.size);
        smallest.consider(std::move(cleared), transparent);
        smallest.consider(std::move(mixedRuns), transparent);
    }
    smallest.consider(own, std::nullopt);
    return smallest.frame(frame, area, stream.palette);
}

void validate(const GifStream &stream)
{
    for (qsizetype i = 0; i < stream.frames.size(); ++i) {
        const GifFrame &frame = stream.frames.at(i);
        require(!frame.control || frame.control->disposal == 0 || frame.control->disposal == keepDisposal,
                "every frame must be kept for the next to draw over");
        require(i == 0 || !transparentIndexOf(frame), "only the first frame may have a transparent index");
        require(frame.pixels.format() == QImage::Format_Indexed8, "frame pixels must be Format_Indexed8");
        require(QRect(QPoint(0, 0), stream.screenSize).contains(QRect(frame.offset, frame.pixels.size())),
                "every frame must lie within the logical screen");
    }
}

} // namespace

GifStream keepingOnlyChanges(GifStream stream)
{
    validate(stream);
    if (stream.frames.size() < 2)
        return stream;

    // What each frame changes.
    QList<Change> changes;
    {
        Screen screen(stream.screenSize);
        screen.draw(stream.frames.first());
        for (qsizetype i = 1; i < stream.frames.size(); ++i) {
            const GifFrame &frame = stream.frames.at(i);
            changes.append(changeOf(frame, screen));
            screen.draw(frame);
        }
    }
    // The colours that small frames change come first, with room for a
    // transparent index among them; a frame weighs by its runs, which its
    // LZW codes follow more than its pixels.
    if (stream.palette.size() <= 1 << stream.codeSize) {
        QList<ColourNeed> needs{{coloursOf(stream.frames.first().pixels), 0, 0}};
        for (const Change &change : changes)
            needs.append({change.colours, 1, change.runs});
        reorderPalette(stream, paletteOrder(needs, int(stream.palette.size())));
    }

    Screen screen(stream.screenSize);
    screen.draw(stream.frames.first());
    GifFrame &first = stream.frames.first();
    first.codeSize = codeSizeFor(std::max(largestIndexOf(first.pixels), transparentIndexOf(first).value_or(0)));
    for (qsizetype i = 1; i < stream.frames.size(); ++i) {
        GifFrame &frame = stream.frames[i];
        GifFrame written = changesOf(frame, changes.at(i - 1).area, screen, stream);
        screen.draw(frame);
        frame = std::move(written);
    }
    return stream;
}
