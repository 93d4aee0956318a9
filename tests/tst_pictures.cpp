// The program's ten pictures and its icon as they are committed: how each
// stream is stored, what it shows, and that the generator still writes
// exactly these files.
#include "drawing.h"
#include "gifdecoder.h"
#include "giflayout.h"
#include "palette.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// What one picture control holds, and how its stream is stored.
struct StoredPicture
{
    // Name of the stream under FORM_DIR's pictures directory.
    const char *file = nullptr;
    // Draws the picture afresh; framesAsDrawn compares the decoded stream against this drawing
    // after reduction.
    Drawing (*draw)() = nullptr;
    QSize size = {};
    // Entry count of the global palette; it also caps how many opaque colours the decoded frames
    // may use.
    int paletteSize = 0;
    // Empty when no transparent entry exists; it is checked against every frame's graphic control
    // block.
    std::optional<int> transparentIndex = {};
    // Code size read from each frame's image data; every frame must match.
    int codeSize = 0;
    bool interlaced = false;
    QByteArray header = "GIF89a";
    int backgroundIndex = 0;
    // Whether every frame carries a graphic control block; when false, delays, disposals and
    // transparentIndex go unchecked.
    bool graphicControl = true;
    // Its length is also the expected frame count, so the default {0} means a single frame.
    QList<int> delays = {0}; // hundredths of a second, one per frame
    // One disposal method per frame, checked only where a graphic control block exists.
    QList<int> disposals = {0};
    int loopCount = -1; // -1: no loop extension
    // Number of comment blocks the layout reports.
    int comments = 0;
    // Whether any bytes follow the trailer in the stream.
    bool bytesAfterTrailer = false;
    // Pixels outside this rectangle must have alpha 0 in every decoded frame.
    QRect opaqueOnlyWithin = {}; // empty: anywhere
    // When set, every pixel of every decoded frame must have alpha 255.
    bool fullyOpaque = false;
};
// Lets StoredPicture serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(StoredPicture)

namespace {

const QString formDir = QStringLiteral(FORM_DIR);

// A file that cannot be opened gives an empty array, which generatorWritesCommittedFiles reports
// as missing.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray pictureBytes(const char *fileName)
{
    return fileBytes(formDir + QStringLiteral("/pictures/") + QLatin1StringView(fileName));
}

// repeated(8, 9) gives nine 8s, as used for the star's delays.
QList<int> repeated(int value, int times)
{
    return QList<int>(times, value);
}

// A frame as the generator meant it: alone on an empty picture.
QImage frameAlone(QSize size, const QImage &indexedFrame, QPoint offset)
{
    // The canvas starts fully transparent, so everywhere outside the frame's rectangle has alpha
    // 0, as the decoded frame must too.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawImage(offset, indexedFrame);
    return image;
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs the generator once, before every test function, writing into m_generated.
    void initTestCase();
    void storedStreams_data();
    void storedStreams();
    void framesAsDrawn_data();
    void framesAsDrawn();
    void icon();
    void generatorWritesCommittedFiles_data();
    void generatorWritesCommittedFiles();

private:
    static void pictureTable();

    // Holds the generator's output; QTemporaryDir deletes it when the test object is destroyed.
    QTemporaryDir m_generated;
};

void TestPictures::initTestCase()
{
    QVERIFY(m_generated.isValid());
    QProcess generator;
    // The output directory is the generator's only argument.
    generator.start(QStringLiteral(PICTUREGEN_EXECUTABLE), {m_generated.path()});
    // waitForFinished returns false if the generator is still running after 60 seconds.
    QVERIFY(generator.waitForFinished(60000));
    // On failure, the generator's standard error becomes the test message.
    QVERIFY2(generator.exitStatus() == QProcess::NormalExit && generator.exitCode() == 0,
             generator.readAllStandardError().constData());
}

// One row per picture control; img_1 and img_2 share one stream.
void TestPictures::pictureTable()
{
    // Both data functions build the same rows, so row names match across storedStreams and
    // framesAsDrawn; the star row has 19 frames (nine delays of 8, one of 16, nine of 8), each
    // with disposal 2, a GIF87a header, loop count 0, and opaque pixels only inside a 14×12 area
    // at (2, 4).
    QTest::addColumn<StoredPicture>("picture");

    // clang-format off
    QTest::newRow("img_Star") << StoredPicture{
        .file = "star.gif", .draw = drawStar, .size = {18, 18}, .paletteSize = 32, .transparentIndex = 19,
        .codeSize = 5, .interlaced = true, .header = "GIF87a", .backgroundIndex = 19,
        .delays = repeated(8, 9) + QList<int>{16} + repeated(8, 9), .disposals = repeated(2, 19), .loopCount = 0,
        .opaqueOnlyWithin = {2, 4, 14, 12}};
    // Glass declares transparent index 63, yet fullyOpaque requires that no decoded pixel is
    // transparent.
    QTest::newRow("img_Glass") << StoredPicture{
        .file = "glass.gif", .draw = drawGlass, .size = {110, 132}, .paletteSize = 64, .transparentIndex = 63,
        .codeSize = 6, .fullyOpaque = true};
    QTest::newRow("img_Angel") << StoredPicture{
        .file = "angel.gif", .draw = drawAngel, .size = {56, 106}, .paletteSize = 256, .transparentIndex = 0,
        .codeSize = 8, .interlaced = true, .bytesAfterTrailer = true};
    QTest::newRow("img_Present2") << StoredPicture{
        .file = "present2.gif", .draw = drawPresent2, .size = {34, 37}, .paletteSize = 64, .transparentIndex = 1,
        .codeSize = 6, .interlaced = true, .bytesAfterTrailer = true};
    // Present1 has six frames with delays of 1.5 s, 0.15 s, 0.15 s, 0.06 s, 0.1 s and 0.6 s, each
    // with disposal 3, and one comment block.
    QTest::newRow("img_Present1") << StoredPicture{
        .file = "present1.gif", .draw = drawPresent1, .size = {56, 53}, .paletteSize = 16, .transparentIndex = 0,
        .codeSize = 4, .delays = {150, 15, 15, 6, 10, 60}, .disposals = repeated(3, 6), .loopCount = 0,
        .comments = 1, .bytesAfterTrailer = true};
    QTest::newRow("img_Cake") << StoredPicture{
        .file = "cake.gif", .draw = drawCake, .size = {232, 246}, .paletteSize = 256, .codeSize = 8,
        .graphicControl = false, .fullyOpaque = true};
    QTest::newRow("img_4") << StoredPicture{
        .file = "border.gif", .draw = drawBorder, .size = {510, 25}, .paletteSize = 256, .transparentIndex = 255,
        .codeSize = 8};
    QTest::newRow("img_3") << StoredPicture{
        .file = "flower.gif", .draw = drawFlower, .size = {17, 16}, .paletteSize = 32, .transparentIndex = 0,
        .codeSize = 5, .interlaced = true, .backgroundIndex = 255, .bytesAfterTrailer = true};
    // Heart has four entries but is stored with code size 8; img_1 and img_2 both use it, so both
    // rows check the same file.
    const StoredPicture heart{
        .file = "heart.gif", .draw = drawHeart, .size = {17, 16}, .paletteSize = 4, .transparentIndex = 3,
        .codeSize = 8};
    QTest::newRow("img_2") << heart;
    QTest::newRow("img_1") << heart;
    // clang-format on
}

void TestPictures::storedStreams_data()
{
    pictureTable();
}

void TestPictures::storedStreams()
{
    QFETCH(StoredPicture, picture);

    const QByteArray bytes = pictureBytes(picture.file);
    // Reads the stream's block structure without decoding pixels; an empty optional means it could
    // not be parsed.
    const std::optional<GifLayout> layout = readGifLayout(bytes);
    QVERIFY(layout);
    QCOMPARE(layout->version, picture.header);
    QCOMPARE(layout->screenSize, picture.size);
    QCOMPARE(layout->paletteSize, picture.paletteSize);
    QCOMPARE(layout->backgroundIndex, picture.backgroundIndex);
    // A stream with no loop extension reads as -1, matching the table's default.
    QCOMPARE(layout->loopCount.value_or(-1), picture.loopCount);
    QCOMPARE(layout->comments.size(), picture.comments);
    QCOMPARE(!layout->trailing.isEmpty(), picture.bytesAfterTrailer);
    QCOMPARE(layout->frames.size(), picture.delays.size());
    for (qsizetype i = 0; i < picture.delays.size(); ++i) {
        const GifFrameLayout &frame = layout->frames.at(i);
        QCOMPARE(frame.interlaced, picture.interlaced);
        QCOMPARE(frame.codeSize, picture.codeSize);
        // No frame has a local palette, so every frame draws on the global one.
        QCOMPARE(frame.localPalette, false);
        QCOMPARE(frame.control.has_value(), picture.graphicControl);
        if (frame.control) {
            QCOMPARE(frame.control->delay, picture.delays.at(i));
            QCOMPARE(frame.control->disposal, picture.disposals.at(i));
            QCOMPARE(frame.control->transparentIndex, picture.transparentIndex);
        }
    }

    QString error;
    // On failure, error receives the decoder's message, which becomes the test message.
    const std::optional<forms::DecodedPicture> decoded = forms::decodeGif(bytes, &error);
    QVERIFY2(decoded, qPrintable(error));
    QCOMPARE(decoded->size, picture.size);
    QCOMPARE(decoded->frames.size(), picture.delays.size());
    // A default QRect is empty, so an unset opaqueOnlyWithin makes the whole picture drawable.
    const QRect drawable =
        picture.opaqueOnlyWithin.isEmpty() ? QRect(QPoint(), picture.size) : picture.opaqueOnlyWithin;
    QSet<QRgb> coloursUsed;
    for (const QImage &frame : decoded->frames) {
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                const QRgb pixel = frame.pixel(x, y);
                const bool opaque = qAlpha(pixel) == 255;
                if (opaque)
                    coloursUsed.insert(pixel);
                if (picture.fullyOpaque && !opaque)
                    QFAIL(qPrintable(QStringLiteral("transparent pixel at %1, %2").arg(x).arg(y)));
                // Any alpha above 0 fails outside the area, so partly transparent pixels fail
                // there too.
                if (!drawable.contains(x, y) && qAlpha(pixel) != 0)
                    QFAIL(qPrintable(QStringLiteral("pixel drawn outside its area at %1, %2").arg(x).arg(y)));
            }
        }
    }
    // One entry is set aside when a transparent index exists: the star's 32 entries allow 31
    // colours, while the cake's 256 allow 256.
    const int opaqueEntries = picture.paletteSize - (picture.transparentIndex ? 1 : 0);
    QVERIFY2(coloursUsed.size() <= opaqueEntries,
             qPrintable(QStringLiteral("%1 colours in %2 entries").arg(coloursUsed.size()).arg(opaqueEntries)));
}

void TestPictures::framesAsDrawn_data()
{
    pictureTable();
}

// Every frame, of the animations too, stands alone: nothing of an earlier
// frame shows in a later one.
void TestPictures::framesAsDrawn()
{
    QFETCH(StoredPicture, picture);

    // The expected frames come from drawing and reducing again with the table's palette size and
    // transparent index, so the committed stream must match what the reduction gives now.
    const Drawing drawing = picture.draw();
    const IndexedDrawing meant = reduceToPalette(drawing, picture.paletteSize, picture.transparentIndex);
    const std::optional<forms::DecodedPicture> decoded = forms::decodeGif(pictureBytes(picture.file));
    QVERIFY(decoded);
    QCOMPARE(decoded->frames.size(), drawing.frames.size());
    for (qsizetype i = 0; i < drawing.frames.size(); ++i) {
        // Each expected frame is the reduced frame placed at its own offset on a transparent
        // canvas of the picture's size.
        const QImage expected = frameAlone(drawing.size, meant.frames.at(i), drawing.frames.at(i).offset);
        QVERIFY2(decoded->frames.at(i) == expected, qPrintable(QStringLiteral("frame %1 differs").arg(i + 1)));
    }
}

// Read with Qt's own icon reader, which knows nothing of how ours was written.
void TestPictures::icon()
{
    // The icon file holds three images: 32×32 with at most 2 colours, 32×32 with at most 16, and
    // 16×16 with at most 16.
    QImageReader reader(formDir + QStringLiteral("/icon/tallowin.ico"));
    QCOMPARE(reader.imageCount(), 3);
    const QList<QSize> sizes{{32, 32}, {32, 32}, {16, 16}};
    const QList<int> colourLimits{2, 16, 16};
    QList<QImage> images;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), sizes.at(i));
        QSet<QRgb> colours;
        int transparent = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qAlpha(pixel) == 0)
                    ++transparent;
                else
                    colours.insert(pixel);
            }
        }
        QVERIFY2(colours.size() <= colourLimits.at(i), qPrintable(QString::number(colours.size())));
        // Each image must mix transparent and visible pixels, neither all of one nor all of the
        // other.
        QVERIFY(transparent > 0);
        QVERIFY(transparent < image.width() * image.height());
        images.append(image);
    }
    // The two PNGs must equal the second and third icon images; the two-colour image has no PNG.
    QCOMPARE(QImage(formDir + QStringLiteral("/icon/tallowin-32.png")).convertToFormat(QImage::Format_ARGB32),
             images.at(1));
    QCOMPARE(QImage(formDir + QStringLiteral("/icon/tallowin-16.png")).convertToFormat(QImage::Format_ARGB32),
             images.at(2));
}

void TestPictures::generatorWritesCommittedFiles_data()
{
    QTest::addColumn<QString>("path");
    // Paths are relative both to FORM_DIR and to the generated directory; each path also serves as
    // its row name.
    for (const char *path : {"pictures/star.gif", "pictures/glass.gif", "pictures/angel.gif", "pictures/present2.gif",
                             "pictures/present1.gif", "pictures/cake.gif", "pictures/border.gif", "pictures/flower.gif",
                             "pictures/heart.gif", "icon/tallowin.ico", "icon/tallowin-32.png", "icon/tallowin-16.png"})
        QTest::newRow(path) << QString::fromLatin1(path);
}

void TestPictures::generatorWritesCommittedFiles()
{
    QFETCH(QString, path);
    const QByteArray committed = fileBytes(formDir + u'/' + path);
    QVERIFY2(!committed.isEmpty(), "the committed file is missing");
    // A byte-for-byte comparison, so any difference in encoding fails even when the images look
    // the same.
    QVERIFY(fileBytes(m_generated.filePath(path)) == committed);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
