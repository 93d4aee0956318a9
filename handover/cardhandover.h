#pragma once

class CardKeeper;
class frm_Birthday;

// Adds "Email Card…" to what the keeper offers on the card page, and lets
// the card be dragged out of the window. Lives as long as the window.
void attachCardHandover(frm_Birthday &window, CardKeeper &keeper);
