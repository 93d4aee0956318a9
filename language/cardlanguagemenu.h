#pragma once

class CardKeeper;

// The entry page's menu (a right click, the Menu key) offers the card's
// language, each language named in itself, the card's own checked.
void offerCardLanguages(CardKeeper &keeper);
