// The card's texts against the room they have: a name or a message too long
// to show whole, even set smaller, is cut short on the card, ended with "…".
#pragma once

#include <QStringList>

class frm_Birthday;

// Before the curtain closes, "View Card" names a text that would be cut
// and lets the person go back and shorten it or view the card as it is.
void checkTextsBeforeViewCard(frm_Birthday &window);

// A line for each text the card page shows cut short, as a saved card
// reports it: "the message is too long to show whole on the card; …".
[[nodiscard]] QStringList textsCutOnTheCard(const frm_Birthday &window);
