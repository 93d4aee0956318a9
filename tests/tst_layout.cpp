#include "cardcolours.h"
#include "cardwindow.h"
#include "image.h"
#include "label.h"
#include "pixels.h"

#include <QAccessible>
#include <QDeadlineTimer>
#include <QFontInfo>
#include <QPushButton>

using forms::Alignment;

namespace {

enum class Kind { Label, TextBox, Button, Image };

// One row of the expected table. Rows for images and buttons leave the font and colours at their
// defaults. A null family means the control must use the window's font unchanged. The colours and
// alignment are checked only when the control is a label.
struct Expected
{
    const char *name;
    Kind kind;
    QRect rect;
    const char16_t *text = u"";
    const char *family = nullptr; // none: the window's default font
    int pixelSize = 0;
    bool bold = false;
    bool italic = false;
    QRgb fore = 0;
    QRgb back = 0;
    Alignment alignment = Alignment::Left;
};

using namespace cardcolours;
// Short names that keep the table rows on their lines. Grey is also the background the entry page
// must show outside its controls.
constexpr QRgb Grey = LightGrey, Yellow = LightYellow, Green = LightGreen;

// clang-format off
const Expected Controls[] = {
    {"cmd_SendNow", Kind::Button, {144, 512, 129, 33}, u"Send it now"},
    {"cmd_ViewMessage", Kind::Button, {216, 72, 345, 33}, u"Click here to view Birthday Card now !"},
    {"cmd_OK", Kind::Button, {288, 464, 153, 33}, u"View Card"},
    {"txt_Receipient", Kind::TextBox, {304, 192, 161, 25}, u"Receipient"},
    {"txt_Sender", Kind::TextBox, {304, 232, 161, 25}, u"Sender"},
    {"txt_Message", Kind::TextBox, {104, 312, 457, 105}, u"Please type in the Birthday Message ^_^"},
    {"img_Star", Kind::Image, {24, 48, 18, 18}},
    {"img_Glass", Kind::Image, {296, 408, 110, 132}},
    {"img_Angel", Kind::Image, {24, 392, 56, 106}},
    {"img_Present2", Kind::Image, {640, 456, 34, 37}},
    {"img_Present1", Kind::Image, {656, 480, 56, 53}},
    {"img_Cake", Kind::Image, {408, 296, 232, 246}},
    {"lbl_SpecialMessage", Kind::Label, {112, 96, 457, 65},
     u"Happy Birthday!!  Hope you have a great year and more to come before you...", "Tempus Sans ITC", 21, true,
     false, Yellow, Black, Alignment::Centre},
    {"lbl_Sent", Kind::Label, {96, 168, 521, 65}, u"The Card has been now sent to the receipient~~",
     "Tempus Sans ITC", 24, false, false, Cyan, Black, Alignment::Centre},
    {"lbl_Thankyou", Kind::Label, {168, 264, 345, 41}, u"Thank You !! \u00A9 Glimmerdew", "Tempus Sans ITC", 21,
     true, false, Yellow, Black, Alignment::Centre},
    {"lbl_Center", Kind::Label, {112, 168, 457, 153}, u"Label1", "Garamond", 21, true, false, Green, Black},
    {"lbl_From", Kind::Label, {96, 424, 281, 49}, u"Label1", "Garamond", 21, true, false, Red, Black},
    {"lbl_To", Kind::Label, {48, 48, 249, 41}, u"Label1", "Garamond", 21, true, false, Red, Black},
    {"img_4", Kind::Image, {112, 72, 510, 25}},
    {"img_3", Kind::Image, {80, 280, 17, 16}},
    {"img_2", Kind::Image, {80, 232, 17, 16}},
    {"img_1", Kind::Image, {80, 192, 17, 16}},
    {"lbl_Please", Kind::Label, {56, 136, 601, 41},
     u"Please enter the following in order to create a birthday card to your loved one.", "Sevenet 7", 16, false,
     false, Red, Grey},
    {"lbl_Message", Kind::Label, {104, 280, 465, 25}, u"Enter text which you want appeared on the card :",
     "Verdana", 13, true, false, Orange, Grey},
    {"lbl_Sender", Kind::Label, {104, 232, 153, 17}, u"Name of Sender :", "Verdana", 13, true, false, Orange, Grey},
    {"lbl_Receipient", Kind::Label, {104, 192, 185, 17}, u"Name of Receipient :", "Verdana", 13, true, false,
     Orange, Grey},
    {"lbl_Title", Kind::Label, {112, 24, 505, 33}, u"Welcome to Glimmerdew !! ", "Vivaldi", 32, true, true, Magenta,
     Grey, Alignment::Centre},
};
// clang-format on

QString textOf(QWidget *control)
{
    // A widget of none of the three text-bearing kinds, such as an image, gives an empty string.
    // That matches the table's default empty text for image rows.
    if (auto *label = qobject_cast<forms::Label *>(control))
        return label->caption();
    if (auto *textBox = qobject_cast<QLineEdit *>(control))
        return textBox->text();
    if (auto *button = qobject_cast<QPushButton *>(control))
        return button->text();
    return {};
}

bool hasKind(QWidget *control, Kind kind)
{
    switch (kind) {
    case Kind::Label:
        return qobject_cast<forms::Label *>(control);
    case Kind::TextBox:
        return qobject_cast<QLineEdit *>(control);
    case Kind::Button:
        return qobject_cast<QPushButton *>(control);
    case Kind::Image:
        return qobject_cast<forms::Image *>(control);
    }
    // Reached only for a value outside the four enumerators, since each case returns.
    return false;
}

// What a control draws by itself, transparent where it draws nothing.
QImage drawnAlone(QWidget *control)
{
    // The image starts fully transparent, so any pixel the control does not paint keeps alpha 0.
    // The stacking test counts such pixels as not opaque.
    QImage image(control->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Empty render flags leave out both the window background and the children, so only the
    // control's own painting lands in the image.
    control->render(&image, {}, {}, QWidget::RenderFlags());
    return image;
}

} // namespace

class LayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldBuildEveryControlAsDescribed_data();
    void shouldBuildEveryControlAsDescribed();
    void shouldMapEachNamedFontToAnInstalledStandIn_data();
    void shouldMapEachNamedFontToAnInstalledStandIn();
    void shouldShowWindowAsDescribed();
    void shouldDrawEntryPageOnlyInsideControls();
    void shouldStackCardControlsFrontToBack_data();
    void shouldStackCardControlsFrontToBack();
    void shouldExposeVisibleControlsToScreenReaders();
};

void LayoutTest::shouldBuildEveryControlAsDescribed_data()
{
    QTest::addColumn<int>("row");
    // Each row is named after its control and carries that control's index in Controls.
    for (int row = 0; row < int(std::size(Controls)); ++row)
        QTest::newRow(Controls[row].name) << row;
}

void LayoutTest::shouldBuildEveryControlAsDescribed()
{
    QFETCH(int, row);
    const Expected &expected = Controls[row];
    CardWindow window;
    QWidget *control = window.find(expected.name);
    QVERIFY(control);
    QVERIFY(hasKind(control, expected.kind));
    QCOMPARE(control->geometry(), expected.rect);
    QCOMPARE(textOf(control), QString::fromUtf16(expected.text));
    // With a family given, only the family, pixel size, bold and italic are compared. Without one,
    // the whole font must equal the window's.
    if (expected.family) {
        QCOMPARE(control->font().family(), QString::fromLatin1(expected.family));
        QCOMPARE(control->font().pixelSize(), expected.pixelSize);
        QCOMPARE(control->font().bold(), expected.bold);
        QCOMPARE(control->font().italic(), expected.italic);
    } else {
        QCOMPARE(control->font(), window->font());
    }
    if (auto *label = qobject_cast<forms::Label *>(control)) {
        // Label colours are compared as QRgb values from the palette's WindowText and Window
        // roles.
        QCOMPARE(label->palette().color(QPalette::WindowText).rgb(), expected.fore);
        QCOMPARE(label->palette().color(QPalette::Window).rgb(), expected.back);
        QCOMPARE(label->alignment(), expected.alignment);
    }
}

void LayoutTest::shouldMapEachNamedFontToAnInstalledStandIn_data()
{
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("shown");
    // Each row pairs a font the form names with the start of the family actually matched for it.
    QTest::newRow("Vivaldi") << "Vivaldi"
                             << "Z003";
    QTest::newRow("Tempus Sans ITC") << "Tempus Sans ITC"
                                     << "Comic Neue";
    QTest::newRow("Garamond") << "Garamond"
                              << "Linux Libertine O";
    QTest::newRow("Verdana") << "Verdana"
                             << "DejaVu Sans";
    QTest::newRow("Sevenet 7") << "Sevenet 7"
                               << "Nimbus Sans Narrow";
}

void LayoutTest::shouldMapEachNamedFontToAnInstalledStandIn()
{
    QFETCH(QString, named);
    QFETCH(QString, shown);
    CardWindow window; // installs the stand-ins
    QFont font(named);
    font.setPixelSize(21);
    // QFontInfo reports the matched font, not the requested one. startsWith lets the matched
    // family name run on past the expected text.
    QVERIFY2(QFontInfo(font).family().startsWith(shown), qPrintable(QFontInfo(font).family()));
}

void LayoutTest::shouldShowWindowAsDescribed()
{
    CardWindow window;
    QCOMPARE(window->windowTitle(), QStringLiteral("Birthday"));
    QCOMPARE(window->size(), QSize(725, 565));
    // Both scale values are the pixel size times 15: 725 × 15 = 10875 and 565 × 15 = 8475.
    QCOMPARE(window->scaleWidth(), 10875.0f);
    QCOMPARE(window->scaleHeight(), 8475.0f);
    QCOMPARE(window->backColor(), forms::Colour(0x00E0E0E0));
    QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    QCOMPARE(window.find<forms::Image>("img_1")->property("tag").toString(), QStringLiteral("&H8000000A&"));
    QVERIFY(window.find("img_1")->toolTip().isEmpty());

    // The icon sizes are read after describeApplication, and both 16×16 and 32×32 must then be
    // offered.
    forms::describeApplication();
    const QList<QSize> iconSizes = QApplication::windowIcon().availableSizes();
    QVERIFY(iconSizes.contains(QSize(16, 16)));
    QVERIFY(iconSizes.contains(QSize(32, 32)));
}

void LayoutTest::shouldDrawEntryPageOnlyInsideControls()
{
    CardWindow window;
    const QImage shown = window.screen();
    QRegion controls;
    // Only direct children are collected. Hidden ones are left out, so the places of hidden
    // controls must show the grey background too.
    for (QWidget *control : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (control->isVisible())
            controls += control->geometry();
    // Subtracting the controls leaves a region of rectangles, and each must be grey throughout.
    // The message names the rectangle's corner when one is not.
    for (const QRect &background : QRegion(shown.rect()) - controls)
        QVERIFY2(pixels::only(shown, background, Grey),
                 qPrintable(QString("at %1,%2").arg(background.x()).arg(background.y())));

    // More than 50 pixels in the label's text colour shows its caption was drawn and not left
    // blank.
    QVERIFY(pixels::count(shown, window.find("lbl_Title")->geometry(), Magenta) > 50);
    QVERIFY(pixels::count(shown, window.find("lbl_Please")->geometry(), Red) > 50);
    for (const char *prompt : {"lbl_Receipient", "lbl_Sender", "lbl_Message"}) {
        const QRect place = window.find(prompt)->geometry();
        QVERIFY2(pixels::count(shown, place, Orange) > 20, prompt);
        // For example, lbl_Sender is 153×17 = 2601 pixels, so more than 1300 of them must stay
        // grey besides its orange text.
        QVERIFY2(pixels::count(shown, place, Grey) > place.width() * place.height() / 2, prompt);
    }
}

void LayoutTest::shouldStackCardControlsFrontToBack_data()
{
    QTest::addColumn<QString>("front");
    QTest::addColumn<QString>("behind");
    QTest::addColumn<int>("behindFrame"); // -1: whatever it shows
    QTest::addColumn<bool>("showsThrough");
    QTest::newRow("glasses over the sender's name") << "img_Glass"
                                                    << "lbl_From" << -1 << false;
    QTest::newRow("cake over the message") << "img_Cake"
                                           << "lbl_Center" << -1 << false;
    // The lid flies off behind the blue present in the fourth frame.
    QTest::newRow("blue present over the bursting one") << "img_Present2"
                                                        << "img_Present1" << 3 << true;
}

namespace {

// Waits, in small steps, until an animated picture shows the given frame.
bool waitForFrame(forms::Image *image, int frame)
{
    // The wait gives up after 5000 ms, polling every 2 ms. It returns the outcome so the caller's
    // QVERIFY reports the failure.
    QDeadlineTimer deadline(5000);
    while (image->currentFrame() != frame && !deadline.hasExpired())
        QTest::qWait(2);
    return image->currentFrame() == frame;
}

} // namespace

// Where two card controls overlap, the screen shows the front one exactly:
// its own pixels where it is opaque, the one behind where it is transparent.
void LayoutTest::shouldStackCardControlsFrontToBack()
{
    QFETCH(QString, front);
    QFETCH(QString, behind);
    QFETCH(int, behindFrame);
    QFETCH(bool, showsThrough);
    CardWindow window;
    // The filler is 200 copies of "WWWW ", 1000 characters of wide letters. They fill the sender
    // and message labels that lie behind the images, so there is opaque text under the front
    // control.
    const QString filler = QString("WWWW ").repeated(200);
    window.openCard({std::nullopt, filler, filler});
    QWidget *frontControl = window.find(front);
    QWidget *behindControl = window.find(behind);
    // The two geometries share the parent's coordinates. A non-empty overlap makes sure each row
    // compares pixels at all.
    const QRect overlap = frontControl->geometry() & behindControl->geometry();
    QVERIFY(!overlap.isEmpty());
    // Only the present row names a frame. That behind control must be an image, or the cast gives
    // null.
    if (behindFrame >= 0)
        QVERIFY(waitForFrame(qobject_cast<forms::Image *>(behindControl), behindFrame));
    window->repaint(); // the frame just shown is on the screen, not only due

    const QImage shown = window.screen();
    const QImage frontAlone = drawnAlone(frontControl);
    const QImage behindAlone = drawnAlone(behindControl);
    int fromBehind = 0;
    for (int y = overlap.top(); y <= overlap.bottom(); ++y) {
        for (int x = overlap.left(); x <= overlap.right(); ++x) {
            const QRgb own = frontAlone.pixel(QPoint(x, y) - frontControl->pos());
            const QRgb under = behindAlone.pixel(QPoint(x, y) - behindControl->pos());
            const bool opaque = qAlpha(own) == 255;
            // A front pixel counts only when fully opaque. Any lower alpha expects the behind
            // control's pixel if that one is opaque, and black otherwise.
            const QRgb expected = opaque ? own : qAlpha(under) == 255 ? under : qRgb(0, 0, 0);
            fromBehind += !opaque && qAlpha(under) == 255;
            // Masking with 0xffffff compares the red, green and blue parts only, ignoring alpha.
            QCOMPARE(shown.pixel(x, y) & 0xffffff, expected & 0xffffff);
        }
    }
    // A row with showsThrough false needs no pixel where the front is not opaque and the behind
    // one is. True needs at least one such pixel.
    QCOMPARE(fromBehind > 0, showsThrough);
}

void LayoutTest::shouldExposeVisibleControlsToScreenReaders()
{
    CardWindow window;
    QAccessibleInterface *form = QAccessible::queryAccessibleInterface(window.window());
    QStringList exposed;
    for (int i = 0; i < form->childCount(); ++i) {
        QAccessibleInterface *control = form->child(i);
        exposed << control->object()->objectName();
        // The failure message names the control whose accessible name is empty.
        QVERIFY2(!control->text(QAccessible::Name).isEmpty(), qPrintable(control->object()->objectName()));
    }
    // The count of 13 and the absence of cmd_ViewMessage fix which controls the opening window
    // exposes.
    QCOMPARE(exposed.size(), 13);
    QVERIFY(!exposed.contains("cmd_ViewMessage"));

    const auto accessible = [&window](const char *name) {
        return QAccessible::queryAccessibleInterface(window.find(name));
    };
    QCOMPARE(accessible("lbl_Sender")->role(), QAccessible::StaticText);
    QCOMPARE(accessible("lbl_Sender")->text(QAccessible::Name), QStringLiteral("Name of Sender :"));
    QCOMPARE(accessible("txt_Sender")->role(), QAccessible::EditableText);
    // The text box's accessible name is its prompt label's caption, not its own text.
    QCOMPARE(accessible("txt_Sender")->text(QAccessible::Name), QStringLiteral("Name of Sender :"));
    QCOMPARE(accessible("cmd_OK")->role(), QAccessible::Button);
    QCOMPARE(accessible("cmd_OK")->text(QAccessible::Name), QStringLiteral("View Card"));
    QCOMPARE(accessible("img_4")->role(), QAccessible::Graphic);
}

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
