/*
 * Puts the card's drawn image on the clipboard both as an image and as PNG bytes from cardPng. The
 * clipboard takes ownership of the mime data.
 */
#include "cardclipboard.h"

#include "cardencoding.h"
#include "cardpage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

void copyCardToClipboard(const CardPage &card)
{
    const QImage shown = card.image();
    auto *data = new QMimeData;
    data->setImageData(shown);
    data->setData(QStringLiteral("image/png"), cardPng(shown));
    QGuiApplication::clipboard()->setMimeData(data);
}
