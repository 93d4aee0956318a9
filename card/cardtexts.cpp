/*
 * Moves a card's texts between the entry page's boxes and a CardTexts value, and flattens a text
 * to one line.
 */
#include "cardtexts.h"

#include "frm_birthday.h"
#include "printable.h"

#include <QLineEdit>

static void typeInto(frm_Birthday &window, const char *textBox, const std::optional<QString> &text)
{
    // A text left out leaves the box with what it held.
    if (!text)
        return;
    auto *box = window.findChild<QLineEdit *>(QString::fromLatin1(textBox));
    box->setText(*text);
    box->setCursorPosition(0); // a long text shows from its start, as the stored one does
}

void typeCardTexts(frm_Birthday &window, const CardTexts &texts)
{
    typeInto(window, "txt_Receipient", texts.recipient);
    typeInto(window, "txt_Sender", texts.sender);
    typeInto(window, "txt_Message", texts.message);
}

CardTexts typedCardTexts(const frm_Birthday &window)
{
    return {window.control(QStringLiteral("txt_Receipient")).text(),
            window.control(QStringLiteral("txt_Sender")).text(), window.control(QStringLiteral("txt_Message")).text()};
}

QString onOneLine(const QString &text)
{
    QString line = text;
    // Marks go first, so that one between two spaces cannot keep them apart once the runs are
    // joined.
    line.removeIf([](QChar c) { return forms::isInvisibleMark(c.unicode()); });
    for (QChar &c : line)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    // simplified() trims both ends and turns each run of spaces into one: "a  \n b " becomes "a
    // b".
    return line.simplified();
}
