#include "cardcolours.h"
#include "frm_birthday.h"
#include "pixels.h"
#include "placement.h"
#include "realprogram.h"

#include <QPainter>
#include <QTest>

namespace {

using namespace cardcolours;

// Keeps a page as the README shows it, when the run asks for pictures.
void keepScreenshot(const QImage &shown, const char *page)
{
    const QString folder = qEnvironmentVariable("SCREENSHOT_DIR");
    if (!folder.isEmpty())
        shown.save(QStringLiteral("%1/%2.png").arg(folder, QLatin1String(page)));
}

// The stored area of the window, with the text boxes blanked out: their
// cursor blinks and their frame follows the focus.
QImage storedAreaBesideTextBoxes(const QImage &shown)
{
    QImage area = shown.copy(0, 0, 725, 565);
    QPainter painter(&area);
    for (const char *box : {"txt_Receipient", "txt_Sender", "txt_Message"})
        painter.fillRect(placeOf(box), Qt::black);
    return area;
}

// How a card label shows a caption, drawn by the same code in this process.
QImage cardLabelShowing(const char *label, const QString &caption)
{
    frm_Birthday reference;
    reference.control(QString::fromLatin1(label)).setCaption(caption);
    return reference.findChild<QWidget *>(label)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class RealWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldGoFromEntryToThankYouAndCloseCleanly();
    void shouldSetNamesFromManyLanguagesInTheCardsFace();
    void shouldKeepControlsInPlaceWhenResizedOrMaximised();
    void shouldEndCleanlyWhenClosedDuringCurtain();
};

void RealWindowTest::shouldGoFromEntryToThankYouAndCloseCleanly()
{
    RealProgram program(QStringLiteral(TALLOWIN_PATH));
    QVERIFY(program.waitForWindow());
    QCOMPARE(program.title(), QStringLiteral("Birthday"));
    QCOMPARE(program.innerSize(), QSize(725, 565));

    // The entry page.
    QTRY_VERIFY(pixels::count(program.screenshot(), placeOf("lbl_Title"), Magenta) > 50);
    QImage shown = program.screenshot();
    QCOMPARE(shown.pixel(5, 5), LightGrey);
    QVERIFY(pixels::count(shown, placeOf("lbl_Please"), Red) > 50);
    QVERIFY(pixels::count(shown, placeOf("lbl_Receipient"), Orange) > 20);
    keepScreenshot(shown, "entry");

    // The focus starts in the sender box; Tab goes on to the message, then the recipient.
    program.key("ctrl+a");
    program.type("Bob & Co");
    program.key("Tab");
    program.key("ctrl+a");
    program.type("Many happy returns");
    program.key("Tab");
    program.key("ctrl+a");
    program.type("Alice");

    // The curtain leaves a black window with one button on it, however
    // often the button is clicked.
    program.clickAt(placeOf("cmd_OK").center(), 5);
    const QRect invitation = placeOf("cmd_ViewMessage");
    QTRY_VERIFY(pixels::only(program.screenshot(), QRect(0, 0, 725, 565), Black, invitation));
    shown = program.screenshot();
    QVERIFY(pixels::count(shown, invitation, Black) < invitation.width() * invitation.height() / 2);
    keepScreenshot(shown, "invitation");

    // The card.
    program.clickAt(invitation.center());
    QTRY_VERIFY(pixels::count(program.screenshot(), placeOf("lbl_SpecialMessage"), LightYellow) > 100);
    // Each label is waited for as it is compared: on a busy machine one may
    // reach the screen a frame after another.
    QTRY_COMPARE(program.screenshot().copy(placeOf("lbl_To")), cardLabelShowing("lbl_To", "Dear Alice"));
    const QRect fromBesideGlasses(placeOf("lbl_From").topLeft(),
                                  QPoint(placeOf("img_Glass").left() - 1, placeOf("lbl_From").bottom()));
    QTRY_COMPARE(
        program.screenshot().copy(fromBesideGlasses),
        cardLabelShowing("lbl_From", "From Bob & Co").copy(fromBesideGlasses.translated(-fromBesideGlasses.topLeft())));
    shown = program.screenshot();
    QVERIFY(pixels::count(shown, placeOf("lbl_Center"), LightGreen) > 50);
    QCOMPARE(pixels::count(shown, placeOf("img_Cake"), Black), 0); // its own near-black background
    QVERIFY(pixels::count(shown, placeOf("img_Angel"), Black) < placeOf("img_Angel").width() * 106 * 3 / 4);
    keepScreenshot(shown, "card");
    // The stars turn while the card is shown.
    const QImage stars = shown.copy(placeOf("img_Star"));
    QTRY_VERIFY(program.screenshot().copy(placeOf("img_Star")) != stars);

    // The thank-you page.
    program.clickAt(placeOf("cmd_SendNow").center());
    QTRY_VERIFY(pixels::count(program.screenshot(), placeOf("lbl_Sent"), Cyan) > 100);
    shown = program.screenshot();
    QVERIFY(pixels::count(shown, placeOf("lbl_Thankyou"), LightYellow) > 50);
    QVERIFY(pixels::only(shown, placeOf("cmd_SendNow"), Black));
    keepScreenshot(shown, "thankyou");

    // Closed as a person closes a window: the program ends, successfully.
    program.key("alt+F4");
    QCOMPARE(program.waitForExit(), 0);
}

// Accented Latin, Greek and Cyrillic names show on the card as the card's
// labels draw them, marks over capitals whole.
void RealWindowTest::shouldSetNamesFromManyLanguagesInTheCardsFace()
{
    const QString recipient = QStringLiteral("Zoë Müller, Élodie");
    const QString sender = QStringLiteral("Łukasz Żółć");
    const QString message = QStringLiteral("Joyeux anniversaire, chère Élodie ! С днём рождения, Дмитрий! "
                                           "Χρόνια πολλά, Σοφία! Chúc mừng sinh nhật Nguyễn Thị Ấu. "
                                           "Ştefan, Þórður, Ayşe.");
    RealProgram program(QStringLiteral(TALLOWIN_PATH),
                        {QStringLiteral("--to"), recipient, QStringLiteral("--from"), sender,
                         QStringLiteral("--message"), message});
    QVERIFY(program.waitForWindow());
    QTRY_VERIFY(pixels::count(program.screenshot(), placeOf("lbl_Title"), Magenta) > 50);
    program.clickAt(placeOf("cmd_OK").center());
    const QRect invitation = placeOf("cmd_ViewMessage");
    QTRY_VERIFY(pixels::only(program.screenshot(), QRect(0, 0, 725, 565), Black, invitation));
    program.clickAt(invitation.center());
    QTRY_VERIFY(pixels::count(program.screenshot(), placeOf("lbl_SpecialMessage"), LightYellow) > 100);

    QTRY_COMPARE(program.screenshot().copy(placeOf("lbl_To")), cardLabelShowing("lbl_To", "Dear " + recipient));
    const QRect centre = placeOf("lbl_Center");
    const QRect centreAboveCake(centre.topLeft(), QSize(centre.width(), placeOf("img_Cake").top() - centre.top()));
    QTRY_COMPARE(program.screenshot().copy(centreAboveCake),
                 cardLabelShowing("lbl_Center", message).copy(0, 0, centreAboveCake.width(), centreAboveCake.height()));
    keepScreenshot(program.screenshot(), "card-languages");
    program.key("alt+F4");
    QCOMPARE(program.waitForExit(), 0);
}

void RealWindowTest::shouldKeepControlsInPlaceWhenResizedOrMaximised()
{
    RealProgram program(QStringLiteral(TALLOWIN_PATH));
    QVERIFY(program.waitForWindow());
    QTRY_VERIFY(pixels::count(program.screenshot(), placeOf("lbl_Title"), Magenta) > 50);
    const QImage before = storedAreaBesideTextBoxes(program.screenshot());

    program.resize(QSize(900, 700));
    QTRY_COMPARE(program.innerSize(), QSize(900, 700));
    QTRY_COMPARE(storedAreaBesideTextBoxes(program.screenshot()), before);
    QVERIFY(pixels::only(program.screenshot(), QRect(725, 0, 175, 700), LightGrey));

    program.maximise();
    QTRY_VERIFY(program.innerSize().width() > 1000);
    QTRY_COMPARE(storedAreaBesideTextBoxes(program.screenshot()), before);

    // The curtain spans the window at its size of the moment.
    program.clickAt(placeOf("cmd_OK").center());
    const QSize inner = program.innerSize();
    QTRY_VERIFY(pixels::only(program.screenshot(), QRect(QPoint(0, 0), inner), Black, placeOf("cmd_ViewMessage")));
}

void RealWindowTest::shouldEndCleanlyWhenClosedDuringCurtain()
{
    RealProgram program(QStringLiteral(TALLOWIN_PATH));
    QVERIFY(program.waitForWindow());
    program.maximise();
    QTRY_VERIFY(program.innerSize().width() > 1000);
    program.clickAndClose(placeOf("cmd_OK").center());
    QCOMPARE(program.waitForExit(), 0);
}

QTEST_MAIN(RealWindowTest)
#include "tst_realwindow.moc"
