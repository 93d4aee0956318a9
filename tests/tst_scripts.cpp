// Names and messages in any script show real letters, shaped as that script
// needs, in every control that shows what the user typed.
#include "cardfile.h"
#include "cardpage.h"
#include "cardwindow.h"
#include "label.h"

#include <QGlyphRun>
#include <QPainter>
#include <QProcess>
#include <QRawFont>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTextLayout>

#include <algorithm>

namespace {

// The controls that show typed text: the entry page's text boxes and the
// card's labels.
constexpr const char *TextBoxes[] = {"txt_Receipient", "txt_Sender", "txt_Message"};
constexpr const char *CardLabels[] = {"lbl_To", "lbl_From", "lbl_Center"};
// The face and style of the card labels' Latin, Greek and Cyrillic letters.
const QString CardFace = QStringLiteral("linux libertine o bold");

// Lays a text out on one line, as a text box does.
void layOutOnOneLine(QTextLayout &layout)
{
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

QList<QGlyphRun> laidOutOnOneLine(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layOutOnOneLine(layout);
    return layout.glyphRuns();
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
    const QList<QGlyphRun> runs = laidOutOnOneLine(text, font);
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

// A face as one family in one style, in lower case as the toolkit names the
// faces it puts in another's place: "linux libertine o bold".
QString faceAndStyle(const QRawFont &face)
{
    return (faceName(face) + u' ' + face.styleName()).toLower();
}

// The faces that draw the letters of each script in a text. Spaces,
// punctuation and marks belong to the letters around them.
QMap<QChar::Script, QSet<QString>> facesOfEachScript(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layOutOnOneLine(layout);
    QMap<QChar::Script, QSet<QString>> faces;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype length = text.at(at).isHighSurrogate() ? 2 : 1;
        const QChar::Script script = QChar::script(text.mid(at, length).toUcs4().first());
        if (script != QChar::Script_Common && script != QChar::Script_Inherited)
            for (const QGlyphRun &run : layout.glyphRuns(int(at), int(length)))
                faces[script] << faceAndStyle(run.rawFont());
        at += length;
    }
    return faces;
}

// The PostScript name a face is known by in a PDF, from its name table.
QString postScriptName(const QRawFont &face)
{
    const QByteArray table = face.fontTable("name");
    const auto number = [&table](qsizetype at) {
        return at + 2 <= table.size() ? qFromBigEndian<quint16>(table.constData() + at) : 0;
    };
    const qsizetype strings = number(4);
    for (qsizetype record = 6; record + 12 <= 6 + 12 * number(2); record += 12) {
        const quint16 platform = number(record), nameId = number(record + 6);
        const QByteArray name = table.mid(strings + number(record + 10), number(record + 8));
        if (nameId == 6 && platform == 3)
            return QStringDecoder(QStringDecoder::Utf16BE).decode(name);
        if (nameId == 6 && platform == 1)
            return QString::fromLatin1(name);
    }
    return faceName(face);
}

// The names of the fonts a PDF file embeds, as pdffonts lists them.
QSet<QString> pdfFonts(const QString &file)
{
    QProcess pdffonts;
    pdffonts.start(QStringLiteral("pdffonts"), {file});
    pdffonts.waitForFinished(30000);
    QSet<QString> names;
    const QStringList lines = QString::fromUtf8(pdffonts.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines.mid(2)) // under the heading and its rule
        names << line.section(u' ', 0, 0).section(u'+', -1);
    return names;
}

// The first and the last row of an image where letters leave any ink on the
// black card, however faint; -1 when there are none.
struct InkRows
{
    int top = -1;
    int bottom = -1;
};

InkRows inkRows(const QImage &image)
{
    InkRows rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & RGB_MASK) != 0) {
                rows.top = rows.top < 0 ? y : rows.top;
                rows.bottom = y;
                break;
            }
    return rows;
}

// A text on one line, drawn as a card label draws it but with room to spare
// above the line's top, which lies that many rows down.
QImage drawnWithRoomAbove(const forms::Label &label, int room)
{
    QImage image(label.size() + QSize(0, room), QImage::Format_RGB32);
    image.fill(Qt::black);
    QTextLayout layout(label.shownText(), label.font());
    layout.setTextOption(QTextOption(label.alignment() == forms::Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(label.width());
    line.setPosition(QPointF(0, room));
    layout.endLayout();
    QPainter painter(&image);
    painter.setPen(Qt::white);
    layout.draw(&painter, QPointF(0, 0));
    return image;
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
    void shouldSetEveryLanguageInOneFacePerScript_data();
    void shouldSetEveryLanguageInOneFacePerScript();
    void shouldShowMarksOverTheFirstLineWholeOnTheCard_data();
    void shouldShowMarksOverTheFirstLineWholeOnTheCard();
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

void ScriptsTest::shouldSetEveryLanguageInOneFacePerScript_data()
{
    QTest::addColumn<QString>("text");

    // clang-format off
    QTest::newRow("French")     << QStringLiteral("Joyeux anniversaire, chère Élodie ! François Lefèvre, Œdipe");
    QTest::newRow("German")     << QStringLiteral("Zoë Müller, alles Gute, Jürgen Groß und Ärzte");
    QTest::newRow("Spanish")    << QStringLiteral("¡Feliz cumpleaños, Begoña Muñoz! ¿Ángel?");
    QTest::newRow("Polish")     << QStringLiteral("Łukasz Żółć, sto lat! Źdźbło, Ścisła");
    QTest::newRow("Czech")      << QStringLiteral("Všechno nejlepší, Jiří Dvořák a Kateřina Růžičková");
    QTest::newRow("Turkish")    << QStringLiteral("İyi ki doğdun Ayşe Gül Şahin, Ilgaz Çağrı ıyı");
    QTest::newRow("Romanian")   << QStringLiteral("La mulți ani, Ștefan Țurcanu și Mădălina Bârsan");
    QTest::newRow("Icelandic")  << QStringLiteral("Til hamingju með afmælið, Þórður Sigurðsson og Ásdís Ýr");
    QTest::newRow("Vietnamese") << QStringLiteral("Chúc mừng sinh nhật Nguyễn Thị Ấu, Trần Văn Đức, Ữ Ệ");
    QTest::newRow("Greek")      << QStringLiteral("Χρόνια πολλά, Σοφία Παπαδοπούλου! Ἀλέξανδρος");
    QTest::newRow("Russian")    << QStringLiteral("С днём рождения, Дмитрий! Наталья Ёлкина");
    QTest::newRow("Serbian")    << QStringLiteral("Срећан рођендан, Ђорђе Јовановић и Љиљана Џајић");
    QTest::newRow("Arabic")     << QStringLiteral("Fatima فاطمة الزهراء، عيد ميلاد سعيد");
    QTest::newRow("Hindi")      << QStringLiteral("Priya प्रिया शर्मा, जन्मदिन मुबारक");
    QTest::newRow("Japanese")   << QStringLiteral("Sakura さくら 桜 サクラ お誕生日おめでとう");
    // clang-format on
}

// Every Latin, Greek and Cyrillic letter on the card comes from the card's
// own face in its own bold, beside the plain Latin letters; any other script
// comes from one face of its own. No letter is missing, on the card and in
// the kept PDF, which embeds the very faces the card shows.
void ScriptsTest::shouldSetEveryLanguageInOneFacePerScript()
{
    QFETCH(QString, text);
    CardWindow window;
    window.openCard({text, text, text});

    QSet<QString> shownFaces;
    for (const char *name : CardLabels) {
        const auto *label = window.find<forms::Label>(name);
        const QString shown = label->shownText();
        QCOMPARE(missingGlyphs(shown, label->font()), QString());
        const QMap<QChar::Script, QSet<QString>> facesByScript = facesOfEachScript(shown, label->font());
        for (auto [script, faces] : facesByScript.asKeyValueRange()) {
            const QString where =
                QStringLiteral("%1, script %2: %3").arg(name).arg(script).arg(faces.values().join(u','));
            if (script == QChar::Script_Latin || script == QChar::Script_Greek || script == QChar::Script_Cyrillic)
                QVERIFY2(faces == QSet<QString>{CardFace}, qPrintable(where));
            else
                QVERIFY2(faces.size() == 1 && !faces.contains(CardFace), qPrintable(where));
        }
        for (const QGlyphRun &run : laidOutOnOneLine(shown, label->font()))
            shownFaces << postScriptName(run.rawFont());
    }

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("card.pdf"));
    CardPage card({text, text, text});
    QCOMPARE(saveCard(card, file), std::nullopt);
    const QSet<QString> keptFaces = pdfFonts(file);
    QVERIFY2(keptFaces.contains(shownFaces), qPrintable(keptFaces.values().join(u' ')));
    const QSet<QString> plainCardFaces = [&folder] {
        const QString plain = folder.filePath(QStringLiteral("plain.pdf"));
        CardPage plainCard({QStringLiteral("Ann"), QStringLiteral("Tom"), QStringLiteral("Cheers")});
        (void)saveCard(plainCard, plain);
        return pdfFonts(plain);
    }();
    QCOMPARE(keptFaces - plainCardFaces - shownFaces, QSet<QString>());
}

void ScriptsTest::shouldShowMarksOverTheFirstLineWholeOnTheCard_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("no marks") << QStringLiteral("Ann Hobbs");
    QTest::newRow("Latin capitals") << QStringLiteral("É Ž Ő Å Ç Ş Ţ");
    QTest::newRow("Vietnamese stacked marks") << QStringLiteral("Ấ Ữ Ệ Ẫ");
    QTest::newRow("Thai") << QStringLiteral("น้ำทิพย์ ปิ่น");
    QTest::newRow("Devanagari") << QStringLiteral("कीर्ति");
    QTest::newRow("Tibetan") << QStringLiteral("བཀྲ་ཤིས་");
}

// A first line whose letters carry marks above them shows the marks whole:
// its ink is as tall as that of the same line drawn with room to spare, and
// the line starts no lower than the marks need, so a line without them
// keeps its place.
void ScriptsTest::shouldShowMarksOverTheFirstLineWholeOnTheCard()
{
    QFETCH(QString, text);
    CardWindow window;
    window.openCard({text, text, text});
    for (const char *name : CardLabels) {
        auto *label = window.find<forms::Label>(name);
        const InkRows onCard = inkRows(label->grab().toImage());
        const int room = 100;
        const InkRows expected = inkRows(drawnWithRoomAbove(*label, room));
        const QString where = QStringLiteral("%1: ink rows %2-%3 on the card, %4-%5 with room")
                                  .arg(name)
                                  .arg(onCard.top)
                                  .arg(onCard.bottom)
                                  .arg(expected.top - room)
                                  .arg(expected.bottom - room);
        QVERIFY2(onCard.bottom - onCard.top == expected.bottom - expected.top, qPrintable(where));
        QVERIFY2(onCard.top == std::max(expected.top - room, 0), qPrintable(where));
    }
}

QTEST_MAIN(ScriptsTest)
#include "tst_scripts.moc"
