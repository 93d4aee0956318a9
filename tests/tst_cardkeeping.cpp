// Keeping the card: what is saved, copied and printed is the window's own
// card page, and the window offers it on the card page only.
#include "animationtimeline.h"
#include "cardclipboard.h"
#include "cardencoding.h"
#include "cardfile.h"
#include "cardfilename.h"
#include "cardgif.h"
#include "cardkeeper.h"
#include "cardpage.h"
#include "cardprinting.h"
#include "cardtextrows.h"
#include "cardwindow.h"
#include "gifcomposition.h"
#include "image.h"
#include "modaldialog.h"
#include "pixels.h"
#include "placement.h"
#include "programrun.h"
#include "savingfolder.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>

#include <cmath>
#include <cstring>
#include <functional>

#include <gif_lib.h>

namespace {

bool atFirstFrames(const CardWindow &window)
{
    return window.find<forms::Image>(QStringLiteral("img_Star"))->currentFrame() == 0
        && window.find<forms::Image>(QStringLiteral("img_Present1"))->currentFrame() == 0;
}

// The card page as the screen shows it while both animations are at their
// first frames.
QImage cardOnScreen(CardWindow &window)
{
    window->repaint();
    const QImage shown = window.screen();
    return atFirstFrames(window) ? shown : QImage();
}

// The card as it is kept: the window's card page with black where the
// button that sends it stands.
QImage keptCard(QImage shown)
{
    QPainter(&shown).fillRect(placeOf(QStringLiteral("cmd_SendNow")), Qt::black);
    return shown;
}

// What a glance sees: a quarter of the size, so that glyphs placed a fraction
// of a pixel apart look the same.
QImage blurred(const QImage &image)
{
    return image.scaled(image.size() / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The smallest rectangle that holds every pixel in which two screens differ.
QRect differenceBetween(const QImage &before, const QImage &after)
{
    QRect difference;
    const auto rowBytes = std::size_t(after.width()) * sizeof(QRgb);
    for (int y = 0; y < after.height(); ++y) {
        const auto *was = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        const auto *is = reinterpret_cast<const QRgb *>(after.constScanLine(y));
        if (std::memcmp(was, is, rowBytes) == 0)
            continue;
        for (int x = 0; x < after.width(); ++x)
            if (was[x] != is[x])
                difference |= QRect(x, y, 1, 1);
    }
    return difference;
}

void typeFileName(QFileDialog *dialog, const QString &name)
{
    // Set rather than typed: typing opens the name completer's popup, which
    // would take the Enter meant for the dialog.
    dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name);
}

QRect areaOf(const CardWindow &window, const char *control)
{
    return window.find(QString::fromLatin1(control))->geometry();
}

// What the toolkit's own PNG writer makes of a picture.
QByteArray toolkitPng(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

struct PngLayout
{
    int colourType; // 2: red, green and blue; 3: palette
    int bitDepth;
    bool operator==(const PngLayout &) const = default;
};

// From the header chunk, which follows the eight bytes of the signature.
PngLayout layoutOf(const QByteArray &png)
{
    return {quint8(png.at(25)), quint8(png.at(24))};
}

char *toString(const PngLayout &layout)
{
    return QTest::toString(QStringLiteral("colour type %1, %2 bits").arg(layout.colourType).arg(layout.bitDepth));
}

// A picture of exactly so many colours, each at least once, in rows whose
// bits do not end at a byte's end.
QImage pictureOfColours(int colours)
{
    QImage picture(13, 21, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int colour = (y * picture.width() + x) % colours;
            picture.setPixel(x, y, qRgb(colour % 256, colour / 256 * 128, 255 - colour % 256));
        }
    }
    return picture;
}

} // namespace

Q_DECLARE_METATYPE(PngLayout)

class CardKeepingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void shouldSaveWhatTheWindowShows_data();
    void shouldSaveWhatTheWindowShows();
    void shouldPlayTheWindowsAnimationsInTheGif();
    void shouldWriteOnlyWhatChangesInTheGif_data();
    void shouldWriteOnlyWhatChangesInTheGif();
    void shouldScheduleWholeCyclesOfEveryAnimation_data();
    void shouldScheduleWholeCyclesOfEveryAnimation();
    void shouldWritePdfWithTextAsText_data();
    void shouldWritePdfWithTextAsText();
    void shouldLeaveNoEdgeOfThePdfPageThatIsNotTheCard();
    void shouldWritePdfNoLargerThanThePng_data();
    void shouldWritePdfNoLargerThanThePng();
    void shouldWriteThePngsPixelsSmallerThanTheToolkit_data();
    void shouldWriteThePngsPixelsSmallerThanTheToolkit();
    void shouldWriteFewColoursAsAPalette_data();
    void shouldWriteFewColoursAsAPalette();
    void shouldPrintCentredAndAsLargeAsFits();
    void shouldOfferKeepingOnTheCardPageOnly_data();
    void shouldOfferKeepingOnTheCardPageOnly();
    void shouldCopyTheCardAsPng();
    void shouldSaveThroughTheDialogUnderAProposedName();
    void shouldSayWhySavingFailedAndKeepTheCard();
    void shouldOpenThePrintDialog();
    void shouldProposeASafeFileName_data();
    void shouldProposeASafeFileName();

private:
    QTemporaryDir m_home;
};

// A home of its own, with a Pictures folder, for the dialog to propose.
void CardKeepingTest::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("Pictures")));
}

void CardKeepingTest::init()
{
    QGuiApplication::clipboard()->clear();
}

void CardKeepingTest::shouldSaveWhatTheWindowShows_data()
{
    addCardTextRows();
}

// The saved PNG is the window's card page pixel for pixel; the GIF's first
// frame is the same picture in 256 well-chosen colours.
void CardKeepingTest::shouldSaveWhatTheWindowShows()
{
    QFETCH(CardTexts, texts);
    CardWindow window;
    window.openCard(texts);
    const QImage shown = cardOnScreen(window);
    QVERIFY2(!shown.isNull(), "an animation moved on before the card was grabbed");
    QCOMPARE(shown.size(), QSize(725, 565));

    QTemporaryDir folder;
    CardPage card(texts);
    QCOMPARE(saveCard(card, folder.filePath(QStringLiteral("card.png"))), std::nullopt);
    QCOMPARE(saveCard(card, folder.filePath(QStringLiteral("card.gif"))), std::nullopt);
    QCOMPARE(QImage(folder.filePath(QStringLiteral("card.png"))).convertToFormat(QImage::Format_RGB32),
             keptCard(shown));

    QString error;
    const std::optional<ComposedGif> gif = composeGif(folder.filePath(QStringLiteral("card.gif")), &error);
    QVERIFY2(gif, qPrintable(error));
    QCOMPARE(gif->screens.first().size(), shown.size());
    const QRect button = placeOf(QStringLiteral("cmd_SendNow"));
    QCOMPARE(pixels::count(gif->screens.first(), button, qRgb(0, 0, 0)), button.width() * button.height());
    const double colourError = pixels::colourError(gif->screens.first(), keptCard(shown)).mean;
    QVERIFY2(colourError < 2.0, qPrintable(QStringLiteral("mean colour error %1").arg(colourError)));
}

// After the whole card, only the star's and the present's areas change, at
// the moments the window changes them, over 12.8 s that repeat forever.
void CardKeepingTest::shouldPlayTheWindowsAnimationsInTheGif()
{
    CardWindow window;
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("card.gif"));
    CardPage card(CardTexts{});
    QCOMPARE(saveCard(card, file), std::nullopt);
    QVERIFY(QFileInfo(file).size() < 400 * 1024);
    QString error;
    const std::optional<ComposedGif> gif = composeGif(file, &error);
    QVERIFY2(gif, qPrintable(error));

    QCOMPARE(gif->loopCount, 0);
    QCOMPARE(gif->areas.first(), QRect(QPoint(0, 0), QSize(725, 565)));
    QVERIFY(std::ranges::all_of(gif->colourCounts, [](int colours) { return colours <= 256; }));
    QVERIFY(std::ranges::all_of(gif->disposals, [](int disposal) { return disposal == DISPOSE_DO_NOT; }));

    // Hundredths of a second from the start at which each picture's area is drawn.
    const QRect star = areaOf(window, "img_Star");
    const QRect present = areaOf(window, "img_Present1");
    QList<int> starDrawn, presentDrawn;
    int at = 0;
    for (qsizetype i = 1; i < gif->areas.size(); ++i) {
        at += gif->delays.at(i - 1);
        const QRect area = gif->areas.at(i);
        // Only what changes: within the star, within the present, or
        // reaching from one to the other when both change.
        const bool inStar = star.contains(area);
        const bool inPresent = present.contains(area);
        QVERIFY(inStar || inPresent
                || ((star | present).contains(area) && area.intersects(star) && area.intersects(present)));
        if (!inPresent)
            starDrawn.append(at);
        if (!inStar)
            presentDrawn.append(at);
    }
    QCOMPARE(at + gif->delays.last(), 1280);

    // What the window does: each frame stays for its delay, in a loop.
    const auto changesOf = [&window](const char *name, int cycles) {
        const QList<int> delays = window.find<forms::Image>(QString::fromLatin1(name))->frames().delays;
        QList<int> changes;
        int ms = 0;
        for (int i = 0; i < cycles * delays.size() - 1; ++i) {
            ms += delays.at(i % delays.size());
            changes.append(int(std::lround(ms / 10.0)));
        }
        return changes;
    };
    QCOMPARE(starDrawn, changesOf("img_Star", 8));
    QCOMPARE(presentDrawn, changesOf("img_Present1", 5));

    // Nothing else on the card ever changes.
    const QImage &first = gif->screens.first();
    const QImage &last = gif->screens.last();
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            if (!star.contains(x, y) && !present.contains(x, y))
                QCOMPARE(last.pixel(x, y), first.pixel(x, y));
}

void CardKeepingTest::shouldWriteOnlyWhatChangesInTheGif_data()
{
    QTest::addColumn<CardTexts>("texts");
    QTest::newRow("stored texts") << CardTexts{};
    QTest::newRow("names and a message") << CardTexts{QStringLiteral("Ann & Bob"), QStringLiteral("Zoë"),
                                                      QStringLiteral("Many happy returns of the day!")};
    QTest::newRow("a long message") << CardTexts{QStringLiteral("Ann & Bob"), QStringLiteral("Zoë"),
                                                 QStringLiteral("Many happy returns of the day! ").repeated(12)};
}

// Each frame after the first carries only the pixels that change, in the
// smallest rectangle that holds them (one pixel where none changes), and
// shows the very screen of the frames as the card draws them, for as long.
void CardKeepingTest::shouldWriteOnlyWhatChangesInTheGif()
{
    QFETCH(CardTexts, texts);
    CardPage card(texts);
    QTemporaryDir folder;
    const QString written = folder.filePath(QStringLiteral("card.gif"));
    const QString drawn = folder.filePath(QStringLiteral("as drawn.gif"));
    QCOMPARE(saveCard(card, written), std::nullopt);
    QFile drawnFile(drawn);
    QVERIFY(drawnFile.open(QIODevice::WriteOnly));
    QVERIFY(drawnFile.write(cardGif(card, CardGifFrames::AsDrawn)) > 0);
    drawnFile.close();

    QString error;
    const std::optional<ComposedGif> gif = composeGif(written, &error);
    QVERIFY2(gif, qPrintable(error));
    const std::optional<ComposedGif> asDrawn = composeGif(drawn, &error);
    QVERIFY2(asDrawn, qPrintable(error));
    QCOMPARE(gif->screens.size(), asDrawn->screens.size());
    for (qsizetype i = 0; i < gif->screens.size(); ++i)
        QVERIFY2(gif->screens.at(i) == asDrawn->screens.at(i), qPrintable(QStringLiteral("frame %1").arg(i)));
    QCOMPARE(gif->delays, asDrawn->delays);
    QCOMPARE(gif->loopCount, asDrawn->loopCount);
    QCOMPARE(gif->disposals, asDrawn->disposals);

    QCOMPARE(gif->areas.first(), QRect(QPoint(0, 0), card.size()));
    for (qsizetype i = 1; i < gif->areas.size(); ++i) {
        const QRect changed = differenceBetween(gif->screens.at(i - 1), gif->screens.at(i));
        if (changed.isEmpty()) {
            QCOMPARE(gif->areas.at(i).size(), QSize(1, 1));
            QVERIFY(asDrawn->areas.at(i).contains(gif->areas.at(i)));
        } else {
            QCOMPARE(gif->areas.at(i), changed);
        }
    }
    QVERIFY2(QFileInfo(written).size() * 3 < QFileInfo(drawn).size(),
             qPrintable(
                 QStringLiteral("%1 bytes, %2 as drawn").arg(QFileInfo(written).size()).arg(QFileInfo(drawn).size())));
}

void CardKeepingTest::shouldScheduleWholeCyclesOfEveryAnimation_data()
{
    QTest::addColumn<QList<QList<int>>>("delays");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<QList<qint64>>("moments");
    QTest::addColumn<QList<int>>("changes"); // per moment, how many pictures change
    QTest::newRow("one picture") << QList<QList<int>>{{100, 200}} << qint64(300) << QList<qint64>{100} << QList<int>{1};
    QTest::newRow("cycles of 300 and 200 meet at 600")
        << QList<QList<int>>{{100, 200}, {100, 100}} << qint64(600) << QList<qint64>{100, 200, 300, 400, 500}
        << QList<int>{2, 1, 2, 2, 1};
    QTest::newRow("a still picture never changes")
        << QList<QList<int>>{{0, 0}, {50, 50}} << qint64(100) << QList<qint64>{50} << QList<int>{1};
    QTest::newRow("a frame that takes no time is passed over")
        << QList<QList<int>>{{100, 0, 100}} << qint64(200) << QList<qint64>{100} << QList<int>{1};
}

void CardKeepingTest::shouldScheduleWholeCyclesOfEveryAnimation()
{
    QFETCH(QList<QList<int>>, delays);
    QFETCH(qint64, length);
    QFETCH(QList<qint64>, moments);
    QFETCH(QList<int>, changes);
    const AnimationTimeline timeline = animationTimeline(delays);
    QCOMPARE(timeline.length, length);
    QList<qint64> at;
    QList<int> changed;
    for (const AnimationMoment &moment : timeline.moments) {
        at.append(moment.at);
        changed.append(int(moment.changes.size()));
    }
    QCOMPARE(at, moments);
    QCOMPARE(changed, changes);
    if (delays.size() == 1 && delays.first().size() == 3) // the frame after the empty one shows
        QCOMPARE(timeline.moments.first().changes.first().frame, 2);
}

void CardKeepingTest::shouldWritePdfWithTextAsText_data()
{
    QTest::addColumn<CardTexts>("texts");
    QTest::addColumn<QStringList>("searchable");
    QTest::newRow("ampersands") << CardTexts{QStringLiteral("Ann & Bob"), QStringLiteral("Tom"),
                                             QStringLiteral("Fish & chips & cake")}
                                << QStringList{"Dear Ann & Bob", "From Tom", "Fish & chips & cake"};
    QTest::newRow("Greek and Cyrillic") << CardTexts{QStringLiteral("Αλέξανδρος"), QStringLiteral("Дмитрий"),
                                                     QStringLiteral("Χρόνια πολλά")}
                                        << QStringList{"Dear Αλέξανδρος", "From Дмитрий", "Χρόνια πολλά"};
    // Colour emoji are pictures in a PDF, but pictures that show.
    QTest::newRow("emoji") << CardTexts{QStringLiteral("Zoë"), QStringLiteral("Tom"),
                                        QStringLiteral("\U0001F382\U0001F389").repeated(20)}
                           << QStringList{"Dear Zoë", "From Tom"};
}

// The texts can be found and copied; the pictures are images; drawn at the
// screen's resolution, the page looks like the card on the screen.
void CardKeepingTest::shouldWritePdfWithTextAsText()
{
    QFETCH(CardTexts, texts);
    QFETCH(QStringList, searchable);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("card.pdf"));
    CardPage card(texts);
    const QImage shown = card.image();
    QCOMPARE(saveCard(card, file), std::nullopt);
    QCOMPARE(card.image(), shown); // the fonts the screen shares are as they were

    const QString text = output(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}).simplified();
    for (const QString &expected : searchable)
        QVERIFY2(text.contains(expected), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("Send it now")), qPrintable(text));
    QVERIFY(output(QStringLiteral("pdfinfo"), {file}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    const QStringList images = output(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file}).split(u'\n');
    QVERIFY2(images.size() - 3 >= 6, qPrintable(images.join(u'\n'))); // two heading lines and a last empty one

    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                       QStringLiteral("-singlefile"), file, folder.filePath(QStringLiteral("page"))});
    const QImage page = QImage(folder.filePath(QStringLiteral("page.png"))).convertToFormat(QImage::Format_RGB32);
    QVERIFY(std::abs(page.width() - card.size().width()) <= 1 && std::abs(page.height() - card.size().height()) <= 1);
    for (const char *label : {"lbl_To", "lbl_Center", "lbl_From"}) {
        const QRect area = placeOf(QString::fromLatin1(label));
        const double error = pixels::colourError(blurred(page.copy(area)), blurred(shown.copy(area))).mean;
        QVERIFY2(error < 12, qPrintable(QStringLiteral("%1: mean colour error %2").arg(label).arg(error)));
    }
}

// However finely a reader draws the page, no edge of it is anything but the
// card: the page's whole points leave no white line beside it.
void CardKeepingTest::shouldLeaveNoEdgeOfThePdfPageThatIsNotTheCard()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("card.pdf"));
    CardPage card(CardTexts{QStringLiteral("Ann"), QStringLiteral("Tom"), QStringLiteral("Cheers")});
    QCOMPARE(saveCard(card, file), std::nullopt);
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("384"), QStringLiteral("-png"),
                       QStringLiteral("-singlefile"), file, folder.filePath(QStringLiteral("page"))});
    const QImage page = QImage(folder.filePath(QStringLiteral("page.png"))).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!page.isNull());
    const int right = page.width() - 1, bottom = page.height() - 1;
    for (int y = 0; y <= bottom; ++y)
        for (const int x : {0, 1, right - 1, right})
            QVERIFY2(qGray(page.pixel(x, y)) < 40, qPrintable(QStringLiteral("column %1, row %2").arg(x).arg(y)));
    for (int x = 0; x <= right; ++x)
        for (const int y : {0, 1, bottom - 1, bottom})
            QVERIFY2(qGray(page.pixel(x, y)) < 40, qPrintable(QStringLiteral("column %1, row %2").arg(x).arg(y)));
}

void CardKeepingTest::shouldWritePdfNoLargerThanThePng_data()
{
    addCardTextRows();
}

// The pictures are kept without loss, in fewer bytes than as JPEG, so the
// page with its texts and fonts takes no more room than the card's pixels.
void CardKeepingTest::shouldWritePdfNoLargerThanThePng()
{
    QFETCH(CardTexts, texts);
    CardPage card(texts);
    const qsizetype pdf = encodeCard(card, CardFormat::Pdf).size();
    const qsizetype png = encodeCard(card, CardFormat::Png).size();
    QEXPECT_FAIL("scripts and emoji", "each kind of colour emoji shown is a picture at the PDF's 1200 dots to the inch",
                 Continue);
    QEXPECT_FAIL("right to left", "the pictures' full colours and the Arabic and Hebrew faces", Continue);
    QVERIFY2(pdf <= png, qPrintable(QStringLiteral("PDF %1 bytes, PNG %2").arg(pdf).arg(png)));
}

void CardKeepingTest::shouldWriteThePngsPixelsSmallerThanTheToolkit_data()
{
    addCardTextRows();
}

// The PNG holds the card page's pixels exactly, as red, green and blue (a
// card has far more than 256 colours), in at most three quarters of what the
// toolkit's own writer makes of them.
void CardKeepingTest::shouldWriteThePngsPixelsSmallerThanTheToolkit()
{
    QFETCH(CardTexts, texts);
    CardPage card(texts);
    const QImage page = card.image().convertToFormat(QImage::Format_RGB32);
    const QByteArray png = encodeCard(card, CardFormat::Png);
    QCOMPARE(QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32), page);
    QCOMPARE(layoutOf(png), (PngLayout{2, 8}));
    const qsizetype toolkit = toolkitPng(page).size();
    QVERIFY2(png.size() * 4 <= toolkit * 3,
             qPrintable(QStringLiteral("%1 bytes, the toolkit's %2").arg(png.size()).arg(toolkit)));
}

void CardKeepingTest::shouldWriteFewColoursAsAPalette_data()
{
    QTest::addColumn<int>("colours");
    QTest::addColumn<PngLayout>("layout");
    QTest::newRow("one") << 1 << PngLayout{3, 1};
    QTest::newRow("two") << 2 << PngLayout{3, 1};
    QTest::newRow("three") << 3 << PngLayout{3, 2};
    QTest::newRow("sixteen") << 16 << PngLayout{3, 4};
    QTest::newRow("seventeen") << 17 << PngLayout{3, 8};
    QTest::newRow("256") << 256 << PngLayout{3, 8};
    QTest::newRow("257") << 257 << PngLayout{2, 8};
}

// A picture of at most 256 colours is stored as a palette of as few bits as
// they need, any other as red, green and blue; the pixels stay as they were.
void CardKeepingTest::shouldWriteFewColoursAsAPalette()
{
    QFETCH(int, colours);
    QFETCH(PngLayout, layout);
    const QImage picture = pictureOfColours(colours);
    const QByteArray png = cardPng(picture);
    QCOMPARE(layoutOf(png), layout);
    QCOMPARE(QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32), picture);
}

// On an A4 page the card fills the printable width and stands in the middle.
void CardKeepingTest::shouldPrintCentredAndAsLargeAsFits()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    printCard(CardPage(CardTexts{QStringLiteral("Ann"), QStringLiteral("Tom"), QStringLiteral("Cheers")}), printer);

    const QString printed = output(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    QVERIFY(printed.contains(QStringLiteral("Dear Ann")));
    QVERIFY(!printed.contains(QStringLiteral("Send it now")));
    QVERIFY(output(QStringLiteral("pdfinfo"), {file}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    const int dpi = 50;
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                       QStringLiteral("-singlefile"), file, folder.filePath(QStringLiteral("page"))});
    const QImage page(folder.filePath(QStringLiteral("page.png")));
    QVERIFY(!page.isNull());
    QRect card;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 40)
                card |= QRect(x, y, 1, 1);
    const double margin = 10 / 25.4 * dpi;
    QVERIFY2(std::abs(card.left() - margin) <= 2, qPrintable(QString::number(card.left())));
    QVERIFY(std::abs((page.width() - 1 - card.right()) - card.left()) <= 2);
    QVERIFY(std::abs((page.height() - 1 - card.bottom()) - card.top()) <= 2);
    QVERIFY(std::abs(card.width() * 565.0 / 725.0 - card.height()) <= 2);
}

void CardKeepingTest::shouldOfferKeepingOnTheCardPageOnly_data()
{
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("menu"); // none: no menu opens
    QTest::addColumn<QString>("tip");      // the tip over the page
    const QStringList cardMenu{"Edit Texts\tCtrl+E",         "New Card\tCtrl+N",  "-",
                               "Save Card As\u2026\tCtrl+S", "Copy Card\tCtrl+C", "Print Card\u2026\tCtrl+P"};
    QTest::newRow("entry page") << QStringList{} << QStringList{} << QString();
    QTest::newRow("invitation") << QStringList{"cmd_OK"} << QStringList{} << QString();
    QTest::newRow("card page") << QStringList{"cmd_OK", "cmd_ViewMessage"} << cardMenu
                               << "Right-click, or press the Menu key, to save, copy, print or email the card, to "
                                  "edit its texts or to make a new card.";
    QTest::newRow("thank-you page") << QStringList{"cmd_OK", "cmd_ViewMessage", "cmd_SendNow"}
                                    << QStringList{"New Card\tCtrl+N"}
                                    << "Right-click, or press the Menu key, to make a new card.";
}

// The menu opens on a right click, the Menu key and Shift+F10 with the steps
// of the page, and a tip over the page says so; Ctrl+C copies the card on
// the card page only. The entry page and the invitation have none of it.
void CardKeepingTest::shouldOfferKeepingOnTheCardPageOnly()
{
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, menu);
    QFETCH(QString, tip);
    CardWindow window;
    CardKeeper::attachTo(*window.window());
    for (const QString &button : buttons)
        window.click(button);

    const std::function<void()> ways[] = {
        [&window] { QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, QPoint(360, 300)); },
        [&window] { QTest::keyClick(window.window(), Qt::Key_Menu); },
        [&window] { QTest::keyClick(window.window(), Qt::Key_F10, Qt::ShiftModifier); },
    };
    for (const auto &open : ways) {
        open();
        auto *shown = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QCOMPARE(shown != nullptr, !menu.isEmpty());
        if (!shown)
            continue;
        QStringList items;
        for (const QAction *action : shown->actions())
            items.append(action->isSeparator() ? QStringLiteral("-")
                                               : action->text() + u'\t' + action->shortcut().toString());
        QCOMPARE(items, menu);
        shown->close();
    }
    QHelpEvent help(QEvent::ToolTip, QPoint(360, 300), window->mapToGlobal(QPoint(360, 300)));
    QApplication::sendEvent(window.window(), &help);
    QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), tip);
    QToolTip::hideText();

    QGuiApplication::clipboard()->clear();
    QTest::keyClick(window.window(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(copied && copied->hasImage(), buttons.size() == 2);
    QCOMPARE(window.errors(), QStringList());
}

void CardKeepingTest::shouldCopyTheCardAsPng()
{
    CardWindow window;
    CardKeeper::attachTo(*window.window());
    window.openCard(CardTexts{QStringLiteral("Ann & Bob"), QStringLiteral("Zoë"), QStringLiteral("\U0001F382!")});
    const QImage shown = cardOnScreen(window);
    QVERIFY(!shown.isNull());
    QTest::keyClick(window.window(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied && copied->hasFormat(QStringLiteral("image/png")));
    QCOMPARE(QImage::fromData(copied->data(QStringLiteral("image/png")), "PNG").convertToFormat(QImage::Format_RGB32),
             keptCard(shown));
}

// The dialog proposes the recipient's card in the Pictures folder; a name
// typed without an extension takes the chosen format's.
void CardKeepingTest::shouldSaveThroughTheDialogUnderAProposedName()
{
    CardWindow window;
    CardKeeper::attachTo(*window.window());
    window.openCard(CardTexts{QStringLiteral("AC/DC"), {}, {}});
    QTemporaryDir folder;
    QString proposed;
    whenDialogOpens<QFileDialog>([&](QFileDialog *fileDialog) {
        proposed = fileDialog->selectedFiles().value(0);
        fileDialog->selectNameFilter(QStringLiteral("PNG image (*.png)"));
        typeFileName(fileDialog, folder.filePath(QStringLiteral("kept")));
        static_cast<QDialog *>(fileDialog)->accept();
    });
    QTest::keyClick(window.window(), Qt::Key_S, Qt::ControlModifier);
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QCOMPARE(proposed, QDir(pictures).filePath(QStringLiteral("Birthday card for AC-DC.gif")));
    QTRY_VERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("kept.png"))));
    QCOMPARE(QImage(folder.filePath(QStringLiteral("kept.png"))).size(), QSize(725, 565));
}

void CardKeepingTest::shouldSayWhySavingFailedAndKeepTheCard()
{
    CardWindow window;
    CardKeeper::attachTo(*window.window());
    window.openCard();
    QTemporaryDir folder;
    // The name arrives with a line break, which the message shows escaped.
    const QString target = folder.filePath(QStringLiteral("missing\nfolder/card.gif"));
    QString said;
    whenDialogOpens<QMessageBox>([&](QMessageBox *message) {
        said = message->text();
        message->accept();
    });
    whenDialogOpens<QFileDialog>([&](QFileDialog *fileDialog) {
        typeFileName(fileDialog, target);
        static_cast<QDialog *>(fileDialog)->accept();
    });
    QTest::keyClick(window.window(), Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(!said.isEmpty());
    QVERIFY2(
        said.startsWith(QStringLiteral("Cannot save ") + folder.filePath(QStringLiteral("missing\\nfolder/card.gif"))),
        qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("does not exist")), qPrintable(said));
    QVERIFY2(!said.contains(u'\n'), qPrintable(said));
    QVERIFY(window.find(QStringLiteral("cmd_SendNow"))->isVisible());
    QCOMPARE(folderEntries(folder.path()), QStringList());
}

void CardKeepingTest::shouldOpenThePrintDialog()
{
    CardWindow window;
    CardKeeper::attachTo(*window.window());
    window.openCard();
    bool opened = false;
    whenDialogOpens<QPrintDialog>([&](QPrintDialog *dialog) {
        opened = true;
        dialog->reject();
    });
    QTest::keyClick(window.window(), Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(opened);
    QVERIFY(window.find(QStringLiteral("cmd_SendNow"))->isVisible());
}

void CardKeepingTest::shouldProposeASafeFileName_data()
{
    QTest::addColumn<QString>("recipient");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("plain") << "Ann & Bob"
                           << "Birthday card for Ann & Bob.gif";
    QTest::newRow("slashes") << "../../etc/passwd"
                             << "Birthday card for ..-..-etc-passwd.gif";
    QTest::newRow("line breaks and tabs") << "Ann\n\tBob"
                                          << "Birthday card for Ann Bob.gif";
    QTest::newRow("no name") << ""
                             << "Birthday card.gif";
    QTest::newRow("only spaces") << "   "
                                 << "Birthday card.gif";
    QTest::newRow("emoji and scripts") << "Zoë 🎂 سارة"
                                       << "Birthday card for Zoë 🎂 سارة.gif";
}

// Whatever the name, the proposal is one file name that fits the file system.
void CardKeepingTest::shouldProposeASafeFileName()
{
    QFETCH(QString, recipient);
    QFETCH(QString, proposed);
    QCOMPARE(proposedCardFileName(recipient), proposed);

    for (const QString &longName : {QString(100'000, u'é'), QStringLiteral("\U0001F382").repeated(50'000)}) {
        const QString name = proposedCardFileName(longName);
        QVERIFY(name.toUtf8().size() <= 255);
        QVERIFY(name.startsWith(QStringLiteral("Birthday card for ")));
        QVERIFY(name.endsWith(QStringLiteral("\u2026.gif")));
        QVERIFY(!name.at(name.size() - 6).isHighSurrogate());
    }
}

QTEST_MAIN(CardKeepingTest)
#include "tst_cardkeeping.moc"
