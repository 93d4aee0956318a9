#include "cardwindow.h"
#include "label.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>

class HardeningTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldKeepMillionCharacterPastesWhole();
    void shouldCloseCurtainOverSmallestWindow();
    void shouldFinishCurtainBeforeClosingWindow();
};

void HardeningTest::shouldKeepMillionCharacterPastesWhole()
{
    CardWindow window;
    const QString pasted = QString("Happy birthday & many more ").repeated(37038).left(1000000);
    QGuiApplication::clipboard()->setText(pasted);
    for (const char *box : {"txt_Sender", "txt_Message", "txt_Receipient"}) {
        auto *textBox = window.find<QLineEdit>(box);
        textBox->setFocus();
        textBox->selectAll();
        QTest::keyClick(textBox, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(textBox->text().size(), pasted.size());
    }
    window.openCard();
    window->repaint(); // the card with the whole message laid out as far as it shows
    QCOMPARE(window.find<forms::Label>("lbl_To")->caption(), "Dear " + pasted);
    QCOMPARE(window.find<forms::Label>("lbl_From")->caption(), "From " + pasted);
    QCOMPARE(window.find<forms::Label>("lbl_Center")->caption(), pasted);
    window.click("cmd_SendNow");
    QVERIFY(window.find("lbl_Sent")->isVisible());
    QVERIFY(window.errors().isEmpty());
}

void HardeningTest::shouldCloseCurtainOverSmallestWindow()
{
    CardWindow window;
    window->resize(1, 1);
    QTRY_VERIFY(window->width() < 50);
    window.find<QAbstractButton>("cmd_OK")->click(); // out of sight, but still reachable from the keyboard
    QVERIFY(window.errors().isEmpty());
    QCOMPARE(window->backColor(), forms::Colour(0));
    QVERIFY(window.find("cmd_ViewMessage")->isVisible());
}

// Records what had happened by the time the window was closed.
class CloseWatch : public QObject
{
public:
    std::function<void()> onClose;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Close && onClose)
            std::exchange(onClose, nullptr)();
        return false;
    }
};

void HardeningTest::shouldFinishCurtainBeforeClosingWindow()
{
    CardWindow window;
    int boxes = 0;
    window->setLineObserver([&boxes, &window](const QRectF &) {
        if (++boxes == 1000) // the user asks to close the window half-way through
            QCoreApplication::postEvent(window->windowHandle(), new QCloseEvent);
    });
    int boxesAtClose = 0;
    bool invitationShownAtClose = false;
    CloseWatch watch;
    watch.onClose = [&] {
        boxesAtClose = boxes;
        invitationShownAtClose = window.find("cmd_ViewMessage")->isVisible();
    };
    window->installEventFilter(&watch);

    window.click("cmd_OK");

    QTRY_VERIFY(!window->isVisible());
    QCOMPARE(boxesAtClose, 2 * 5436);
    QVERIFY(invitationShownAtClose);
}

QTEST_MAIN(HardeningTest)
#include "tst_hardening.moc"
