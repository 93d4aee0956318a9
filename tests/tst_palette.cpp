// Reducing a drawing to the one palette its GIF stream holds.
#include "palette.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace {

// Needs at least one image, since the drawing's size comes from first(); every frame is converted
// to ARGB32 and gets {} and zero for its remaining fields.
Drawing drawingOf(const QList<QImage> &frames)
{
    Drawing drawing{frames.first().size(), {}};
    for (const QImage &image : frames)
        drawing.frames.append({image.convertToFormat(QImage::Format_ARGB32), {}, 0, 0});
    return drawing;
}

// Fills row by row: pixel i goes to x = i % width, y = i / width, so with width 3, i = 4 lands at
// (1, 1); callers pass exactly width × height colours because the image is not filled first.
QImage imageOf(QSize size, const QList<QRgb> &pixels)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int i = 0; i < pixels.size(); ++i)
        image.setPixel(i % size.width(), i / size.width(), pixels.at(i));
    return image;
}

// Turning an indexed frame back into ARGB32 replaces each index with its palette colour, so the
// result compares pixel for pixel with the source image.
QImage shown(const QImage &indexedFrame)
{
    return indexedFrame.convertToFormat(QImage::Format_ARGB32);
}

// Only pixels with alpha 255 count, so transparent and partly transparent pixels never add to the
// colour total.
QSet<QRgb> opaqueColoursOf(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                colours.insert(image.pixel(x, y));
    return colours;
}

// The largest difference over red, green and blue, ignoring alpha: (200, 0, 0) against (190, 5, 0)
// gives 10.
int largestChannelError(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Fully transparent black; the transparent palette entry must equal it exactly, because frames are
// compared with the source images by exact equality.
const QRgb none = qRgba(0, 0, 0, 0);
const QRgb red = qRgb(200, 0, 0);
const QRgb green = qRgb(0, 160, 0);
const QRgb blue = qRgb(0, 0, 220);

} // namespace

class TestPalette : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsFewColoursExactly_data();
    void keepsFewColoursExactly();
    void alphaBelowHalfIsTransparent();
    void reducesManyColoursWithLittleError();
    void keepsASmallDistantPatch();
    void rejectsImpossibleReductions_data();
    void rejectsImpossibleReductions();
};

void TestPalette::keepsFewColoursExactly_data()
{
    QTest::addColumn<int>("paletteSize");
    QTest::addColumn<int>("transparentIndex"); // -1: none

    QTest::newRow("4 entries, transparent last") << 4 << 3;
    QTest::newRow("4 entries, transparent first") << 4 << 0;
    QTest::newRow("8 entries, transparent in between") << 8 << 2;
    // The three colours and the transparent entry take only four of the 256 entries; the test
    // checks the other entries only through the palette's size.
    QTest::newRow("256 entries, transparent past the colours") << 256 << 255;
}

// Two frames share the palette: red and green in one, blue in the other.
void TestPalette::keepsFewColoursExactly()
{
    QFETCH(int, paletteSize);
    QFETCH(int, transparentIndex);

    const QImage first = imageOf({3, 1}, {red, none, green});
    const QImage second = imageOf({3, 1}, {blue, blue, none});
    // Both frames are reduced together, so the single palette must hold red, green and blue at
    // once.
    const IndexedDrawing indexed = reduceToPalette(drawingOf({first, second}), paletteSize, transparentIndex);

    QCOMPARE(indexed.palette.size(), paletteSize);
    QCOMPARE(indexed.palette.at(transparentIndex), none);
    // The set's contains() is true only when all three colours appear; where they sit in the
    // palette is left open.
    QCOMPARE(QSet<QRgb>(indexed.palette.begin(), indexed.palette.end()).contains({red, green, blue}), true);
    QCOMPARE(indexed.frames.size(), 2);
    // The transparent pixels match only because the entry at transparentIndex is exactly none.
    QCOMPARE(shown(indexed.frames.at(0)), first);
    QCOMPARE(shown(indexed.frames.at(1)), second);
}

void TestPalette::alphaBelowHalfIsTransparent()
{
    // Alphas 0 and 127 must become transparent, while 128 and 255 become opaque red, so the cut
    // lies between 127 and 128 and a half-opaque pixel comes back fully opaque.
    const QImage faint = imageOf({4, 1}, {qRgba(200, 0, 0, 0), qRgba(200, 0, 0, 127), qRgba(200, 0, 0, 128), red});
    const IndexedDrawing indexed = reduceToPalette(drawingOf({faint}), 4, 0);
    QCOMPARE(shown(indexed.frames.first()), imageOf({4, 1}, {none, none, red, red}));
}

void TestPalette::reducesManyColoursWithLittleError()
{
    // Three rows of 256 shades each: a grey ramp, a red ramp and a blue ramp.
    QImage ramp(256, 3, QImage::Format_ARGB32);
    for (int x = 0; x < 256; ++x) {
        ramp.setPixel(x, 0, qRgb(x, x, x));
        ramp.setPixel(x, 1, qRgb(x, 0, 0));
        ramp.setPixel(x, 2, qRgb(0, 0, x));
    }
    // With no transparent index, every pixel maps to an opaque entry.
    const IndexedDrawing indexed = reduceToPalette(drawingOf({ramp}), 32, std::nullopt);

    const QImage reduced = shown(indexed.frames.first());
    QVERIFY(opaqueColoursOf(reduced).size() <= 32);
    int worst = 0;
    for (int y = 0; y < ramp.height(); ++y)
        for (int x = 0; x < ramp.width(); ++x)
            worst = std::max(worst, largestChannelError(ramp.pixel(x, y), reduced.pixel(x, y)));
    // 768 shades along three lines in 32 colours: one colour for every 24
    // shades, so no pixel should be off by more than that.
    QVERIFY2(worst <= 24, qPrintable(QString::number(worst)));
}

// A small leaf in a large, finely shaded petal keeps a green of its own.
void TestPalette::keepsASmallDistantPatch()
{
    // The petal is a gradient: red runs from 200 to 239 across x, green from 80 to 119 down y, and
    // blue stays at 150.
    QImage picture(40, 40, QImage::Format_ARGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            picture.setPixel(x, y, qRgb(200 + x, 80 + y, 150));
    // The leaf covers 25 of the 1600 pixels; its green channel runs from 120 to 128, since x + y
    // is at most 8.
    const QRect leaf(0, 0, 5, 5);
    for (int y = leaf.top(); y <= leaf.bottom(); ++y)
        for (int x = leaf.left(); x <= leaf.right(); ++x)
            picture.setPixel(x, y, qRgb(0, 120 + x + y, 0));
    // With only four entries, the small leaf must still get a green entry near its own colours,
    // within 8 in every channel.
    const IndexedDrawing indexed = reduceToPalette(drawingOf({picture}), 4, std::nullopt);

    const QImage reduced = shown(indexed.frames.first());
    for (int y = leaf.top(); y <= leaf.bottom(); ++y)
        for (int x = leaf.left(); x <= leaf.right(); ++x)
            QVERIFY(largestChannelError(reduced.pixel(x, y), picture.pixel(x, y)) <= 8);
}

void TestPalette::rejectsImpossibleReductions_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("paletteSize");
    QTest::addColumn<int>("transparentIndex"); // -1: none

    // opaque needs no transparent entry; withHole has one transparent pixel.
    const QImage opaque = imageOf({2, 1}, {red, green});
    const QImage withHole = imageOf({2, 1}, {red, none});
    QTest::newRow("transparent pixels without a transparent index") << withHole << 4 << -1;
    // Index 4 in a four-entry palette is one past the last entry.
    QTest::newRow("transparent index past the palette") << withHole << 4 << 4;
    QTest::newRow("palette of one entry") << opaque << 1 << -1;
    // A GIF palette holds at most 256 entries.
    QTest::newRow("palette of 257 entries") << opaque << 257 << -1;
}

void TestPalette::rejectsImpossibleReductions()
{
    QFETCH(QImage, image);
    QFETCH(int, paletteSize);
    QFETCH(int, transparentIndex);
    // The data column can hold only an int, so -1 is turned into an empty optional here.
    const std::optional<int> index = transparentIndex < 0 ? std::nullopt : std::optional<int>(transparentIndex);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, reduceToPalette(drawingOf({image}), paletteSize, index));
}

QTEST_GUILESS_MAIN(TestPalette)
#include "tst_palette.moc"
