// The picture generator's GIF writer against the program's GIF reader: each
// stream is checked block by block as written, then pixel by pixel as read.
#include "framedifference.h"
#include "gifdecoder.h"
#include "gifencoder.h"
#include "giflayout.h"
#include "lzwencoder.h"
#include "paletteorder.h"

#include <QBuffer>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <bit>
#include <numeric>
#include <stdexcept>

// Registering GifStream as a metatype lets it be a column type for QTest::addColumn and QFETCH in
// the data-driven slots below.
Q_DECLARE_METATYPE(GifStream)

namespace {

// Red alone tells every index apart.
QList<QRgb> testPalette(int size)
{
    QList<QRgb> palette;
    for (int index = 0; index < size; ++index)
        palette.append(qRgb(index, 255 - index, index * 97 & 0xff));
    return palette;
}

// Small pictures are written as rows of hexadecimal palette indices,
// separated by spaces: "012 210" is three pixels wide and two high. In the
// frames expected from the decoder a dot is a transparent pixel.
QImage indexedPixels(const QString &art)
{
    const QStringList rows = art.split(u' ');
    // The width comes from the first row, and every row is read up to that width, so all rows of
    // the art must be the same length.
    QImage image(int(rows.first().size()), int(rows.size()), QImage::Format_Indexed8);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.scanLine(y)[x] = uchar(QString(rows.at(y).at(x)).toInt(nullptr, 16));
    return image;
}

QImage expectedFrame(const QString &art, const QList<QRgb> &palette)
{
    const QStringList rows = art.split(u' ');
    // The decoder's frames are compared with this image, so it is built in the same premultiplied
    // format. Palette colours from qRgb are opaque, so premultiplying leaves them unchanged.
    QImage image(int(rows.first().size()), int(rows.size()), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QChar pixel = rows.at(y).at(x);
            // A dot becomes 0, which is fully transparent black. Any other character is looked up
            // in the palette that was written.
            image.setPixel(x, y, pixel == u'.' ? 0 : palette.at(QString(pixel).toInt(nullptr, 16)));
        }
    }
    return image;
}

// The arguments follow the field order of GifGraphicControl. The delay is in hundredths of a
// second: control(5) reads back as a delay of 50 in the decoder's frame delays.
GifGraphicControl control(int delay, int disposal = 0, std::optional<int> transparentIndex = {})
{
    return {delay, disposal, transparentIndex};
}

GifFrame frame(const QString &art, std::optional<GifGraphicControl> graphicControl, QPoint offset = {},
               bool interlaced = false)
{
    // The aggregate order is pixels, offset, interlaced and graphic control. Leaving
    // graphicControl as std::nullopt writes the frame without a graphic control extension.
    return {indexedPixels(art), offset, interlaced, graphicControl};
}

GifStream streamOf(QSize screenSize, int paletteSize, QList<GifFrame> frames)
{
    GifStream stream;
    stream.screenSize = screenSize;
    stream.palette = testPalette(paletteSize);
    // The LZW minimum code size is the number of bits for the highest index, but never less than
    // 2. With 4 colours, bit_width(3) = 2. With 32 colours, bit_width(31) = 5. With 2 colours,
    // bit_width(1) = 1, which is raised to 2.
    stream.codeSize = std::max(2, int(std::bit_width(unsigned(paletteSize - 1))));
    stream.frames = std::move(frames);
    return stream;
}

GifStream simpleStream()
{
    // This one 4×2 frame with a delay of 5 is the starting point for many rows below. Those rows
    // change one field of it.
    return streamOf({4, 2}, 4, {frame("0123 3210", control(5))});
}

// Rows of distinct colours, so that a misplaced row shows.
QString rowsArt(int height)
{
    QStringList rows;
    for (int y = 0; y < height; ++y)
        rows.append(QString(3, QString::number(y % 16, 16).at(0)));
    return rows.join(u' ');
}

QImage patternPixels(QSize size, int paletteSize, const QString &pattern)
{
    QImage image(size, QImage::Format_Indexed8);
    image.setColorTable(testPalette(paletteSize));
    // A fixed seed gives the same image on every run, so a failure can be repeated.
    QRandomGenerator random(2024); // the same noise on every run
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Any pattern other than "noise" or "stripes", such as "flat", leaves every pixel at
            // the palette's last index.
            int index = paletteSize - 1;
            if (pattern == u"noise")
                index = int(random.bounded(paletteSize));
            else if (pattern == u"stripes")
                index = (x + y) % paletteSize;
            image.scanLine(y)[x] = uchar(index);
        }
    }
    return image;
}

// A screen of noise in every colour of the palette, then frames that each
// redraw an area of it, changing a few pixels of it or none.
GifStream redrawnNoise(int paletteSize, const QList<int> &changesPerFrame)
{
    const QSize screen(40, 30);
    QRandomGenerator random(7);
    // The noise here comes from seed 2024 inside patternPixels. Seed 7 above chooses only the
    // later changes.
    QImage pixels = patternPixels(screen, paletteSize, "noise");
    for (int index = 0; index < paletteSize; ++index)
        pixels.scanLine(index / screen.width())[index % screen.width()] = uchar(index);
    // The first frame covers the whole screen with disposal 1, so each later frame is drawn over
    // it.
    QList<GifFrame> frames{{pixels, {}, false, control(10, 1)}};
    for (const int changes : changesPerFrame) {
        for (int i = 0; i < changes; ++i) {
            // Changes fall in rows 5 to 24 and columns 3 to 32. These lie inside the area copied
            // below, which covers x 2 to 35 and y 4 to 26.
            uchar &pixel = pixels.scanLine(5 + int(random.bounded(20)))[3 + int(random.bounded(30))];
            // Adding between 1 and paletteSize - 1 modulo paletteSize never gives back the same
            // index, so each step really changes the pixel. For 4 colours, pixel 3 plus 1 plus 2
            // gives 6 % 4 = 2.
            pixel = uchar((pixel + 1 + random.bounded(paletteSize - 1)) % paletteSize);
        }
        const QRect area(2, 4, 34, 23);
        // Every later frame redraws the same area whether it changed or not. A delay of 3 plus the
        // number of changes keeps the frames' delays apart.
        frames.append({pixels.copy(area), area.topLeft(), false, control(3 + changes, 1)});
    }
    return streamOf(screen, paletteSize, frames);
}

// The smallest rectangle that holds every pixel in which two pictures differ.
QRect differenceBetween(const QImage &before, const QImage &after)
{
    QRect difference;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                difference |= QRect(x, y, 1, 1);
    return difference;
}

} // namespace

class TestGifCodec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void largeFrames_data();
    void largeFrames();
    void rejectsWhatCannotBeWritten_data();
    void rejectsWhatCannotBeWritten();
    void rejectsBrokenStreams_data();
    void rejectsBrokenStreams();
    void keepsOnlyTheChanges_data();
    void keepsOnlyTheChanges();
    void keepsTheDelayOfAFrameThatChangesNothing();
    void rejectsWhatCannotKeepOnlyChanges_data();
    void rejectsWhatCannotKeepOnlyChanges();
    void choosesBetweenOwnAndTransparentIndices_data();
    void choosesBetweenOwnAndTransparentIndices();
    void putsTheColoursOfSmallFramesFirst();
};

void TestGifCodec::roundTrip_data()
{
    QTest::addColumn<GifStream>("stream");
    QTest::addColumn<QStringList>("expectedFrames");
    QTest::addColumn<QList<int>>("expectedDelays");
    QTest::addColumn<int>("expectedLoopCount");

    // This stream sets no loop count, and the decoder reports -1 for it.
    QTest::newRow("GIF89a, one frame") << simpleStream() << QStringList{"0123 3210"} << QList<int>{50} << -1;

    GifStream stream = streamOf({4, 2}, 4, {frame("0123 3210", control(7, 0, 0))});
    stream.version = "GIF87a";
    stream.loopCount = 0;
    // The transparent index is 0, so the two 0 pixels read back as dots. A GIF87a header still
    // carries the graphic control extension and the loop count of 0, and both read back.
    QTest::newRow("GIF87a header followed by extensions") << stream << QStringList{".123 321."} << QList<int>{70} << 0;

    stream = simpleStream();
    // A code size larger than four colours need must still be written and read back.
    stream.codeSize = 8;
    QTest::newRow("code size 8 with four colours") << stream << QStringList{"0123 3210"} << QList<int>{50} << -1;

    stream = streamOf({2, 2}, 32, {frame("01 23", control(4, 2, 0)), frame("5", control(4, 0, 0), {1, 1})});
    stream.backgroundIndex = 255;
    // The first frame's disposal 2 clears its area to transparent, not to the background colour,
    // so index 255 never has to be looked up. The second frame then draws only its 5 at (1,1).
    QTest::newRow("background index past the palette")
        << stream << QStringList{".1 23", ".. .5"} << QList<int>{40, 40} << -1;

    stream = streamOf({5, 4}, 4, {frame("12 21", control(0), {2, 1})});
    // Outside the 2×2 frame placed at (2,1), the 5×4 screen stays transparent.
    QTest::newRow("frame at an offset") << stream << QStringList{"..... ..12. ..21. ....."} << QList<int>{0} << -1;

    stream = simpleStream();
    stream.comment = "drawn for the birthday card";
    QTest::newRow("comment") << stream << QStringList{"0123 3210"} << QList<int>{50} << -1;

    stream.comment = QByteArray(600, 'x');
    // 600 bytes do not fit one data sub-block of at most 255 bytes, so the comment has to be split
    // (255 + 255 + 90) and joined again on reading.
    QTest::newRow("comment longer than a sub-block") << stream << QStringList{"0123 3210"} << QList<int>{50} << -1;

    stream = simpleStream();
    // Bytes after the trailer must come back in the layout and must not disturb decoding.
    stream.trailing = "\r\nnot part of the picture";
    QTest::newRow("bytes after the trailer") << stream << QStringList{"0123 3210"} << QList<int>{50} << -1;

    QTest::newRow("no graphic control extension")
        << streamOf({4, 1}, 4, {frame("0123", std::nullopt)}) << QStringList{"0123"} << QList<int>{0} << -1;

    stream = simpleStream();
    stream.loopCount = 3;
    QTest::newRow("loop count 3") << stream << QStringList{"0123 3210"} << QList<int>{50} << 3;

    // The second frame's transparent index is 0, so its two 0 pixels let the first frame's 1s show
    // through. This gives "212".
    QTest::newRow("transparent pixels show the frame beneath")
        << streamOf({3, 1}, 4, {frame("111", control(10, 1)), frame("202", control(20, 0, 0))})
        << QStringList{"111", "212"} << QList<int>{100, 200} << -1;

    QTest::newRow("disposal 1 keeps the frame")
        << streamOf({3, 1}, 4, {frame("111", control(10, 1)), frame("2", control(10), {1, 0})})
        << QStringList{"111", "121"} << QList<int>{100, 100} << -1;

    QTest::newRow("disposal 2 clears the frame's area")
        << streamOf({3, 2}, 4, {frame("111 111", control(10, 2)), frame("2", control(10), {1, 0})})
        << QStringList{"111 111", ".2. ..."} << QList<int>{100, 100} << -1;

    QTest::newRow("disposal 2 of a part clears only that part")
        << streamOf({3, 1}, 4,
                    {frame("111", control(10, 1)), frame("2", control(10, 2), {1, 0}), frame("3", control(10), {2, 0})})
        << QStringList{"111", "121", "1.3"} << QList<int>{100, 100, 100} << -1;

    QTest::newRow("disposal 3 on the first frame leaves nothing")
        << streamOf({3, 1}, 4, {frame("111", control(10, 3)), frame("2", control(10), {1, 0})})
        << QStringList{"111", ".2."} << QList<int>{100, 100} << -1;

    QTest::newRow("disposal 3 restores the frame beneath")
        << streamOf({3, 1}, 4,
                    {frame("111", control(10, 1)), frame("2", control(10, 3)), frame("3", control(10), {2, 0})})
        << QStringList{"111", "211", "113"} << QList<int>{100, 100, 100} << -1;

    // GIF interlacing stores rows 0, 8, 16… first, then 4, 12…, then 2, 6, 10…, then the odd rows.
    // Heights 1 to 5 leave some passes empty, and 8, 9 and 17 cross the eight-row step.
    for (const int height : {1, 2, 3, 4, 5, 8, 9, 17}) {
        const QString art = rowsArt(height);
        QTest::addRow("interlaced, %d rows", height)
            << streamOf({3, height}, 16, {frame(art, control(0), {}, true)}) << QStringList{art} << QList<int>{0} << -1;
    }
}

void TestGifCodec::roundTrip()
{
    QFETCH(GifStream, stream);
    QFETCH(QStringList, expectedFrames);
    QFETCH(QList<int>, expectedDelays);
    QFETCH(int, expectedLoopCount);

    // Each row is checked twice: block by block against the stream that was written, then as
    // pixels through the decoder.
    const QByteArray bytes = encodeGif(stream);

    const std::optional<GifLayout> layout = readGifLayout(bytes);
    QVERIFY(layout);
    QCOMPARE(layout->version, stream.version);
    QCOMPARE(layout->screenSize, stream.screenSize);
    QCOMPARE(layout->paletteSize, stream.palette.size());
    QCOMPARE(layout->backgroundIndex, stream.backgroundIndex);
    QCOMPARE(layout->loopCount, stream.loopCount);
    // A comment is expected back as one entry even when it was split into sub-blocks. With no
    // comment, no entry is expected.
    QCOMPARE(layout->comments, stream.comment.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{stream.comment});
    QCOMPARE(layout->trailing, stream.trailing);
    QCOMPARE(layout->frames.size(), stream.frames.size());
    for (qsizetype i = 0; i < stream.frames.size(); ++i) {
        const GifFrame &written = stream.frames.at(i);
        const GifFrameLayout &read = layout->frames.at(i);
        QCOMPARE(read.area, QRect(written.offset, written.pixels.size()));
        QCOMPARE(read.interlaced, written.interlaced);
        // The encoder writes only the global palette, so no frame may carry a local one.
        QCOMPARE(read.localPalette, false);
        QCOMPARE(read.codeSize, stream.codeSize);
        QVERIFY(read.control == written.control);
    }

    QString error;
    // When decoding fails, error is filled and printed with the failed check.
    const std::optional<forms::DecodedPicture> picture = forms::decodeGif(bytes, &error);
    QVERIFY2(picture, qPrintable(error));
    QCOMPARE(picture->size, stream.screenSize);
    QCOMPARE(picture->frames.size(), expectedFrames.size());
    for (qsizetype i = 0; i < expectedFrames.size(); ++i)
        QCOMPARE(picture->frames.at(i), expectedFrame(expectedFrames.at(i), stream.palette));
    QCOMPARE(picture->delays, expectedDelays);
    QCOMPARE(picture->loopCount, expectedLoopCount);
}

void TestGifCodec::largeFrames_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("paletteSize");
    QTest::addColumn<int>("codeSize");
    QTest::addColumn<QString>("pattern");

    // LZW codes stop at 12 bits, or 4096 table entries. Ninety thousand pixels of noise in 256
    // colours fill the table, so the encoder must start it over.
    QTest::newRow("noise in 256 colours, string table refilled") << QSize(300, 300) << 256 << 8 << "noise";
    QTest::newRow("noise in 2 colours at code size 2") << QSize(400, 300) << 2 << 2 << "noise";
    QTest::newRow("noise in 4 colours at code size 8") << QSize(200, 200) << 4 << 8 << "noise";
    // A million pixels of one colour build strings one pixel longer each time, so few codes are
    // written and the strings grow long.
    QTest::newRow("one colour, ever longer strings") << QSize(1000, 1000) << 16 << 4 << "flat";
    QTest::newRow("diagonal stripes") << QSize(257, 131) << 32 << 5 << "stripes";
    // A single pixel produces the shortest possible code stream.
    QTest::newRow("a single pixel") << QSize(1, 1) << 4 << 2 << "flat";
}

void TestGifCodec::largeFrames()
{
    QFETCH(QSize, size);
    QFETCH(int, paletteSize);
    QFETCH(int, codeSize);
    QFETCH(QString, pattern);

    const QImage pixels = patternPixels(size, paletteSize, pattern);
    // The frame has no graphic control extension, so nothing is transparent and the decoded screen
    // should equal the pixels converted to colour.
    GifStream stream = streamOf(size, paletteSize, {GifFrame{pixels, {}, false, std::nullopt}});
    stream.codeSize = codeSize;
    QByteArray bytes = encodeGif(stream);
    // patternPixels set the colour table, so the conversion maps each index to its palette colour.
    const QImage expected = pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied);

    const std::optional<forms::DecodedPicture> picture = forms::decodeGif(bytes);
    QVERIFY(picture);
    QCOMPARE(picture->frames.first(), expected);

    // Qt's own reader, a second LZW decoder, must read the same pixels.
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "gif");
    const QImage read = reader.read();
    QVERIFY2(!read.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(read.convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
}

void TestGifCodec::rejectsWhatCannotBeWritten_data()
{
    QTest::addColumn<GifStream>("stream");

    // Each row starts from the valid simpleStream and applies one change, so each rejection has a
    // single cause.
    const auto broken = [](auto change) {
        GifStream stream = simpleStream();
        change(stream);
        return stream;
    };
    QTest::newRow("unknown header") << broken([](GifStream &s) { s.version = "GIF88a"; });
    QTest::newRow("empty screen") << broken([](GifStream &s) { s.screenSize = {0, 2}; });
    // Removing one colour leaves a palette of 3, which is not a power of two.
    QTest::newRow("palette of 3 colours") << broken([](GifStream &s) { s.palette.removeLast(); });
    // GIF palettes are powers of two from 2 to 256, so 512 entries do not fit.
    QTest::newRow("palette of 512 colours") << broken([](GifStream &s) { s.palette = testPalette(512); });
    // The background index is one byte in the screen descriptor, so 256 does not fit.
    QTest::newRow("background index 256") << broken([](GifStream &s) { s.backgroundIndex = 256; });
    // Code sizes from 2 to 8 are allowed. These two rows fall just outside that range on either
    // side.
    QTest::newRow("code size 1") << broken([](GifStream &s) { s.codeSize = 1; });
    QTest::newRow("code size 9") << broken([](GifStream &s) { s.codeSize = 9; });
    QTest::newRow("no frames") << broken([](GifStream &s) { s.frames.clear(); });
    // With an offset of 1, the 4-pixel-wide frame reaches x = 5 on a 4-pixel screen.
    QTest::newRow("frame past the screen's edge") << broken([](GifStream &s) { s.frames[0].offset = {1, 0}; });
    QTest::newRow("frame not indexed") << broken(
        [](GifStream &s) { s.frames[0].pixels = s.frames[0].pixels.convertToFormat(QImage::Format_ARGB32); });
    QTest::newRow("disposal 4") << broken([](GifStream &s) { s.frames[0].control->disposal = 4; });
    QTest::newRow("index past the palette") << broken([](GifStream &s) {
        // At code size 8, index 4 fits in the codes but not in the four-colour palette.
        s.codeSize = 8;
        s.frames[0].pixels.scanLine(0)[0] = 4;
    });
    QTest::newRow("index past the code size") << broken([](GifStream &s) {
        // With 8 colours, index 4 is in the palette, but code size 2 allows only indices 0 to 3.
        s.palette = testPalette(8);
        s.frames[0].pixels.scanLine(0)[0] = 4;
    });
}

void TestGifCodec::rejectsWhatCannotBeWritten()
{
    QFETCH(GifStream, stream);
    // Each malformed stream must be refused with std::invalid_argument rather than written.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, encodeGif(stream));
}

void TestGifCodec::rejectsBrokenStreams_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray whole = encodeGif(simpleStream());
    // Six bytes of signature, seven bytes of logical screen descriptor and three bytes for each of
    // the four colours make 25 bytes.
    const qsizetype headerAndPalette = 6 + 7 + 3 * 4;
    QTest::newRow("empty") << QByteArray();
    // These bytes start with a PNG signature instead of a GIF one.
    QTest::newRow("not a GIF") << QByteArray("\x89PNG\r\n\x1a\n and more");
    QTest::newRow("cut off in the pixels") << whole.first(whole.size() - 6);
    // A header and palette followed directly by the 0x3b trailer make a complete-looking file with
    // no image in it.
    QTest::newRow("no frames") << whole.first(headerAndPalette) + '\x3b';
}

void TestGifCodec::rejectsBrokenStreams()
{
    QFETCH(QByteArray, bytes);
    QString error;
    QVERIFY(!forms::decodeGif(bytes, &error));
    // Each refusal must also say why.
    QVERIFY(!error.isEmpty());
}

void TestGifCodec::keepsOnlyTheChanges_data()
{
    QTest::addColumn<GifStream>("stream");
    // The lists include 0 so that a frame changing nothing is kept as well. The larger counts give
    // frames with wide changed areas.
    QTest::newRow("4 colours") << redrawnNoise(4, {1, 3, 0, 40, 2});
    QTest::newRow("32 colours") << redrawnNoise(32, {5, 1, 200, 0, 3});
    // No index is left over for transparency: each frame takes one its
    // changed pixels do not use.
    QTest::newRow("every one of 256 colours used") << redrawnNoise(256, {2, 1, 4, 0, 3, 60});
}

// The frames show the very same screens for the same delays, each frame
// after the first in the smallest rectangle that holds what it changes.
void TestGifCodec::keepsOnlyTheChanges()
{
    QFETCH(GifStream, stream);
    // Setting a loop count makes the looping extension part of the stream, and it must survive
    // keepingOnlyChanges.
    stream.loopCount = 0;
    const GifStream changes = keepingOnlyChanges(stream);
    const QByteArray bytes = encodeGif(changes);
    const QByteArray asDrawn = encodeGif(stream);
    // Keeping only the changes must give a smaller file than redrawing the whole area every time.
    QVERIFY2(bytes.size() < asDrawn.size(),
             qPrintable(QStringLiteral("%1 bytes against %2 as drawn").arg(bytes.size()).arg(asDrawn.size())));

    QList<QRgb> sortedBefore = stream.palette, sortedAfter = changes.palette;
    std::ranges::sort(sortedBefore);
    std::ranges::sort(sortedAfter);
    // The palette may be reordered but must hold the same colours, so both are compared after
    // sorting.
    QCOMPARE(sortedAfter, sortedBefore);

    // Decoding the stream as drawn gives the reference screens and delays that the smaller stream
    // must match.
    const std::optional<forms::DecodedPicture> expected = forms::decodeGif(asDrawn);
    const std::optional<forms::DecodedPicture> written = forms::decodeGif(bytes);
    QVERIFY(expected && written);
    QCOMPARE(written->frames, expected->frames);
    QCOMPARE(written->delays, expected->delays);
    QCOMPARE(written->loopCount, 0);

    const std::optional<GifLayout> layout = readGifLayout(bytes);
    QVERIFY(layout);
    // The first frame is kept as the whole screen, since nothing lies beneath it.
    QCOMPARE(layout->frames.first().area, QRect(QPoint(0, 0), stream.screenSize));
    bool transparency = false;
    for (qsizetype i = 1; i < layout->frames.size(); ++i) {
        const GifFrameLayout &frame = layout->frames.at(i);
        // Each later frame keeps disposal 1, so the next frame's changes are drawn over it.
        QCOMPARE(frame.control->disposal, 1);
        // A frame may carry its own code size. Without one, it uses the stream's code size.
        QCOMPARE(frame.codeSize, changes.frames.at(i).codeSize.value_or(changes.codeSize));
        const QRect changed = differenceBetween(expected->frames.at(i - 1), expected->frames.at(i));
        // A frame that changes nothing is still written, as a single pixel at its original offset,
        // so that its delay is kept.
        QCOMPARE(frame.area, changed.isEmpty() ? QRect(stream.frames.at(i).offset, QSize(1, 1)) : changed);
        // At least one later frame in the stream has to use a transparent index for pixels that
        // stay the same.
        transparency = transparency || frame.control->transparentIndex;
    }
    QVERIFY(transparency);
}

void TestGifCodec::keepsTheDelayOfAFrameThatChangesNothing()
{
    const GifStream stream = streamOf(
        {4, 2}, 4,
        {frame("0123 3210", control(5, 1)), frame("12 21", control(7, 1), {1, 0}), frame("3", control(9, 1), {3, 1})});
    const GifStream changes = keepingOnlyChanges(stream);
    QCOMPARE(changes.frames.size(), 3);
    // The second frame changes nothing, so it shrinks to one pixel at its own offset, with its
    // delay of 7 kept.
    QCOMPARE(changes.frames.at(1).pixels.size(), QSize(1, 1));
    QCOMPARE(changes.frames.at(1).offset, QPoint(1, 0));
    QCOMPARE(changes.frames.at(1).control->delay, 7);
    QCOMPARE(changes.frames.at(2).control->delay, 9);

    const std::optional<forms::DecodedPicture> picture = forms::decodeGif(encodeGif(changes));
    QVERIFY(picture);
    const QList<QRgb> palette = testPalette(4);
    QCOMPARE(picture->frames,
             (QList<QImage>{expectedFrame("0123 3210", palette), expectedFrame("0123 3210", palette),
                            expectedFrame("0123 3213", palette)}));
    // Delays of 5, 7 and 9 hundredths read back as 50, 70 and 90.
    QCOMPARE(picture->delays, (QList<int>{50, 70, 90}));
}

void TestGifCodec::rejectsWhatCannotKeepOnlyChanges_data()
{
    QTest::addColumn<GifStream>("stream");
    QTest::newRow("a frame cleared after it is shown")
        << streamOf({3, 1}, 4, {frame("111", control(10, 2)), frame("2", control(10, 1), {1, 0})});
    QTest::newRow("a frame restored after it is shown")
        << streamOf({3, 1}, 4, {frame("111", control(10, 1)), frame("2", control(10, 3), {1, 0})});
    QTest::newRow("a later frame with its own transparency")
        << streamOf({3, 1}, 4, {frame("111", control(10, 1)), frame("2", control(10, 1, 0), {1, 0})});
    QTest::newRow("a frame past the screen's edge")
        << streamOf({3, 1}, 4, {frame("111", control(10, 1)), frame("22", control(10, 1), {2, 0})});
}

void TestGifCodec::rejectsWhatCannotKeepOnlyChanges()
{
    QFETCH(GifStream, stream);
    // Streams that cannot be reduced to their changes are refused with std::invalid_argument.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, keepingOnlyChanges(stream));
}

void TestGifCodec::choosesBetweenOwnAndTransparentIndices_data()
{
    QTest::addColumn<QByteArray>("own");
    QTest::addColumn<QByteArray>("mayBeTransparent");
    QTest::addColumn<int>("codeSize");

    // own holds each pixel's index, and mayBeTransparent flags each pixel that may take the
    // transparent index instead.
    QTest::newRow("nothing") << QByteArray() << QByteArray() << 2;
    QTest::newRow("none may") << QByteArray("\1\2\1\2", 4) << QByteArray(4, '\0') << 2;
    QTest::newRow("all may") << QByteArray("\1\2\1\2\3\0", 6) << QByteArray(6, '\1') << 2;
    QRandomGenerator random(11);
    for (const int codeSize : {3, 8}) {
        QByteArray own, may;
        for (int i = 0; i < 20000; ++i) {
            // Runs, so that strings recur.
            own.append(char(i / 7 % 5 == 0 ? random.bounded(1 << codeSize) : (i / 13) % 4 + 1));
            // About one pixel in three may be transparent.
            may.append(char(random.bounded(3) == 0 ? 1 : 0));
        }
        QTest::addRow("20000 pixels at code size %d", codeSize) << own << may << codeSize;
    }
}

// Every pixel keeps its own index or, where it may, takes the transparent
// one; the size told is what the compressor makes of the choice, and a size
// over the limit is not told.
void TestGifCodec::choosesBetweenOwnAndTransparentIndices()
{
    QFETCH(QByteArray, own);
    QFETCH(QByteArray, mayBeTransparent);
    QFETCH(int, codeSize);
    const int transparent = 0;

    const LzwChoice choice = chooseForLzw(own, mayBeTransparent, transparent, codeSize);
    QCOMPARE(choice.indices.size(), own.size());
    for (qsizetype i = 0; i < own.size(); ++i)
        QVERIFY(choice.indices.at(i) == own.at(i) || (mayBeTransparent.at(i) && choice.indices.at(i) == transparent));
    const qsizetype compressed = compressLzw(choice.indices, codeSize).size();
    // The size that chooseForLzw reports must be exactly the length that compressLzw produces for
    // the chosen indices.
    QCOMPARE(choice.size, compressed);
    QCOMPARE(compressedLzwSize(choice.indices, codeSize, compressed), std::optional<qsizetype>(compressed));
    // With the true length as the limit, compressedLzwSize gives that length. One byte below it,
    // it gives no size at all.
    QCOMPARE(compressedLzwSize(choice.indices, codeSize, compressed - 1), std::nullopt);
}

// Frames of few colours have them first, so that their codes are short; a
// frame of many colours cannot, and does not push them back.
void TestGifCodec::putsTheColoursOfSmallFramesFirst()
{
    std::bitset<256> many, few, fewer;
    for (int index = 0; index < 64; ++index)
        many.set(std::size_t(index));
    for (const int index : {40, 50, 60})
        few.set(std::size_t(index));
    fewer.set(63);
    // Five entries cover a palette of 64. The first entry uses all 64 indices, three entries use
    // few or fewer, and the last uses both small sets.
    const QList<int> order =
        paletteOrder({{many, 0, 1000}, {few, 1, 10}, {few, 1, 10}, {fewer, 1, 5}, {few | fewer, 0, 1}}, 64);
    QList<int> sorted = order;
    std::ranges::sort(sorted);
    QList<int> every(64);
    std::iota(every.begin(), every.end(), 0);
    // The order must be a permutation of 0 to 63, so it is sorted and compared with every index.
    QCOMPARE(sorted, every);
    // Indices 40, 50 and 60 move to the front, followed by 63. The entry that uses all 64 does not
    // hold them back.
    QCOMPARE(order.first(3), (QList<int>{40, 50, 60}));
    QCOMPARE(order.at(3), 63);
    QCOMPARE(order.at(4), 0); // the rest keep their order
}

QTEST_GUILESS_MAIN(TestGifCodec)
#include "tst_gifcodec.moc"
