#include "cardencoding.h"

#include "cardgif.h"
#include "cardpage.h"
#include "cardpdf.h"

#include <QBuffer>

QByteArray cardPng(const CardPage &card)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    card.image().save(&buffer, "PNG");
    return bytes;
}

QByteArray encodeCard(CardPage &card, CardFormat format)
{
    switch (format) {
    case CardFormat::AnimatedGif:
        return cardGif(card);
    case CardFormat::Png:
        return cardPng(card);
    case CardFormat::Pdf:
        return cardPdf(card);
    }
    return {};
}
