// The language of the card's own words, for one card or more: the window's
// at first, or another for a reader of another language. Never kept.
#pragma once

struct Language;

void setCardLanguage(const Language &language);
[[nodiscard]] const Language &cardLanguage();
