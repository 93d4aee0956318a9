// The ways back to the entry page, beside the three buttons that lead on:
// each is a step of its own that sets what it needs through the forms
// layer, as the buttons' handlers do.
#pragma once

class frm_Birthday;

// "Edit Texts": from the card page back to the entry page, the three texts
// as they were typed; "View Card" then closes the curtain again.
void EditTexts(frm_Birthday &window);

// "New Card": from the card page or the thank-you page back to the entry
// page, its boxes holding their starting texts.
void NewCard(frm_Birthday &window);
