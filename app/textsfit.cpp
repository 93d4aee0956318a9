#include "textsfit.h"

#include "cardwords.h"
#include "frm_birthday.h"
#include "translate.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include <bit>

namespace {

// Each text as the card shows it, and the line that names it cut short when
// a card is saved from the command line.
struct CardText
{
    const char *label;
    const char *box;
    QString (*shownAs)(const QString &typed);
    const char *cutLine;
};

QString asTyped(const QString &typed)
{
    return typed;
}

const CardText CardTexts[] = {
    {"lbl_To", "txt_Receipient", greeting,
     QT_TRANSLATE_NOOP("TextsFit", "the recipient's name is too long to show whole on the card; it is cut short")},
    {"lbl_From", "txt_Sender", signature,
     QT_TRANSLATE_NOOP("TextsFit", "the sender's name is too long to show whole on the card; it is cut short")},
    {"lbl_Center", "txt_Message", asTyped,
     QT_TRANSLATE_NOOP("TextsFit", "the message is too long to show whole on the card; it is cut short")},
};

// One whole sentence for each set of texts cut short, as the bits of their
// places in CardTexts, so that each language words and orders it its way.
constexpr const char *CutSentences[] = {
    nullptr,
    QT_TRANSLATE_NOOP("TextsFit", "The recipient's name is too long to show whole on the card."),
    QT_TRANSLATE_NOOP("TextsFit", "The sender's name is too long to show whole on the card."),
    QT_TRANSLATE_NOOP("TextsFit", "The recipient's name and the sender's name are too long to show whole on the card."),
    QT_TRANSLATE_NOOP("TextsFit", "The message is too long to show whole on the card."),
    QT_TRANSLATE_NOOP("TextsFit", "The recipient's name and the message are too long to show whole on the card."),
    QT_TRANSLATE_NOOP("TextsFit", "The sender's name and the message are too long to show whole on the card."),
    QT_TRANSLATE_NOOP(
        "TextsFit", "The recipient's name, the sender's name and the message are too long to show whole on the card."),
};

// The bits of the texts that the card would show only in part.
unsigned textsThatWouldBeCut(const frm_Birthday &window)
{
    unsigned cut = 0;
    for (std::size_t i = 0; i < std::size(CardTexts); ++i) {
        const CardText &text = CardTexts[i];
        const QString shown = text.shownAs(window.control(QString::fromLatin1(text.box)).text());
        if (window.control(QString::fromLatin1(text.label)).wouldCutCaption(shown))
            cut |= 1u << i;
    }
    return cut;
}

// Answers whether to go on to the card.
bool askAboutCutTexts(frm_Birthday &window, unsigned cut)
{
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(),
                    forms::translate("TextsFit", CutSentences[cut]), QMessageBox::NoButton, &window);
    box.setInformativeText(
        forms::translate("TextsFit", "The card will show what fits, ended with \u201c\u2026\u201d."));
    QPushButton *shorten = box.addButton(forms::translate("TextsFit", "Shorten It"), QMessageBox::RejectRole);
    box.addButton(forms::translate("TextsFit", "View Card As It Is"), QMessageBox::AcceptRole);
    box.setDefaultButton(shorten);
    box.exec();
    return box.clickedButton() != shorten;
}

} // namespace

void checkTextsBeforeViewCard(frm_Birthday &window)
{
    window.guardClick(QStringLiteral("cmd_OK"), [&window] {
        const unsigned cut = textsThatWouldBeCut(window);
        if (cut == 0 || askAboutCutTexts(window, cut))
            return true;
        const CardText &first = CardTexts[std::countr_zero(cut)];
        window.control(QString::fromLatin1(first.box)).setFocus();
        return false;
    });
}

QStringList textsCutOnTheCard(const frm_Birthday &window)
{
    QStringList cut;
    for (const CardText &text : CardTexts)
        if (window.control(QString::fromLatin1(text.label)).captionCut())
            cut.append(forms::translate("TextsFit", text.cutLine));
    return cut;
}
