#pragma once

#include <QByteArray>

class CardPage;

// The card as a PDF of one page of the card's own size: its texts as text,
// its pictures as images.
[[nodiscard]] QByteArray cardPdf(const CardPage &card);
