// The window and the card in every language the program speaks: which one
// the desktop asks for, translations that are whole, every page's texts in
// their places, the card's language apart from the window's, and a
// stand-in language whose longer, marked texts find any text left
// untranslatable or without room.
#include "cardfile.h"
#include "cardkeeper.h"
#include "cardlanguage.h"
#include "cardlanguagemenu.h"
#include "cardpage.h"
#include "cardwindow.h"
#include "cardwords.h"
#include "desktoplanguage.h"
#include "label.h"
#include "languages.h"
#include "programrun.h"
#include "pseudotranslator.h"
#include "translation.h"
#include "waysback.h"
#include "windowlanguage.h"

#include <QDomDocument>
#include <QFile>
#include <QHelpEvent>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QTranslator>

#include <algorithm>

namespace {

const QString TranslationsDir = QStringLiteral(TRANSLATIONS_DIR);
const CardTexts Texts{QStringLiteral("Anna"), QStringLiteral("Ben"), QStringLiteral("Alles Gute!")};

QSet<QString> placeholders(const QString &text)
{
    QSet<QString> found;
    static const QRegularExpression placeholder(QStringLiteral("%L?[0-9]+"));
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// Sets the window's and the card's language for one test, and back to
// English after it.
class Speaking
{
public:
    explicit Speaking(const Language &language)
    {
        chooseWindowLanguage(language);
        installWindowLanguage();
        setCardLanguage(language);
    }
    ~Speaking()
    {
        chooseWindowLanguage(english());
        setCardLanguage(english());
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
    Speaking(const Speaking &) = delete;
    Speaking &operator=(const Speaking &) = delete;
};

QString pdfText(const QString &file)
{
    return output(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}).simplified();
}

// The program in the desktop language given.
Run runInLanguage(const QStringList &arguments, const QString &language)
{
    return runProgram(arguments, QDir::tempPath(), [&language](QProcess &, QProcessEnvironment &environment) {
        environment.remove(QStringLiteral("LC_ALL"));
        environment.remove(QStringLiteral("LC_MESSAGES"));
        environment.insert(QStringLiteral("LANGUAGE"), language);
        environment.insert(QStringLiteral("LANG"), language + QStringLiteral(".UTF-8"));
    });
}

// Every text the window shows now: the visible labels and buttons.
QList<QWidget *> shownTexts(const CardWindow &window)
{
    QList<QWidget *> shown;
    for (QWidget *widget : window->findChildren<QWidget *>())
        if (widget->isVisibleTo(window.window())
            && (qobject_cast<forms::Label *>(widget) || qobject_cast<QPushButton *>(widget)))
            shown.append(widget);
    return shown;
}

// A label shows its whole caption; a button's caption fits inside it.
QString textOutOfPlace(const QList<QWidget *> &shown)
{
    for (QWidget *widget : shown) {
        if (auto *label = qobject_cast<forms::Label *>(widget); label && label->captionCut())
            return label->objectName() + QStringLiteral(" is cut: ") + label->caption();
        if (auto *button = qobject_cast<QPushButton *>(widget);
            button && button->fontMetrics().horizontalAdvance(button->text()) > button->width() - 12)
            return button->objectName() + QStringLiteral(" is too narrow: ") + button->text();
    }
    return {};
}

// The languages in the entry page's menu are named in themselves, never
// translated.
bool namesALanguageInItself(const QString &text)
{
    return std::ranges::any_of(
        languages(), [&text](const Language &language) { return text == QString::fromUtf8(language.ownName); });
}

QString captionOf(QWidget *widget)
{
    if (auto *label = qobject_cast<forms::Label *>(widget))
        return label->caption();
    return static_cast<QPushButton *>(widget)->text();
}

} // namespace

class LanguagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldFollowTheDesktopsLanguage_data();
    void shouldFollowTheDesktopsLanguage();
    void shouldTranslateEveryTextWhole_data();
    void shouldTranslateEveryTextWhole();
    void shouldShowEveryPageWholeInEveryLanguage_data();
    void shouldShowEveryPageWholeInEveryLanguage();
    void shouldMarkEveryTextInThePseudoLanguage();
    void shouldKeepTheCardInItsLanguage_data();
    void shouldKeepTheCardInItsLanguage();
    void shouldAnswerOnTheCommandLineInTheDesktopsLanguage_data();
    void shouldAnswerOnTheCommandLineInTheDesktopsLanguage();
    void shouldRefuseAnUnknownLanguageInOneLine();
    void shouldChooseTheCardsLanguageFromTheEntryPagesMenu();
    void shouldSpeakInTheToolkitsDialogsToo_data();
    void shouldSpeakInTheToolkitsDialogsToo();
    void shouldFallBackToEnglishWhereATranslationFails();
};

void LanguagesTest::shouldFollowTheDesktopsLanguage_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("code");
    QTest::newRow("nothing set") << QStringList{} << "en";
    QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << "de";
    QTest::newRow("LANGUAGE first") << QStringList{"LANGUAGE=es:de", "LANG=de_DE.UTF-8"} << "es";
    QTest::newRow("LANGUAGE skips what is missing") << QStringList{"LANGUAGE=eo:sv:ar", "LANG=de_DE.UTF-8"} << "ar";
    QTest::newRow("C locale ignores LANGUAGE") << QStringList{"LANGUAGE=de", "LANG=C.UTF-8"} << "en";
    QTest::newRow("LC_ALL over LANG") << QStringList{"LC_ALL=es_ES.UTF-8", "LANG=de_DE.UTF-8"} << "es";
    QTest::newRow("LC_MESSAGES over LANG") << QStringList{"LC_MESSAGES=ar_EG.UTF-8", "LANG=de_DE.UTF-8"} << "ar";
    QTest::newRow("region of a language") << QStringList{"LANG=de_AT.UTF-8"} << "de";
    QTest::newRow("Portuguese of Portugal") << QStringList{"LANG=pt_PT.UTF-8"} << "pt_BR";
    QTest::newRow("traditional Chinese") << QStringList{"LANG=zh_TW.UTF-8"} << "en";
    QTest::newRow("modifier") << QStringList{"LANG=sr_RS@latin", "LANGUAGE=ar_EG@x:en"} << "ar";
    QTest::newRow("a language it lacks") << QStringList{"LANG=fi_FI.UTF-8"} << "en";
}

void LanguagesTest::shouldFollowTheDesktopsLanguage()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, code);
    const char *variables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    QList<QPair<QByteArray, QByteArray>> saved;
    for (const char *variable : variables) {
        saved.append({variable, qgetenv(variable)});
        qunsetenv(variable);
    }
    for (const QString &setting : environment)
        qputenv(setting.section(u'=', 0, 0).toLatin1(), setting.section(u'=', 1).toUtf8());
    const QString chosen = QString::fromLatin1(desktopLanguage().code);
    for (const auto &[variable, value] : saved)
        value.isEmpty() ? qunsetenv(variable.constData()) : qputenv(variable.constData(), value);
    QCOMPARE(chosen, code);
}

void LanguagesTest::shouldTranslateEveryTextWhole_data()
{
    QTest::addColumn<QString>("code");
    for (const Language &language : languages().subspan(1))
        QTest::newRow(language.code) << QString::fromLatin1(language.code);
}

// Each language's file gives every text, keeps its placeholders, says
// which way the language reads, and is built into the program.
void LanguagesTest::shouldTranslateEveryTextWhole()
{
    QFETCH(QString, code);
    QFile file(TranslationsDir + QStringLiteral("/tallowin_%1.ts").arg(code));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    QVERIFY(document.setContent(&file));
    const QDomNodeList messages = document.elementsByTagName(QStringLiteral("message"));
    QVERIFY(messages.size() > 100);
    const Translation translation(*languageOfCode(code));
    QVERIFY(translation.own());
    for (int i = 0; i < messages.size(); ++i) {
        const QDomElement message = messages.at(i).toElement();
        const QString context = message.parentNode().firstChildElement(QStringLiteral("name")).text();
        const QString source = message.firstChildElement(QStringLiteral("source")).text();
        const QDomElement translated = message.firstChildElement(QStringLiteral("translation"));
        const QString where = context + QStringLiteral(": ") + source;
        QVERIFY2(!translated.text().trimmed().isEmpty() && !translated.hasAttribute(QStringLiteral("type")),
                 qPrintable(where));
        QCOMPARE(placeholders(translated.text()), placeholders(source));
        QCOMPARE(translation.own()->translate(context.toUtf8(), source.toUtf8()), translated.text());
        if (source == QLatin1StringView("QT_LAYOUT_DIRECTION")) {
            const bool rightToLeft = code == QLatin1StringView("ar") || code == QLatin1StringView("he");
            QCOMPARE(translated.text(), rightToLeft ? QStringLiteral("RTL") : QStringLiteral("LTR"));
        }
    }
}

void LanguagesTest::shouldShowEveryPageWholeInEveryLanguage_data()
{
    QTest::addColumn<QString>("code");
    for (const Language &language : languages())
        QTest::newRow(language.code) << QString::fromLatin1(language.code);
    QTest::newRow("pseudo") << QString::fromLatin1(pseudoLanguage().code);
}

// Entry page, card and thanks: no text cut or too wide for its place, the
// card's words in the card's language, read from its side.
void LanguagesTest::shouldShowEveryPageWholeInEveryLanguage()
{
    QFETCH(QString, code);
    const Language &language = *languageOfCode(code);
    const Speaking speaking(language);
    CardWindow window;
    QVERIFY(window.exposed());
    QCOMPARE(textOutOfPlace(shownTexts(window)), QString());
    window.openCard(Texts);
    QCOMPARE(textOutOfPlace(shownTexts(window)), QString());
    QCOMPARE(window.find<forms::Label>(QStringLiteral("lbl_To"))->caption(), greeting(QStringLiteral("Anna")));
    QCOMPARE(window.find<forms::Label>(QStringLiteral("lbl_From"))->caption(), signature(QStringLiteral("Ben")));
    QVERIFY(greeting(QStringLiteral("Anna")).contains(QStringLiteral("Anna")));
    const bool rightToLeft = code == QLatin1StringView("ar") || code == QLatin1StringView("he");
    QCOMPARE(window.find(QStringLiteral("lbl_SpecialMessage"))->layoutDirection() == Qt::RightToLeft, rightToLeft);
    QCOMPARE(window->layoutDirection() == Qt::RightToLeft, rightToLeft);
    window.click(QStringLiteral("cmd_SendNow"));
    QCOMPARE(textOutOfPlace(shownTexts(window)), QString());
    QVERIFY(window.errors().isEmpty());
}

// In the stand-in language every text the window shows is marked, on every
// page: a text that is not is not translatable.
void LanguagesTest::shouldMarkEveryTextInThePseudoLanguage()
{
    const Speaking speaking(pseudoLanguage());
    CardWindow window;
    const auto unmarked = [&window] {
        QStringList found;
        for (QWidget *widget : shownTexts(window))
            if (widget->objectName() != QLatin1StringView("lbl_Center")
                && !captionOf(widget).contains(QStringLiteral("\u27e6")))
                found.append(widget->objectName());
        for (QWidget *widget : window->findChildren<QWidget *>())
            if (widget->isVisibleTo(window.window()) && !widget->accessibleName().isEmpty()
                && !widget->accessibleName().contains(QStringLiteral("\u27e6")))
                found.append(widget->objectName());
        return found;
    };
    // The page's menu and its tip, where the page has them.
    const auto unmarkedSteps = [&window] {
        QStringList found;
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, QPoint(40, 300));
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (const QAction *action : menu->actions())
                if (!action->text().isEmpty() && !action->text().contains(QStringLiteral("\u27e6"))
                    && !namesALanguageInItself(action->text()))
                    found.append(action->text());
            menu->close();
        }
        QHelpEvent help(QEvent::ToolTip, QPoint(40, 300), window->mapToGlobal(QPoint(40, 300)));
        QApplication::sendEvent(window.window(), &help);
        if (!QToolTip::text().contains(QStringLiteral("\u27e6")))
            found.append(QToolTip::text());
        QToolTip::hideText();
        return found;
    };
    offerCardLanguages(CardKeeper::attachTo(*window.window()));
    QCOMPARE(unmarked(), QStringList());
    QCOMPARE(unmarkedSteps(), QStringList());
    QVERIFY(window->windowTitle().contains(QStringLiteral("\u27e6")));
    window.openCard(Texts);
    QCOMPARE(unmarked(), QStringList());
    QCOMPARE(unmarkedSteps(), QStringList());
    QVERIFY(window.find(QStringLiteral("cmd_SendNow"))->accessibleDescription().contains(QStringLiteral("\u27e6")));
    window.click(QStringLiteral("cmd_SendNow"));
    QCOMPARE(unmarked(), QStringList());
    QCOMPARE(unmarkedSteps(), QStringList());
}

void LanguagesTest::shouldKeepTheCardInItsLanguage_data()
{
    QTest::addColumn<QString>("code");
    for (const Language &language : languages())
        QTest::newRow(language.code) << QString::fromLatin1(language.code);
    QTest::newRow("pseudo") << QString::fromLatin1(pseudoLanguage().code);
}

// The kept card (PNG, GIF and PDF) shows the card's words whole, and the
// PDF's text is in the card's language.
void LanguagesTest::shouldKeepTheCardInItsLanguage()
{
    QFETCH(QString, code);
    const Speaking speaking(*languageOfCode(code));
    QTemporaryDir folder;
    CardPage card(Texts);
    QCOMPARE(card.cutTexts(), QStringList());
    for (const char *format : {"png", "gif", "pdf"}) {
        const QString file = folder.filePath(QStringLiteral("card.") + QLatin1StringView(format));
        QCOMPARE(saveCard(card, file), std::nullopt);
    }
    const QString text = pdfText(folder.filePath(QStringLiteral("card.pdf")));
    // The PDF's text runs in reading order, Arabic in the shapes its
    // letters take, between marks of direction, its commas where a reader of
    // the text puts them; a line may break anywhere.
    const auto unbroken = [](QString words) {
        static const QRegularExpression spacesAndMarks(QStringLiteral("[\\s\\p{P}\u200e\u200f\u202a-\u202e]"));
        return words.normalized(QString::NormalizationForm_KC).remove(spacesAndMarks);
    };
    QVERIFY2(text.contains(QStringLiteral("Anna")) && text.contains(QStringLiteral("Ben")), qPrintable(text));
    QStringList missing;
    for (const QString &expected : {greeting(QStringLiteral("Anna")), signature(QStringLiteral("Ben")), birthdayWish()})
        if (!unbroken(text).contains(unbroken(expected)))
            missing.append(expected);
    // The toolkit's PDF writer gives text only to glyphs in a face's map of
    // characters: not to Devanagari's joined letters and placed vowel signs,
    // nor to the "Th" that Linux Libertine joins into one glyph.
    QEXPECT_FAIL("hi", "the toolkit's PDF writer gives shaped Devanagari no text", Continue);
    QEXPECT_FAIL("vi", "the toolkit's PDF writer gives Linux Libertine's \"Th\" no text", Continue);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'|') + QStringLiteral(" not in ") + text));
}

void LanguagesTest::shouldAnswerOnTheCommandLineInTheDesktopsLanguage_data()
{
    shouldTranslateEveryTextWhole_data();
}

// Help, a mistake and the want of a display in the desktop's language; the
// card in the language asked for with --language, whatever the desktop speaks.
void LanguagesTest::shouldAnswerOnTheCommandLineInTheDesktopsLanguage()
{
    QFETCH(QString, code);
    const Translation translation(*languageOfCode(code));
    const auto inLanguage = [&translation](const char *context, const char *source) {
        return translation.own()->translate(context, source);
    };
    const Run help = runInLanguage({QStringLiteral("--help")}, code);
    QCOMPARE(help.status, 0);
    const QString usage = inLanguage("CommandLine",
                                     "Usage: tallowin [options]\n"
                                     "Makes a birthday card: type the names and a message, view the card, send it.\n"
                                     "\n"
                                     "Options:\n"
                                     "%1\n"
                                     "\n"
                                     "Languages of the card: %2\n"
                                     "\n"
                                     "Without --save, the names and the message fill the boxes of the window's\n"
                                     "first page. A text left out keeps what its box holds when the window opens.\n"
                                     "\n"
                                     "The toolkit's options, with one dash or two:\n"
                                     "%3\n"
                                     "\n"
                                     "The toolkit's own messages are hidden; QT_LOGGING_RULES='*=true' shows them.\n"
                                     "\n"
                                     "Exit status: 0 when all went well, 1 when the card could not be saved or no\n"
                                     "window could be opened, 2 when the command line is wrong.\n");
    QVERIFY(!usage.isEmpty());
    QVERIFY2(help.out.startsWith(usage.section(u'\n', 0, 1)), qPrintable(help.out));
    QVERIFY(help.out.contains(inLanguage("CommandLine", "the message on the card")));
    const Run mistake = runInLanguage({QStringLiteral("--to")}, code);
    QCOMPARE(mistake.status, 2);
    QCOMPARE(mistake.err.trimmed(),
             inLanguage("CommandLine", "tallowin: %1; see 'tallowin --help'")
                 .arg(inLanguage("CommandLine", "--to needs a name")));

    const Run noDisplay = runInLanguage({}, code);
    QCOMPARE(noDisplay.status, 1);
    QCOMPARE(noDisplay.err.trimmed(),
             inLanguage("DisplayProbe", "tallowin: no display to open the window on: %1; start it from a desktop session")
                 .arg(inLanguage("DisplayProbe", "neither WAYLAND_DISPLAY nor DISPLAY is set")));

    // The desktop's language for the window; another, Spanish or else
    // German, for the card.
    const QString cardCode = code == QLatin1StringView("es") ? QStringLiteral("de") : QStringLiteral("es");
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("card.pdf"));
    const Run saved = runInLanguage({QStringLiteral("--to"), QStringLiteral("Anna"), QStringLiteral("--language"),
                                     cardCode, QStringLiteral("--save"), file},
                                    code);
    QCOMPARE(saved.status, 0);
    const Translation card(*languageOfCode(cardCode));
    QVERIFY2(pdfText(file).contains(card.own()->translate("CardWords", "Dear %1").arg(QStringLiteral("Anna"))),
             qPrintable(pdfText(file)));
}

void LanguagesTest::shouldRefuseAnUnknownLanguageInOneLine()
{
    for (const QString &code : {QStringLiteral("xx"), QStringLiteral("en_XA"), QString(), QStringLiteral("de;rm")}) {
        const Run run =
            runInLanguage({QStringLiteral("--language=") + code, QStringLiteral("--help")}, QStringLiteral("C"));
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err.count(u'\n'), 1);
        QVERIFY2(run.err.contains(languageCodes()), qPrintable(run.err));
    }
}

// The entry page's menu, however it opens, names each language in itself
// and checks the card's; a choice changes the card's words and not the
// window's, and holds for the next card too.
void LanguagesTest::shouldChooseTheCardsLanguageFromTheEntryPagesMenu()
{
    const Speaking speaking(english());
    CardWindow window;
    offerCardLanguages(CardKeeper::attachTo(*window.window()));
    QStringList expected{QStringLiteral("Language of the Card")};
    for (const Language &language : languages())
        expected.append(QString::fromUtf8(language.ownName));
    const auto choose = [&window, &expected](const std::function<void()> &open, const QString &choice) {
        open();
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList items;
        QString checked;
        for (QAction *action : menu->actions()) {
            items.append(action->text());
            if (action->isChecked())
                checked = action->text();
        }
        QCOMPARE(items, expected);
        QCOMPARE(checked, QString::fromUtf8(cardLanguage().ownName));
        const QList<QAction *> actions = menu->actions();
        const auto chosen = std::ranges::find(actions, choice, &QAction::text);
        QVERIFY(chosen != actions.end());
        (*chosen)->trigger();
        menu->close();
        QCOMPARE(QString::fromUtf8(cardLanguage().ownName), choice);
    };
    // The Menu key is the window's, even in a text box, once the window is
    // the active one.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.window()));
    window.find(QStringLiteral("txt_Receipient"))->setFocus();
    choose([&window] { QTest::keyClick(window.find(QStringLiteral("txt_Receipient")), Qt::Key_Menu); },
           QStringLiteral("Deutsch"));
    window.openCard(Texts);
    QCOMPARE(window.find<forms::Label>(QStringLiteral("lbl_To"))->caption(), QStringLiteral("Für Anna"));
    QCOMPARE(window.find<QPushButton>(QStringLiteral("cmd_SendNow"))->text(), QStringLiteral("Send it now"));

    EditTexts(*window.window());
    choose([&window] { QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, QPoint(40, 300)); },
           QStringLiteral("日本語"));
    QHelpEvent help(QEvent::ToolTip, QPoint(40, 300), window->mapToGlobal(QPoint(40, 300)));
    QApplication::sendEvent(window.window(), &help);
    QCOMPARE(QToolTip::text(),
             QStringLiteral("Right-click, or press the Menu key, to choose the language of the card."));
    QToolTip::hideText();
    window.click(QStringLiteral("cmd_OK"));
    window.click(QStringLiteral("cmd_ViewMessage"));
    QCOMPARE(window.find<forms::Label>(QStringLiteral("lbl_To"))->caption(), QStringLiteral("Annaさんへ"));
    QCOMPARE(window.errors(), QStringList());
}

void LanguagesTest::shouldSpeakInTheToolkitsDialogsToo_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("close");
    QTest::newRow("en") << "en"
                        << "Close";
    QTest::newRow("de") << "de"
                        << "Schließen";
    QTest::newRow("ja") << "ja"
                        << "閉じる";
    QTest::newRow("ru") << "ru"
                        << "Закрыть";
}

// A dialog's standard buttons are the toolkit's words, in the window's
// language as Debian translates them.
void LanguagesTest::shouldSpeakInTheToolkitsDialogsToo()
{
    QFETCH(QString, code);
    QFETCH(QString, close);
    const Speaking speaking(*languageOfCode(code));
    QMessageBox box(QMessageBox::Information, QString(), QString(), QMessageBox::Close);
    QCOMPARE(box.button(QMessageBox::Close)->text(), close);
}

namespace {

// A translation that has lost the name's place in its patterns, and has no
// word at all for a text added after it.
class BrokenTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(sourceText, "Dear %1") == 0)
            return QStringLiteral("Liebe");
        return {};
    }
    bool isEmpty() const override { return false; }
};

} // namespace

// A greeting that would drop the name, and a text without a translation,
// show in English, never as an empty place.
void LanguagesTest::shouldFallBackToEnglishWhereATranslationFails()
{
    const BrokenTranslator broken;
    setCardTranslator(&broken);
    QCOMPARE(greeting(QStringLiteral("Anna")), QStringLiteral("Dear Anna"));
    QCOMPARE(signature(QStringLiteral("Ben")), QStringLiteral("From Ben"));
    QCOMPARE(birthdayWish(),
             QStringLiteral("Happy Birthday!!  Hope you have a great year and more to come before you..."));
    setCardTranslator(nullptr);
}

QTEST_MAIN(LanguagesTest)

#include "tst_languages.moc"
