// A person's words on the card: each of the three texts shows whole, set
// smaller where it must, inside its label and clear of the pictures in
// front of it; a text too long even at the smallest size ends with "…".
#include "cardpage.h"
#include "cardwindow.h"
#include "label.h"
#include "modaldialog.h"
#include "textsfit.h"

#include <QMessageBox>

#include <QPixmap>

namespace {

const QString Sentence = QStringLiteral("We hope your day is filled with sunshine, laughter and cake. ");

// The pixels of a label drawn on its own, without what stands in front.
QImage drawnAlone(forms::Label *label)
{
    return label->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Where the pictures in front of a label cover it, in the label's pixels.
QList<QRect> coveredParts(const CardWindow &window, const forms::Label *label)
{
    QList<QRect> covered;
    for (const char *picture : {"img_Cake", "img_Glass", "img_Angel", "img_Star", "img_Present1", "img_Present2"}) {
        const QRect place = window.find(QString::fromLatin1(picture))->geometry();
        if (place.intersects(label->geometry()))
            covered.append(place.intersected(label->geometry()).translated(-label->geometry().topLeft()));
    }
    return covered;
}

int inkIn(const QImage &image, const QRect &area)
{
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ink += qGray(image.pixel(x, y)) > 40 ? 1 : 0;
    return ink;
}

enum class Fit { AsDescribed, Smaller, Cut };

} // namespace

class CaptionFitTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldShowEveryWordClearOfThePictures_data();
    void shouldShowEveryWordClearOfThePictures();
    void shouldAskBeforeTheCurtainWhenATextWouldBeCut_data();
    void shouldAskBeforeTheCurtainWhenATextWouldBeCut();
};

void CaptionFitTest::shouldShowEveryWordClearOfThePictures_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Fit>("fit");
    const auto row = [](const char *name, const char *label, const QString &text, Fit fit) {
        QTest::newRow(name) << QString::fromLatin1(label) << text << fit;
    };
    row("fits as described", "lbl_Center", QStringLiteral("Many happy returns!"), Fit::AsDescribed);
    row("a name that fits", "lbl_To", QStringLiteral("Ann"), Fit::AsDescribed);
    row("one word too many", "lbl_From", QStringLiteral("Grandma Margaret and Joe"), Fit::Smaller);
    row("a long name", "lbl_To", QStringLiteral("Maximilian Alexander von Hohenzollern-Sigmaringen"), Fit::Smaller);
    row("a long sender", "lbl_From", QStringLiteral("Grandma Margaret, Grandpa Joe and the whole Johnson family"),
        Fit::Smaller);
    row("a long message", "lbl_Center", Sentence.repeated(8), Fit::Smaller);
    row("a word wider than its line", "lbl_From", QString(22, u'W'), Fit::Smaller);
    row("past the smallest size", "lbl_Center", Sentence.repeated(30), Fit::Cut);
    row("Greek", "lbl_Center", QStringLiteral("Χρόνια πολλά, να τα εκατοστήσεις με υγεία και χαρά! ").repeated(7),
        Fit::Smaller);
    row("Arabic", "lbl_Center", QStringLiteral("كل عام وأنت بخير، أتمنى لك يوما سعيدا مليئا بالفرح. ").repeated(7),
        Fit::Smaller);
    row("Thai with marks", "lbl_From", QStringLiteral("สุขสันต์วันเกิด ขอให้มีความสุขมากๆ นะคะ ทุกคน"), Fit::Smaller);
    row("emoji", "lbl_Center", QStringLiteral("🎂🎉🎈 Happy birthday! 👨‍👩‍👧 ").repeated(12),
        Fit::Smaller);
}

// Drawn alone, the label leaves no ink where a picture stands in front; the
// card kept offscreen, as every saved, copied or printed card is, shows the
// very same label.
void CaptionFitTest::shouldShowEveryWordClearOfThePictures()
{
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(Fit, fit);
    CardTexts texts{QStringLiteral("Ann"), QStringLiteral("Ben"), QStringLiteral("Cheers!")};
    if (label == u"lbl_To")
        texts.recipient = text;
    else if (label == u"lbl_From")
        texts.sender = text;
    else
        texts.message = text;
    CardWindow window;
    window.openCard(texts);
    auto *shown = window.find<forms::Label>(label);

    QCOMPARE(shown->captionCut(), fit == Fit::Cut);
    const QImage alone = drawnAlone(shown);
    for (const QRect &covered : coveredParts(window, shown))
        QVERIFY2(inkIn(alone, covered) == 0,
                 qPrintable(QStringLiteral("ink under a picture at %1,%2").arg(covered.x()).arg(covered.y())));
    QVERIFY(inkIn(alone, alone.rect()) > 0);

    forms::Label unfitted(window.window());
    unfitted.setFont(shown->font());
    unfitted.setPalette(shown->palette());
    unfitted.setUseMnemonic(false);
    unfitted.resize(shown->size());
    unfitted.setCaption(shown->caption());
    QCOMPARE(drawnAlone(&unfitted) == alone, fit == Fit::AsDescribed);

    const CardPage kept(texts);
    QCOMPARE(kept.imageOf(shown->geometry()),
             window->grab(shown->geometry()).toImage().convertToFormat(QImage::Format_RGB32));
    QCOMPARE(kept.cutTexts().isEmpty(), fit != Fit::Cut);
}

void CaptionFitTest::shouldAskBeforeTheCurtainWhenATextWouldBeCut_data()
{
    QTest::addColumn<CardTexts>("texts");
    QTest::addColumn<QString>("question"); // none: the curtain closes at once
    QTest::addColumn<QString>("box");      // where the focus goes back to shorten it
    QTest::newRow("all fit") << CardTexts{QStringLiteral("Ann"), QStringLiteral("Ben"), Sentence.repeated(8)}
                             << QString() << QString();
    QTest::newRow("the message") << CardTexts{QStringLiteral("Ann"), QStringLiteral("Ben"), Sentence.repeated(30)}
                                 << QStringLiteral("The message is too long to show whole on the card.")
                                 << QStringLiteral("txt_Message");
    QTest::newRow("both names") << CardTexts{QString(300, u'W'), QString(300, u'M'), QStringLiteral("Hi")}
                                << QStringLiteral("The recipient's name and the sender's name are too long to show "
                                                  "whole on the card.")
                                << QStringLiteral("txt_Receipient");
}

// "Shorten It" leaves the entry page as it was, the focus in the text to
// shorten; "View Card As It Is" closes the curtain.
void CaptionFitTest::shouldAskBeforeTheCurtainWhenATextWouldBeCut()
{
    QFETCH(CardTexts, texts);
    QFETCH(QString, question);
    QFETCH(QString, box);
    CardWindow window;
    checkTextsBeforeViewCard(*window.window());
    typeCardTexts(*window.window(), texts);
    for (const char *choice : {"Shorten It", "View Card As It Is"}) {
        QString asked;
        if (!question.isEmpty())
            whenDialogOpens<QMessageBox>([&asked, choice](QMessageBox *message) {
                asked = message->text();
                for (QAbstractButton *button : message->buttons())
                    if (button->text() == QLatin1String(choice))
                        button->click();
            });
        window.click(QStringLiteral("cmd_OK"));
        QCOMPARE(asked, question);
        const bool goneOn = question.isEmpty() || qstrcmp(choice, "View Card As It Is") == 0;
        QCOMPARE(window.find(QStringLiteral("cmd_ViewMessage"))->isVisible(), goneOn);
        if (goneOn)
            break;
        QVERIFY(window.find(QStringLiteral("cmd_OK"))->isVisible());
        QCOMPARE(window->focusWidget(), window.find(box));
    }
    QVERIFY(window.errors().isEmpty());
}

QTEST_MAIN(CaptionFitTest)
#include "tst_captionfit.moc"
