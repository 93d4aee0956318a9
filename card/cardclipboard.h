#pragma once

class CardPage;

// Puts the card on the clipboard as an image, PNG for whoever asks for it.
void copyCardToClipboard(const CardPage &card);
