/*
 * Checks how CardWindow answers the keyboard: which box has focus once the window is active, how
 * Tab and Shift+Tab cycle through the three boxes and the View Card button, that Enter and Escape
 * change neither the page nor the text, and that a card can be filled in and sent with keys alone.
 * Each test builds its own window and waits for it to become active before pressing keys, because
 * key clicks sent to the window handle go to whichever widget holds focus.
 */
#include "cardwindow.h"
#include "label.h"

#include <QApplication>

namespace {

void press(const CardWindow &window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    // Sending to the window handle rather than to a widget lets the key reach whatever has focus,
    // as a real key press would.
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

QString focused()
{
    // Gives an empty name when nothing has focus, so a failed comparison prints a readable value
    // instead of dereferencing null.
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldStartInSenderBox();
    void shouldCycleFocusInTabOrder_data();
    void shouldCycleFocusInTabOrder();
    void shouldPressNothingOnEnterOrEscape_data();
    void shouldPressNothingOnEnterOrEscape();
    void shouldReachThankYouPageFromKeyboardAlone();
};

void KeyboardTest::shouldStartInSenderBox()
{
    CardWindow window;
    QVERIFY(QTest::qWaitForWindowActive(window.window()));
    QCOMPARE(focused(), QStringLiteral("txt_Sender"));
}

void KeyboardTest::shouldCycleFocusInTabOrder_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QStringList>("order");
    // Both lists start from the sender box, where focus begins, and run one step past a full cycle
    // to show that focus wraps round.
    QTest::newRow("Tab") << Qt::Key_Tab
                         << QStringList{"txt_Message", "txt_Receipient", "cmd_OK", "txt_Sender", "txt_Message"};
    QTest::newRow("Shift+Tab") << Qt::Key_Backtab
                               << QStringList{"cmd_OK", "txt_Receipient", "txt_Message", "txt_Sender", "cmd_OK"};
}

void KeyboardTest::shouldCycleFocusInTabOrder()
{
    QFETCH(Qt::Key, key);
    QFETCH(QStringList, order);
    CardWindow window;
    QVERIFY(QTest::qWaitForWindowActive(window.window()));
    for (const QString &next : order) {
        press(window, key);
        QCOMPARE(focused(), next);
    }
}

void KeyboardTest::shouldPressNothingOnEnterOrEscape_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<Qt::Key>("key");
    // Six rows in all: each of the three boxes with Return and with Escape.
    for (const char *box : {"txt_Sender", "txt_Message", "txt_Receipient"}) {
        QTest::addRow("Enter in %s", box) << QString(box) << Qt::Key_Return;
        QTest::addRow("Escape in %s", box) << QString(box) << Qt::Key_Escape;
    }
}

void KeyboardTest::shouldPressNothingOnEnterOrEscape()
{
    QFETCH(QString, box);
    QFETCH(Qt::Key, key);
    CardWindow window;
    QVERIFY(QTest::qWaitForWindowActive(window.window()));
    auto *textBox = window.find<QLineEdit>(box);
    const QString before = textBox->text();
    textBox->setFocus();
    press(window, key);
    // The View Card button still showing is taken as the sign that the form page is still up.
    QVERIFY(window.find("cmd_OK")->isVisible());
    QCOMPARE(textBox->text(), before); // a single line: Enter adds no line break
}

void KeyboardTest::shouldReachThankYouPageFromKeyboardAlone()
{
    CardWindow window;
    QVERIFY(QTest::qWaitForWindowActive(window.window()));
    // The first key goes to the sender box, where focus starts; the two Tabs move on to the
    // message box and then the recipient box, so a, b and c land in that order.
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Tab, Qt::Key_B, Qt::Key_Tab, Qt::Key_C})
        press(window, key);
    press(window, Qt::Key_Tab); // to "View Card"
    QCOMPARE(focused(), QStringLiteral("cmd_OK"));
    press(window, Qt::Key_Space);
    QVERIFY(window.find("cmd_ViewMessage")->isVisible());
    for (const char *button : {"cmd_ViewMessage", "cmd_SendNow"}) {
        press(window, Qt::Key_Tab); // the one visible button
        QCOMPARE(focused(), QString(button));
        press(window, Qt::Key_Space);
    }
    QVERIFY(window.find("lbl_Thankyou")->isVisible());
    // The sender box starts with the cursor at its start; tabbing into a box
    // selects its text, so typing replaces it.
    QCOMPARE(window.find<forms::Label>("lbl_From")->caption(), QStringLiteral("From aSender"));
    // The message label shows the message box text alone, with no prefix, unlike the From and Dear
    // labels.
    QCOMPARE(window.find<forms::Label>("lbl_Center")->caption(), QStringLiteral("b"));
    QCOMPARE(window.find<forms::Label>("lbl_To")->caption(), QStringLiteral("Dear c"));
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
