#include "waysback.h"

#include "birthdayform.h"
#include "frm_birthday.h"
#include "translate.h"

#include <QString>

namespace {

// The entry page's controls, and those of every page after it.
constexpr const char *EntryPage[] = {"lbl_Title",      "lbl_Please", "lbl_Receipient", "lbl_Sender", "lbl_Message",
                                     "txt_Receipient", "txt_Sender", "txt_Message",    "cmd_OK",     "img_1",
                                     "img_2",          "img_3",      "img_4"};
constexpr const char *LaterPages[] = {
    "cmd_ViewMessage", "lbl_From",  "lbl_To",   "lbl_Center", "lbl_SpecialMessage", "img_Cake",     "img_Present1",
    "img_Present2",    "img_Angel", "img_Star", "img_Glass",  "cmd_SendNow",        "lbl_Thankyou", "lbl_Sent"};
constexpr const char *TextBoxes[] = {"txt_Receipient", "txt_Sender", "txt_Message"};

// The text a control starts with, as the window's description holds it.
QString startingText(const char *name)
{
    const forms::FormDescription &form = birthdayFormDescription();
    return forms::translate(form.name, forms::describedText(form, name));
}

// Hides every later page, gives the window its starting colour back and
// shows the entry page, the recipient's box ready for typing.
void showEntryPage(frm_Birthday &window)
{
    for (const char *name : LaterPages)
        window.control(QString::fromLatin1(name)).setVisible(false);
    window.setBackColor(birthdayFormDescription().backColor);
    for (const char *name : EntryPage)
        window.control(QString::fromLatin1(name)).setVisible(true);
    window.control(QStringLiteral("txt_Receipient")).setFocus();
}

} // namespace

void EditTexts(frm_Birthday &window)
{
    showEntryPage(window);
}

void NewCard(frm_Birthday &window)
{
    for (const char *name : TextBoxes)
        window.control(QString::fromLatin1(name)).setText(startingText(name));
    showEntryPage(window);
}
