#include "cardpdf.h"

#include "cardwords.h"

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
        writer.setTitle(cardName(QString()));
        writer.setPageSize(cardPageSize(card.size()));
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        // The card's pictures have few colours and flat areas: packed without
        // loss they take less room than as JPEG, and show every pixel as the
        // window does.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        // A page is measured in whole points: the card's 543.75 x 423.75 take
        // 544 x 424, and the edge left over is the card's own black, up to a
        // point beyond what the writer counts as the page.
        const QRectF page(0, 0, writer.width(), writer.height());
        const qreal point = writer.resolution() / 72.0;
        painter.fillRect(page.adjusted(0, 0, point, point), Qt::black);
        drawCardFitted(card, painter, page);
    }
    return bytes;
}
