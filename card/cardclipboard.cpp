#include "cardclipboard.h"

#include "cardencoding.h"
#include "cardpage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void copyCardToClipboard(const CardPage &card)
{
    auto *data = new QMimeData;
    data->setImageData(card.image());
    data->setData(QStringLiteral("image/png"), cardPng(card));
    QGuiApplication::clipboard()->setMimeData(data);
}
