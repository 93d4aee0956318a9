#include "textsfit.h"

#include "frm_birthday.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Each text as the card shows it, and how a message names it.
struct CardText
{
    const char *label;
    const char *box;
    const char *prefix;
    const char *name;
};

constexpr CardText CardTexts[] = {
    {"lbl_To", "txt_Receipient", "Dear ", "the recipient's name"},
    {"lbl_From", "txt_Sender", "From ", "the sender's name"},
    {"lbl_Center", "txt_Message", "", "the message"},
};

QStringList textsThatWouldBeCut(const frm_Birthday &window)
{
    QStringList cut;
    for (const CardText &text : CardTexts) {
        const QString caption = QString::fromLatin1(text.prefix) + window.control(QString::fromLatin1(text.box)).text();
        if (window.control(QString::fromLatin1(text.label)).wouldCutCaption(caption))
            cut.append(QString::fromLatin1(text.name));
    }
    return cut;
}

QString inOneSentence(const QStringList &names)
{
    QString listed = names.size() == 1
        ? names.first()
        : names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + names.last();
    listed[0] = listed.at(0).toUpper();
    return QStringLiteral("%1 %2 too long to show whole on the card.")
        .arg(listed, names.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"));
}

// Answers whether to go on to the card.
bool askAboutCutTexts(frm_Birthday &window, const QStringList &names)
{
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(), inOneSentence(names),
                    QMessageBox::NoButton, &window);
    box.setInformativeText(QStringLiteral("The card will show what fits, ended with \u201c\u2026\u201d."));
    QPushButton *shorten = box.addButton(QStringLiteral("Shorten It"), QMessageBox::RejectRole);
    box.addButton(QStringLiteral("View Card As It Is"), QMessageBox::AcceptRole);
    box.setDefaultButton(shorten);
    box.exec();
    return box.clickedButton() != shorten;
}

} // namespace

void checkTextsBeforeViewCard(frm_Birthday &window)
{
    window.guardClick(QStringLiteral("cmd_OK"), [&window] {
        const QStringList cut = textsThatWouldBeCut(window);
        if (cut.isEmpty() || askAboutCutTexts(window, cut))
            return true;
        for (const CardText &text : CardTexts)
            if (cut.first() == QLatin1String(text.name))
                window.control(QString::fromLatin1(text.box)).setFocus();
        return false;
    });
}

QStringList textsCutOnTheCard(const frm_Birthday &window)
{
    QStringList cut;
    for (const CardText &text : CardTexts)
        if (window.control(QString::fromLatin1(text.label)).captionCut())
            cut.append(QString::fromLatin1(text.name));
    return cut;
}
