/*
 * Drives the one window through its pages. The constructor binds the load handler and three button
 * handlers by control name, Form_Load hides everything but the entry page, and each click hides
 * its page and shows the next. cmd_OK_Click closes the curtain between the entry page and the
 * card. cmd_ViewMessage_Click fills the card's labels from the three text boxes, taking the card's
 * own words and reading direction from cardwords.cpp. The six Long curtain members are used only
 * by CloseCurtain, which resets them at the start of each close.
 */
#include "frm_birthday.h"

#include "birthdayform.h"
#include "cardwords.h"
#include "defaultinstance.h"

using forms::defaultInstance;

// The controls are built from the window's description; the handlers below reach them by the names
// that description gives.
frm_Birthday::frm_Birthday()
    : Form(birthdayFormDescription())
{
    // Each handler is bound by control name, so a name here must match one in the description
    // exactly, misspellings such as "Receipient" included.
    onLoad(&frm_Birthday::Form_Load);
    onClick("cmd_OK", &frm_Birthday::cmd_OK_Click);
    onClick("cmd_ViewMessage", &frm_Birthday::cmd_ViewMessage_Click);
    onClick("cmd_SendNow", &frm_Birthday::cmd_SendNow_Click);
}

// Leaves only the entry page visible.
void frm_Birthday::Form_Load()
{
    // Hides the same fourteen controls that showEntryPage in waysback.cpp hides, so a fresh start
    // and a way back leave the window alike.
    control("lbl_From").setVisible(false);
    control("lbl_To").setVisible(false);
    control("lbl_Center").setVisible(false);
    control("lbl_Thankyou").setVisible(false);
    control("lbl_Sent").setVisible(false);
    control("lbl_SpecialMessage").setVisible(false);
    control("cmd_SendNow").setVisible(false);
    control("cmd_ViewMessage").setVisible(false);
    control("img_Cake").setVisible(false);
    control("img_Present1").setVisible(false);
    control("img_Present2").setVisible(false);
    control("img_Angel").setVisible(false);
    control("img_Star").setVisible(false);
    control("img_Glass").setVisible(false);
}

// "View Card": hides the entry page, closes the curtain, offers the card.
void frm_Birthday::cmd_OK_Click()
{
    // The entry page is hidden before the curtain, so the bands close over an empty window; these
    // thirteen names are the ones EntryPage lists in waysback.cpp.
    control("lbl_Please").setVisible(false);
    control("lbl_Title").setVisible(false);
    control("lbl_Receipient").setVisible(false);
    control("lbl_Sender").setVisible(false);
    control("lbl_Message").setVisible(false);
    control("txt_Receipient").setVisible(false);
    control("txt_Sender").setVisible(false);
    control("txt_Message").setVisible(false);
    control("cmd_OK").setVisible(false);
    control("img_1").setVisible(false);
    control("img_2").setVisible(false);
    control("img_3").setVisible(false);
    control("img_4").setVisible(false);
    CloseCurtain();
    // Shown only after CloseCurtain has returned, so the button appears on the fully black window.
    control("cmd_ViewMessage").setVisible(true);
}

// Shows the card with the names and the message as they were typed.
void frm_Birthday::cmd_ViewMessage_Click()
{
    control("lbl_From").setVisible(true);
    control("lbl_To").setVisible(true);
    control("lbl_Center").setVisible(true);
    control("lbl_SpecialMessage").setVisible(true);
    control("cmd_ViewMessage").setVisible(false);
    control("cmd_SendNow").setVisible(true);
    control("img_Cake").setVisible(true);
    control("img_Present1").setVisible(true);
    control("img_Present2").setVisible(true);
    control("img_Angel").setVisible(true);
    control("img_Star").setVisible(true);
    control("img_Glass").setVisible(true);
    // Sets the wish and the direction of the greeting, signature and wish before the captions
    // below are filled in.
    showCardInItsLanguage();
    const QString recipient = control("txt_Receipient").text();
    control("lbl_To").setCaption(greeting(recipient));
    const QString sender = control("txt_Sender").text();
    control("lbl_From").setCaption(signature(sender));
    const QString message = control("txt_Message").text();
    control("lbl_Center").setCaption(message);
    // isRightToLeft looks at the first letter with a strong direction, so a Hebrew or Arabic
    // message reads from the right even on an English card.
    control("lbl_Center").setRightToLeft(message.isRightToLeft());
}

// "Send it now": nothing leaves the machine; the card gives way to the thanks.
void frm_Birthday::cmd_SendNow_Click()
{
    // Colours the default instance's background, the same instance CloseCurtain draws on.
    defaultInstance<frm_Birthday>().setBackColor(forms::RGB(0, 0, 0));
    control("lbl_From").setVisible(false);
    control("lbl_To").setVisible(false);
    control("lbl_Center").setVisible(false);
    control("lbl_SpecialMessage").setVisible(false);
    control("img_Cake").setVisible(false);
    control("img_Present1").setVisible(false);
    control("img_Present2").setVisible(false);
    control("img_Glass").setVisible(false);
    control("img_Star").setVisible(false);
    control("img_Angel").setVisible(false);
    control("cmd_SendNow").setVisible(false);
    control("lbl_Thankyou").setVisible(true);
    control("lbl_Sent").setVisible(true);
}

// The card's own words and the way they read follow the card's language;
// the message reads the way its own first letters do.
void frm_Birthday::showCardInItsLanguage()
{
    control("lbl_SpecialMessage").setCaption(birthdayWish());
    for (const char *name : {"lbl_To", "lbl_From", "lbl_SpecialMessage"})
        control(name).setRightToLeft(cardReadsRightToLeft());
}

// Two black bands grow from the side edges, one twip a pass, until they meet;
// then the whole window turns black.
void frm_Birthday::CloseCurtain()
{
    frm_Birthday &window = defaultInstance<frm_Birthday>();
    // With a scale width of 100, the edges start at 2 and 99. Each pass moves both by one, and
    // after 49 passes they stand at 51 and 50, so the loop stops.
    int_LeftOuter = 0;
    int_LeftEdge = 2;
    int_RightOuter = forms::toLong(scaleWidth());
    int_RightEdge = forms::toLong(forms::subtract(scaleWidth(), 1.0f));
    int_Top = 0;
    int_Bottom = forms::toLong(scaleHeight());
    while (int_LeftEdge < int_RightEdge) {
        int_LeftEdge = forms::add(int_LeftEdge, 1);
        int_RightEdge = forms::subtract(int_RightEdge, 1);
        // Each pass draws two filled boxes from an outer side to its moving edge, so every band
        // covers what the one before it did plus one unit.
        window.setFillColor(forms::RGB(0, 0, 0));
        window.line(forms::LineBoxFilled, float(int_LeftOuter), float(int_Top), float(int_LeftEdge), float(int_Bottom),
                    forms::RGB(0, 0, 0));
        window.line(forms::LineBoxFilled, float(int_RightOuter), float(int_Top), float(int_RightEdge),
                    float(int_Bottom), forms::RGB(0, 0, 0));
    }
    // Sets the back colour as well, so the window stays black beyond the drawn bands.
    window.setBackColor(forms::RGB(0, 0, 0));
}
