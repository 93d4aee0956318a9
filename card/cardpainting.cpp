/*
 * Fits a card page onto any painter, for the PDF writer and the printer alike, leaving that
 * painter's transform as it found it.
 */
#include "cardpainting.h"

#include "cardpage.h"

#include <QPainter>

#include <algorithm>

void drawCardFitted(const CardPage &card, QPainter &painter, const QRectF &area)
{
    const QSizeF cardSize = card.size();
    // The smaller ratio keeps the whole card inside: a 500x400 card in a 1000x1000 area gets scale
    // 2 and is drawn 1000x800, moved down by 100.
    const qreal scale = std::min(area.width() / cardSize.width(), area.height() / cardSize.height());
    const QSizeF fitted = cardSize * scale;
    painter.save();
    painter.translate(area.center() - QPointF(fitted.width(), fitted.height()) / 2);
    painter.scale(scale, scale);
    card.render(painter);
    painter.restore();
}
