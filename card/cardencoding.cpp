#include "cardencoding.h"

#include "cardgif.h"
#include "cardpage.h"
#include "cardpdf.h"

#include <QBuffer>

QByteArray cardPng(const QImage &card)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    card.save(&buffer, "PNG");
    return bytes;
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
    return {};
}
