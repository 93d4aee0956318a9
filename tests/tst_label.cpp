/*
 * Pixel tests for forms::Label: word wrapping, clipping at the bottom edge without resizing, and
 * how ampersands are drawn with and without access keys. LabelOnWindow puts a white-on-black label
 * with a fixed font inside a larger grey window, so a grab of the whole window shows anything
 * drawn outside the label, while labelDrawn crops the grab to the label alone. inkedRows reduces a
 * crop to the rows holding any non-background pixel, and the wrap and cut tests compare those
 * rows.
 */
#include "label.h"
#include "pixels.h"

#include <QTest>

namespace {

// Black and white are far apart, so pixels the text touches are easy to tell from the background.
constexpr QRgb Background = qRgb(0, 0, 0);
constexpr QRgb Ink = qRgb(255, 255, 255);

// A label on a grey window, as the card shows one.
class LabelOnWindow
{
public:
    LabelOnWindow(const QString &caption, bool useMnemonic, QSize size = {200, 60})
    {
        // Places the label with 10 pixels of window on its left, top and right and 30 below, so
        // the grab can show drawing outside it.
        window.resize(size.width() + 20, size.height() + 40);
        QPalette grey;
        grey.setColor(QPalette::Window, Qt::gray);
        window.setPalette(grey);
        window.setAutoFillBackground(true);
        label = new forms::Label(&window);
        label->setGeometry(QRect(QPoint(10, 10), size));
        QPalette colours;
        colours.setColor(QPalette::Window, Background);
        colours.setColor(QPalette::WindowText, Ink);
        label->setPalette(colours);
        // A pixel size keeps line heights, and thresholds such as 10 and 35 rows, independent of
        // screen resolution.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(16);
        label->setFont(font);
        label->setUseMnemonic(useMnemonic);
        label->setCaption(caption);
    }

    // One pixel format makes image equality and comparisons against qRgb values behave the same
    // whatever format the grab returns.
    [[nodiscard]] QImage drawn() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    [[nodiscard]] QImage labelDrawn() { return drawn().copy(label->geometry()); }

    QWidget window;
    forms::Label *label;
};

// The rows of the label that hold any ink.
QList<int> inkedRows(const QImage &image)
{
    QList<int> rows;
    // A row counts as inked when fewer than all its pixels are background; in a 100-wide row, 99
    // background pixels are enough.
    for (int y = 0; y < image.height(); ++y)
        if (pixels::count(image, QRect(0, y, image.width(), 1), Background) < image.width())
            rows.append(y);
    return rows;
}

} // namespace

class LabelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldBreakLinesBetweenWords();
    void shouldCutOffAtBottomEdgeWithoutGrowing();
    void shouldTreatAmpersandsAsAccessKeysOnlyWhenAsked_data();
    void shouldTreatAmpersandsAsAccessKeysOnlyWhenAsked();
    void shouldUnderlineCharacterAfterSingleAmpersand();
};

void LabelTest::shouldBreakLinesBetweenWords()
{
    LabelOnWindow oneWord(QStringLiteral("Birthday"), false, {100, 60});
    LabelOnWindow words(QStringLiteral("Birthday Birthday Birthday"), false, {100, 60});
    const QList<int> single = inkedRows(oneWord.labelDrawn());
    const QList<int> wrapped = inkedRows(words.labelDrawn());
    QVERIFY(!single.isEmpty());
    // A drop of more than 10 rows with a 16-pixel font means the text reached at least a second
    // line.
    QVERIFY2(wrapped.last() > single.last() + 10, "the words went on to a second line");
    // Each line starts with a whole word: the first line is the single word, pixel for pixel.
    const QRect firstLine(0, 0, words.label->width(), single.last() + 1);
    QCOMPARE(words.labelDrawn().copy(firstLine), oneWord.labelDrawn().copy(firstLine));
}

void LabelTest::shouldCutOffAtBottomEdgeWithoutGrowing()
{
    // Two hundred copies are far more than two lines of 16-pixel text in 40 rows can hold.
    LabelOnWindow label(QStringLiteral("many words ").repeated(200), false, {200, 40});
    QCOMPARE(label.label->size(), QSize(200, 40));
    const QImage drawn = label.drawn();
    // The label spans rows 10 to 49 of an 80-row window, so this region covers rows 50 to 79
    // across the full width.
    const QRect below(0, label.label->geometry().bottom() + 1, drawn.width(),
                      drawn.height() - label.label->geometry().bottom() - 1);
    QVERIFY(pixels::only(drawn, below, QColor(Qt::gray).rgb()));
    // Ink in row 35 or lower of 40 shows a partly drawn last line, clipped at the edge.
    QVERIFY(inkedRows(label.labelDrawn()).last() >= 35); // the last line is cut, not left out
}

void LabelTest::shouldTreatAmpersandsAsAccessKeysOnlyWhenAsked_data()
{
    QTest::addColumn<QString>("mnemonicCaption");
    QTest::addColumn<QString>("literalCaption");
    QTest::newRow("two ampersands draw one") << "Tom && Jerry"
                                             << "Tom & Jerry";
    QTest::newRow("a lone trailing one draws nothing") << "Tom&"
                                                       << "Tom";
}

void LabelTest::shouldTreatAmpersandsAsAccessKeysOnlyWhenAsked()
{
    QFETCH(QString, mnemonicCaption);
    QFETCH(QString, literalCaption);
    LabelOnWindow mnemonic(mnemonicCaption, true);
    LabelOnWindow literal(literalCaption, false);
    // With access keys on, the marker ampersands are removed, so both labels show the same text.
    QCOMPARE(mnemonic.label->shownText(), literalCaption);
    QCOMPARE(literal.label->shownText(), literalCaption);
    QCOMPARE(mnemonic.labelDrawn(), literal.labelDrawn());
}

void LabelTest::shouldUnderlineCharacterAfterSingleAmpersand()
{
    LabelOnWindow accessKey(QStringLiteral("&Tom"), true);
    LabelOnWindow plain(QStringLiteral("Tom"), false);
    LabelOnWindow typed(QStringLiteral("&Tom"), false);
    const QImage underlined = accessKey.labelDrawn();
    QVERIFY(underlined != plain.labelDrawn());
    QVERIFY(underlined != typed.labelDrawn());
    // A line under the T, just below the baseline, that the plain word lacks.
    const QFontMetrics metrics(accessKey.label->font());
    // A strip the width of the T, running from the baseline down through the descent, assuming the
    // text starts at the label's top-left corner.
    const QRect underT(0, metrics.ascent(), metrics.horizontalAdvance(u'T'), metrics.descent());
    const int background = underT.width() * underT.height();
    // Needs at least half the strip's width in inked pixels: a strip 10 wide and 4 high has 40
    // pixels, so at most 34 may be background.
    QVERIFY(pixels::count(underlined, underT, Background) < background - underT.width() / 2);
    QCOMPARE(pixels::count(plain.labelDrawn(), underT, Background), background);
}

QTEST_MAIN(LabelTest)
#include "tst_label.moc"
