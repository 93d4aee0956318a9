#include "cardpdf.h"

#include "cardpage.h"
#include "cardpainting.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

// The card's pixels at the screen's 96 to the inch.
static QPageSize cardPageSize(QSize pixels)
{
    return QPageSize(QSizeF(pixels) / 96.0, QPageSize::Inch, QStringLiteral("Birthday card"), QPageSize::ExactMatch);
}

QByteArray cardPdf(const CardPage &card)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QCoreApplication::applicationName());
        writer.setTitle(QStringLiteral("Birthday card"));
        writer.setPageSize(cardPageSize(card.size()));
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        // The card's pictures have few colours and flat areas: packed without
        // loss they take less room than as JPEG, and show every pixel as the
        // window does.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        drawCardFitted(card, painter, QRectF(0, 0, writer.width(), writer.height()));
    }
    return bytes;
}
