/*
 * Turns a card page into the bytes of a file by handing it to the GIF, PNG or PDF encoder for the
 * chosen format. PNG is made with compactPng from the page's image.
 */
#include "cardencoding.h"

#include "cardgif.h"
#include "cardpage.h"
#include "cardpdf.h"
#include "compactpng.h"

QByteArray cardPng(const QImage &card)
{
    return compactPng(card);
}

QByteArray encodeCard(CardPage &card, CardFormat format)
{
    switch (format) {
    case CardFormat::AnimatedGif:
        return cardGif(card);
    case CardFormat::Png:
        return cardPng(card.image());
    case CardFormat::Pdf:
        return cardPdf(card);
    }
    // A value outside the three formats gives an empty array.
    return {};
}
