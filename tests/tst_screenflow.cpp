/*
 * Drives a CardWindow through its four pages by clicking cmd_OK, cmd_ViewMessage and cmd_SendNow
 * in that order, then checks which controls show, the background colour and the card captions
 * built from the typed texts. pageShown works out the current page only from control visibility,
 * using the ControlPages table, so every test reads pages the same way. Further tests check that
 * repeated clicks run each handler once, that a failing handler step is reported and stops the
 * handler, and that the Ctrl+E and Ctrl+N shortcuts lead back to the entry page. Each test builds
 * its own window, so no state carries over between them.
 */
#include "cardkeeper.h"
#include "cardwindow.h"
#include "label.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

namespace {

enum class Page { Entry, Invitation, Card, ThankYou };

// Which page each control belongs to; a control is visible exactly while its
// page is the current one.
// clang-format off
const QList<std::pair<QString, Page>> ControlPages{
    {"lbl_Title", Page::Entry},          {"lbl_Please", Page::Entry},      {"lbl_Receipient", Page::Entry},
    {"lbl_Sender", Page::Entry},         {"lbl_Message", Page::Entry},     {"txt_Receipient", Page::Entry},
    {"txt_Sender", Page::Entry},         {"txt_Message", Page::Entry},     {"cmd_OK", Page::Entry},
    {"img_1", Page::Entry},              {"img_2", Page::Entry},           {"img_3", Page::Entry},
    {"img_4", Page::Entry},              {"cmd_ViewMessage", Page::Invitation},
    {"lbl_To", Page::Card},              {"lbl_From", Page::Card},         {"lbl_Center", Page::Card},
    {"lbl_SpecialMessage", Page::Card},  {"img_Cake", Page::Card},         {"img_Present1", Page::Card},
    {"img_Present2", Page::Card},        {"img_Glass", Page::Card},        {"img_Star", Page::Card},
    {"img_Angel", Page::Card},           {"cmd_SendNow", Page::Card},      {"lbl_Thankyou", Page::ThankYou},
    {"lbl_Sent", Page::ThankYou},
};
// clang-format on

const QStringList ButtonsInOrder{"cmd_OK", "cmd_ViewMessage", "cmd_SendNow"};

// Assumes the named control exists and is a forms::Label, since the result of find is used without
// a check.
QString captionOf(const CardWindow &window, const QString &label)
{
    return window.find<forms::Label>(label)->caption();
}

} // namespace

class ScreenFlowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldShowExactlyOnePageAfterEachHandler_data();
    void shouldShowExactlyOnePageAfterEachHandler();
    void shouldComposeCardCaptionsFromTypedTexts_data();
    void shouldComposeCardCaptionsFromTypedTexts();
    void shouldRunEachHandlerOnceHowEverOftenClicked();
    void shouldStopHandlerAtFailingStepAndKeepWhatWasDone();
    void shouldEndEventLoopWithFailureWhenErrorIsReported();
    void shouldGoBackToTheEntryPageByItsOwnSteps_data();
    void shouldGoBackToTheEntryPageByItsOwnSteps();
};

// Which page shows, by the controls that are visible.
std::optional<Page> pageShown(const CardWindow &window)
{
    // Returns the page of the visible controls; returns empty if controls of two pages show
    // together, or if none show.
    std::optional<Page> shown;
    for (const auto &[name, controlPage] : ControlPages) {
        if (!window.find(name)->isVisible())
            continue;
        if (shown && *shown != controlPage)
            return std::nullopt;
        shown = controlPage;
    }
    return shown;
}

void ScreenFlowTest::shouldShowExactlyOnePageAfterEachHandler_data()
{
    // How many of ButtonsInOrder to click; 0 leaves the window as it was after loading.
    QTest::addColumn<int>("clicks");
    QTest::addColumn<Page>("page");
    QTest::addColumn<forms::Colour>("background");
    QTest::newRow("after Form_Load") << 0 << Page::Entry << forms::Colour(0x00E0E0E0);
    QTest::newRow("after cmd_OK_Click") << 1 << Page::Invitation << forms::Colour(0);
    QTest::newRow("after cmd_ViewMessage_Click") << 2 << Page::Card << forms::Colour(0);
    QTest::newRow("after cmd_SendNow_Click") << 3 << Page::ThankYou << forms::Colour(0);
}

void ScreenFlowTest::shouldShowExactlyOnePageAfterEachHandler()
{
    QFETCH(int, clicks);
    QFETCH(Page, page);
    QFETCH(forms::Colour, background);
    CardWindow window;
    for (const QString &button : ButtonsInOrder.first(clicks))
        window.click(button);

    // The window must have exactly the 27 direct child widgets in ControlPages, no more and no
    // fewer.
    QCOMPARE(window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size(), ControlPages.size());
    for (const auto &[name, controlPage] : ControlPages) {
        QWidget *control = window.find(name);
        QVERIFY2(control, qPrintable(name));
        QVERIFY2(control->isVisible() == (controlPage == page), qPrintable(name));
    }
    QCOMPARE(window->backColor(), background);
    // Every handler must have run without recording an error.
    QVERIFY(window.errors().isEmpty());
}

void ScreenFlowTest::shouldComposeCardCaptionsFromTypedTexts_data()
{
    QTest::addColumn<QStringList>("typed");    // recipient, sender, message; none: left untouched
    QTest::addColumn<QStringList>("captions"); // lbl_To, lbl_From, lbl_Center

    // An empty list leaves CardTexts at its defaults, so the captions show the boxes' starting
    // texts.
    QTest::newRow("untouched") << QStringList()
                               << QStringList{"Dear Receipient", "From Sender",
                                              "Please type in the Birthday Message ^_^"};
    // Emptied boxes still keep the prefixes with their trailing space, giving "Dear " and "From ",
    // while the centre stays empty.
    QTest::newRow("all emptied") << QStringList{"", "", ""} << QStringList{"Dear ", "From ", ""};
    // Spaces are kept as typed, so "Dear " plus " Ann" gives two spaces.
    QTest::newRow("leading and trailing spaces")
        << QStringList{" Ann", "Bob  ", "  hi  "} << QStringList{"Dear  Ann", "From Bob  ", "  hi  "};
    QTest::newRow("ampersands") << QStringList{"Tom & Jerry", "A&&B", "&x"}
                                << QStringList{"Dear Tom & Jerry", "From A&&B", "&x"};
    QTest::newRow("other scripts and emoji")
        << QStringList{"Zoë Ωμέγα Юлия", "שלום مرحبا", "生日快乐 おめでとう 🎂🎉👨‍👩‍👧"}
        << QStringList{"Dear Zoë Ωμέγα Юлия", "From שלום مرحبا",
                       "生日快乐 おめでとう 🎂🎉👨‍👩‍👧"};
    QTest::newRow("control characters") << QStringList{"a\tb", "c\u0001d\u007F", "e\u200Ff\u202Eg"}
                                        << QStringList{"Dear a\tb", "From c\u0001d\u007F", "e\u200Ff\u202Eg"};
    // The names are cut to 300 characters after their prefix and the message to 3000.
    const QString longText(100000, u'w');
    QTest::newRow("longer than the boxes take")
        << QStringList{longText, longText, longText}
        << QStringList{"Dear " + longText.left(300), "From " + longText.left(300), longText.left(3000)};
}

void ScreenFlowTest::shouldComposeCardCaptionsFromTypedTexts()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, captions);
    CardWindow window;
    // openCard fills the card directly from the texts, without going through the button clicks.
    window.openCard(typed.isEmpty() ? CardTexts{} : CardTexts{typed[0], typed[1], typed[2]});

    QCOMPARE(captionOf(window, "lbl_To"), captions[0]);
    QCOMPARE(captionOf(window, "lbl_From"), captions[1]);
    QCOMPARE(captionOf(window, "lbl_Center"), captions[2]);
}

void ScreenFlowTest::shouldRunEachHandlerOnceHowEverOftenClicked()
{
    CardWindow window;
    int passes = 0;
    // Counts every call the window makes to the line observer while the curtain is drawn.
    window->setLineObserver([&passes](const QRectF &) { ++passes; });
    for (const QString &button : ButtonsInOrder) {
        // Clicks go by position, so once a button is hidden the remaining four clicks land on
        // whatever now shows at that spot.
        const QPoint position = window.find(button)->geometry().center();
        for (int i = 0; i < 5; ++i)
            window.clickAt(position);
    }
    QCOMPARE(passes, 2 * 5436); // one curtain only
    QVERIFY(window.find("lbl_Thankyou")->isVisible());
    QVERIFY(window.errors().isEmpty());
}

void ScreenFlowTest::shouldStopHandlerAtFailingStepAndKeepWhatWasDone()
{
    CardWindow window;
    window.click("cmd_OK");
    delete window.find("img_Present1"); // step 8 of the card handler now fails

    window.click("cmd_ViewMessage");

    // Exactly one error is recorded, and it names the missing control.
    QCOMPARE(window.errors().size(), 1);
    QVERIFY2(window.errors()[0].contains("img_Present1"), qPrintable(window.errors()[0]));
    QVERIFY(window.find("lbl_SpecialMessage")->isVisible()); // steps before it stay done
    QVERIFY(window.find("cmd_SendNow")->isVisible());
    QVERIFY(window.find("img_Cake")->isVisible());
    QVERIFY(!window.find("img_Present2")->isVisible()); // steps after it never ran
    // lbl_To still holds its starting caption, so the step that sets the captions never ran.
    QCOMPARE(captionOf(window, "lbl_To"), QStringLiteral("Label1"));
}

void ScreenFlowTest::shouldEndEventLoopWithFailureWhenErrorIsReported()
{
    CardWindow window;
    // Here an error shows in a modal message box and ends the running event loop with code 1,
    // rather than only being collected.
    window.useProgramErrorReporting();
    window.click("cmd_OK");
    delete window.find("img_Present1");

    QString reported;
    // Checks every 10 ms for a modal message box, records its text and accepts it, so the test
    // never blocks waiting for input.
    QTimer dismisser;
    QObject::connect(&dismisser, &QTimer::timeout, [&reported] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            reported = box->text();
            box->accept();
        }
    });
    dismisser.start(10);
    QEventLoop loop;
    // Queued with a zero delay so the click runs inside loop.exec() and the error can end that
    // loop.
    QTimer::singleShot(0, &loop, [&window] { window.click("cmd_ViewMessage"); });

    QCOMPARE(loop.exec(), 1);
    QVERIFY2(reported.contains("img_Present1"), qPrintable(reported));
}

void ScreenFlowTest::shouldGoBackToTheEntryPageByItsOwnSteps_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<Page>("page");
    QTest::addColumn<QStringList>("texts"); // what the boxes hold afterwards
    const QStringList typed{"Ann", "Ben", "Hi!"};
    const QStringList starting{"Receipient", "Sender", "Please type in the Birthday Message ^_^"};
    const QKeySequence editTexts(Qt::CTRL | Qt::Key_E);
    const QKeySequence newCard(Qt::CTRL | Qt::Key_N);
    // Edit Texts keeps the typed texts, while New Card puts back the starting ones; on pages where
    // a shortcut does not apply, the page and texts stay as they were.
    QTest::newRow("Edit Texts from the card") << 2 << editTexts << Page::Entry << typed;
    QTest::newRow("New Card from the card") << 2 << newCard << Page::Entry << starting;
    QTest::newRow("New Card from the thanks") << 3 << newCard << Page::Entry << starting;
    QTest::newRow("no Edit Texts from the thanks") << 3 << editTexts << Page::ThankYou << typed;
    QTest::newRow("no New Card on the entry page") << 0 << newCard << Page::Entry << typed;
    QTest::newRow("no New Card on the invitation") << 1 << newCard << Page::Invitation << typed;
}

// Edit Texts and New Card lead back to the entry page, on the window's own
// colour, the recipient's box ready; the way on is the same as the first
// time: the curtain closes again and the card shows what the boxes hold.
void ScreenFlowTest::shouldGoBackToTheEntryPageByItsOwnSteps()
{
    QFETCH(int, clicks);
    QFETCH(QKeySequence, key);
    QFETCH(Page, page);
    QFETCH(QStringList, texts);
    CardWindow window;
    // CardKeeper is attached before the shortcut keys are sent.
    CardKeeper::attachTo(*window.window());
    // The texts are typed before any click, so the card and the boxes hold Ann, Ben and Hi!.
    typeCardTexts(*window.window(), {QStringLiteral("Ann"), QStringLiteral("Ben"), QStringLiteral("Hi!")});
    for (const QString &button : ButtonsInOrder.first(clicks))
        window.click(button);

    QTest::keySequence(window.window(), key);
    QCOMPARE(pageShown(window), page);
    const CardTexts held = typedCardTexts(*window.window());
    QCOMPARE(QStringList({*held.recipient, *held.sender, *held.message}), texts);
    // Only rows that came back to the entry page from a later page go on to repeat the way
    // forward.
    if (page != Page::Entry || clicks == 0)
        return;
    QCOMPARE(window->backColor(), forms::Colour(0x00E0E0E0));
    QCOMPARE(QApplication::focusWidget(), window.find("txt_Receipient"));

    // Only the recipient changes, so the sender stays texts.at(1): Ben after Edit Texts, Sender
    // after New Card.
    window.setText(QStringLiteral("txt_Receipient"), QStringLiteral("Zoë"));
    int curtainBoxes = 0;
    window->setLineObserver([&curtainBoxes](const QRectF &) { ++curtainBoxes; });
    window.click(QStringLiteral("cmd_OK"));
    // More than 1000 observer calls show that the curtain closed again on the second pass.
    QVERIFY(curtainBoxes > 1000);
    QCOMPARE(pageShown(window), Page::Invitation);
    window.click(QStringLiteral("cmd_ViewMessage"));
    QCOMPARE(pageShown(window), Page::Card);
    QCOMPARE(captionOf(window, QStringLiteral("lbl_To")), QStringLiteral("Dear Zoë"));
    QCOMPARE(captionOf(window, QStringLiteral("lbl_From")), QStringLiteral("From ") + texts.at(1));
    QVERIFY(window.errors().isEmpty());
}

QTEST_MAIN(ScreenFlowTest)
#include "tst_screenflow.moc"
