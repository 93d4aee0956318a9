#pragma once

#include "arithmetic.h"
#include "form.h"

// The one window of the program: the entry page, the curtain, the card and
// the thank-you page, one button leading to the next.
class frm_Birthday : public forms::Form
{
public:
    frm_Birthday();

private:
    void Form_Load();
    void cmd_OK_Click();
    void cmd_ViewMessage_Click();
    void cmd_SendNow_Click();
    void CloseCurtain();
    void showCardInItsLanguage();

    // The curtain's sides, in twips. Long rather than Integer, so that the
    // curtain closes over a window of any size a desktop can give.
    forms::Long int_LeftOuter = 0;
    forms::Long int_LeftEdge = 0;
    forms::Long int_RightOuter = 0;
    forms::Long int_RightEdge = 0;
    forms::Long int_Top = 0;
    forms::Long int_Bottom = 0;
};
