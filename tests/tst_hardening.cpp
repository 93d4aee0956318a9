#include "cardwindow.h"
#include "label.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QToolTip>

class HardeningTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldCutPastesToWhatTheBoxesTake_data();
    void shouldCutPastesToWhatTheBoxesTake();
    void shouldCloseCurtainOverSmallestWindow();
    void shouldFinishCurtainBeforeClosingWindow();
};

void HardeningTest::shouldCutPastesToWhatTheBoxesTake_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("takes");
    QTest::newRow("recipient") << "txt_Receipient" << 300;
    QTest::newRow("sender") << "txt_Sender" << 300;
    QTest::newRow("message") << "txt_Message" << 3000;
}

// A million characters of many scripts pasted into a box: the box keeps as
// many as it takes, never cut inside a character, says so
// at the box, and the card shows what the box holds.
void HardeningTest::shouldCutPastesToWhatTheBoxesTake()
{
    QFETCH(QString, box);
    QFETCH(int, takes);
    CardWindow window;
    // 25 code units a round, so that each box's limit falls inside the cake.
    const QString pasted =
        QString(23, u'x') + QStringLiteral("a🎂ü Ωμέγα שלום مرحبا 生日 ").repeated(40'000).left(1'000'000);
    QGuiApplication::clipboard()->setText(pasted);
    auto *textBox = window.find<QLineEdit>(box);
    textBox->setFocus();
    textBox->selectAll();
    QTest::keyClick(textBox, Qt::Key_V, Qt::ControlModifier);

    const QString kept = textBox->text();
    QVERIFY(kept.size() <= takes && kept.size() >= takes - 1);
    QVERIFY(pasted.startsWith(kept));
    QVERIFY(!kept.back().isHighSurrogate());
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(),
             QStringLiteral("This box takes at most %L1 characters; the rest was left out.").arg(takes));
    window.openCard();
    window->repaint();
    const QString caption =
        window.find<forms::Label>(box == u"txt_Message"      ? "lbl_Center"
                                      : box == u"txt_Sender" ? "lbl_From"
                                                             : "lbl_To")
            ->caption();
    QVERIFY(caption.endsWith(kept));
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
