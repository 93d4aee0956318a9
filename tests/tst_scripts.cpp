// Names and messages in any script show real letters, shaped as that script
// needs, in every control that shows what the user typed.
#include "cardwindow.h"
#include "label.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>

namespace {

// The controls that show typed text: the entry page's text boxes and the
// card's labels.
constexpr const char *TextBoxes[] = {"txt_Receipient", "txt_Sender", "txt_Message"};
constexpr const char *CardLabels[] = {"lbl_To", "lbl_From", "lbl_Center"};

// Lays a text out on one line, as a text box does.
void layOutOnOneLine(QTextLayout &layout)
{
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

// Characters that no installed face has are drawn as hollow boxes by a
// stand-in with no character map, and no name.
bool isRealFace(const QRawFont &face)
{
    return face.isValid() && !face.fontTable("cmap").isEmpty();
}

QString faceName(const QRawFont &face)
{
    return isRealFace(face) ? face.familyName() : QStringLiteral("boxes");
}

// Variation selectors and joiners choose or join glyphs; they have none.
bool needsGlyph(char32_t character)
{
    return !QChar::isSpace(character) && QChar::category(character) != QChar::Other_Format
        && !(character >= 0xFE00 && character <= 0xFE0F);
}

// The characters of a text that would show as empty boxes, or not at all:
// those the faces that draw it have no glyph for.
QString missingGlyphs(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layOutOnOneLine(layout);
    const QList<QGlyphRun> runs = layout.glyphRuns();
    QString missing;
    for (const QGlyphRun &run : runs)
        if (run.glyphIndexes().contains(0u))
            missing += QStringLiteral("[.notdef in %1]").arg(faceName(run.rawFont()));
    for (char32_t character : text.toUcs4()) {
        const auto drawn = [character](const QGlyphRun &run) {
            return isRealFace(run.rawFont()) && run.rawFont().supportsCharacter(character);
        };
        if (needsGlyph(character) && std::ranges::none_of(runs, drawn))
            missing += QString::fromUcs4(&character, 1);
    }
    return missing;
}

// Whether a mark sits above or below the line: stacked on its letter.
bool movesMarksOffTheLine(const QList<QGlyphRun> &runs)
{
    for (const QGlyphRun &run : runs) {
        const QList<QPointF> positions = run.positions();
        const auto offTheLine = [&positions](QPointF at) { return qAbs(at.y() - positions.first().y()) > 0.5; };
        if (!positions.isEmpty() && std::ranges::any_of(positions, offTheLine))
            return true;
    }
    return false;
}

// Whether the faces draw a word otherwise than its characters one by one,
// each with the glyph its face maps it to: joined, combined into conjuncts,
// split, reordered, or with marks stacked on their letters. Both are taken in
// the order of the characters, cluster by cluster.
bool isShaped(const QString &word, const QFont &font)
{
    QTextLayout layout(word, font);
    layOutOnOneLine(layout);
    QList<quint32> shaped, oneByOne;
    QList<QGlyphRun> previousCluster;
    for (qsizetype at = 0; at < word.size();) {
        const qsizetype length = word.at(at).isHighSurrogate() ? 2 : 1;
        const QList<QGlyphRun> cluster = layout.glyphRuns(int(at), int(length));
        if (!cluster.isEmpty())
            oneByOne += cluster.first().rawFont().glyphIndexesForString(word.mid(at, length));
        if (cluster != previousCluster)
            for (const QGlyphRun &run : cluster)
                shaped += run.glyphIndexes();
        previousCluster = cluster;
        at += length;
    }
    return shaped != oneByOne || movesMarksOffTheLine(layout.glyphRuns());
}

// The first row of a text box, inside its frame, where the text leaves dark
// ink; -1 when there is none.
int topRowOfInk(QWidget *textBox)
{
    const QImage shown = textBox->grab().toImage();
    for (int y = 1; y < shown.height() - 1; ++y)
        for (int x = 2; x < shown.width() - 2; ++x)
            if (qMax(qMax(qRed(shown.pixel(x, y)), qGreen(shown.pixel(x, y))), qBlue(shown.pixel(x, y))) < 100)
                return y;
    return -1;
}

QString shownText(QWidget *control)
{
    if (auto *label = qobject_cast<forms::Label *>(control))
        return label->caption();
    return qobject_cast<QLineEdit *>(control)->text();
}

} // namespace

class ScriptsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldShowEveryScriptInRealShapedGlyphs_data();
    void shouldShowEveryScriptInRealShapedGlyphs();
    void shouldShowMarksAboveTheLineWholeInTextBoxes_data();
    void shouldShowMarksAboveTheLineWholeInTextBoxes();
    void shouldKeepCardNamesInSerifFaces_data();
    void shouldKeepCardNamesInSerifFaces();
};

void ScriptsTest::shouldShowEveryScriptInRealShapedGlyphs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shaped"); // every word needs shaping to read right

    // clang-format off
    QTest::newRow("Latin with diacritics") << QStringLiteral("Zoë Renée Øster Łódź Nguyễn") << false;
    QTest::newRow("Greek")      << QStringLiteral("Χρόνια πολλά Ελένη") << false;
    QTest::newRow("Cyrillic")   << QStringLiteral("С днём рождения Наталья") << false;
    QTest::newRow("Armenian")   << QStringLiteral("Անահիտ Շնորհավոր") << false;
    QTest::newRow("Georgian")   << QStringLiteral("ნინო გილოცავ") << false;
    QTest::newRow("Hebrew")     << QStringLiteral("יום הולדת שמח נועה") << false;
    QTest::newRow("Arabic")     << QStringLiteral("عيد ميلاد سعيد فاطمة") << true;
    QTest::newRow("Devanagari") << QStringLiteral("प्रिया कृष्ण") << true;
    QTest::newRow("Bengali")    << QStringLiteral("সুস্মিতা ক্ষমা") << true;
    QTest::newRow("Gurmukhi")   << QStringLiteral("ਪ੍ਰੀਤ") << true;
    QTest::newRow("Gujarati")   << QStringLiteral("કૃષ્ણ") << true;
    QTest::newRow("Tamil")      << QStringLiteral("கோபால் க்ஷேமம்") << true;
    QTest::newRow("Telugu")     << QStringLiteral("శ్రీనివాస్") << true;
    QTest::newRow("Kannada")    << QStringLiteral("ಲಕ್ಷ್ಮಿ") << true;
    QTest::newRow("Malayalam")  << QStringLiteral("ലക്ഷ്മി") << true;
    QTest::newRow("Sinhala")    << QStringLiteral("ශ්‍රියා කෝසල") << true;
    QTest::newRow("Thai")       << QStringLiteral("น้ำทิพย์ ชื่นจิต") << true;
    QTest::newRow("Lao")        << QStringLiteral("ຄຳພອນ") << true;
    QTest::newRow("Tibetan")    << QStringLiteral("བཀྲ་ཤིས་བདེ་ལེགས") << true;
    QTest::newRow("Myanmar")    << QStringLiteral("အောင် မြန်မာ") << true;
    QTest::newRow("Ethiopic")   << QStringLiteral("አበበ መልካም ልደት") << false;
    QTest::newRow("Khmer")      << QStringLiteral("ស្រីពេជ្រ") << true;
    QTest::newRow("Hangul")     << QStringLiteral("김민지 생일 축하해") << false;
    QTest::newRow("Chinese")    << QStringLiteral("生日快乐 王芳") << false;
    QTest::newRow("Japanese")   << QStringLiteral("さくら サクラ お誕生日おめでとう") << false;
    QTest::newRow("emoji")      << QStringLiteral("🎂🎉🎁❤️ 😀") << false;
    QTest::newRow("emoji sequences") << QStringLiteral("👩‍👩‍👧 🇮🇳 👍🏽") << true;
    // clang-format on
}

// The text typed into each box shows in the box, and on the card in the
// label's own face or the one the toolkit falls back to for that script.
void ScriptsTest::shouldShowEveryScriptInRealShapedGlyphs()
{
    QFETCH(QString, text);
    QFETCH(bool, shaped);
    CardWindow window;
    window.openCard({text, text, text});

    QList<QWidget *> controls;
    for (const char *name : TextBoxes)
        controls << window.find(name);
    for (const char *name : CardLabels)
        controls << window.find(name);
    for (QWidget *control : controls) {
        const QString shown = shownText(control);
        QVERIFY2(shown.contains(text), qPrintable(control->objectName() + ": " + shown));
        const QString missing = missingGlyphs(shown, control->font());
        QVERIFY2(missing.isEmpty(), qPrintable(control->objectName() + " has no glyph for " + missing));
        if (!shaped)
            continue;
        for (const QString &word : text.split(u' '))
            QVERIFY2(isShaped(word, control->font()), qPrintable(control->objectName() + " leaves unshaped: " + word));
    }
    QVERIFY(window.errors().isEmpty());
}

void ScriptsTest::shouldShowMarksAboveTheLineWholeInTextBoxes_data()
{
    shouldShowEveryScriptInRealShapedGlyphs_data();
}

// A text box draws nothing above its contents; marks that Thai, Myanmar or
// Tibetan stack over their letters must fall inside, below the frame's edge.
void ScriptsTest::shouldShowMarksAboveTheLineWholeInTextBoxes()
{
    QFETCH(QString, text);
    CardWindow window;
    for (const char *box : TextBoxes) {
        window.setText(box, text);
        window.find(box)->clearFocus(); // no text cursor
        const int topRow = topRowOfInk(window.find(box));
        if (qstrcmp(box, "txt_Message") != 0)
            QEXPECT_FAIL("Tibetan", "Tibetan stacks stand taller than a name box", Continue);
        QVERIFY2(topRow != 1, qPrintable(QStringLiteral("%1: the text reaches the top of the contents").arg(box)));
    }
}

void ScriptsTest::shouldKeepCardNamesInSerifFaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("accented Latin") << QStringLiteral("Łucja Nguyễn Zoë");
    QTest::newRow("Greek") << QStringLiteral("Ελένη");
    QTest::newRow("Cyrillic") << QStringLiteral("Наталья");
}

// The card's serif face lacks some letters in bold; those come from another
// serif face, so that a name does not mix in sans-serif letters.
void ScriptsTest::shouldKeepCardNamesInSerifFaces()
{
    QFETCH(QString, name);
    CardWindow window;
    window.openCard({name, std::nullopt, std::nullopt});
    const auto *label = window.find<forms::Label>("lbl_To");
    QTextLayout layout(label->caption(), label->font());
    layOutOnOneLine(layout);
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QString face = faceName(run.rawFont());
        QVERIFY2(face.startsWith("EB Garamond", Qt::CaseInsensitive) || face == "DejaVu Serif", qPrintable(face));
    }
}

QTEST_MAIN(ScriptsTest)
#include "tst_scripts.moc"
