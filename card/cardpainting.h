#pragma once

#include <QRectF>

class CardPage;
class QPainter;

// Draws the card as large as it fits in the area, centred, its widgets drawn
// onto the painter's device rather than as one picture, so that texts stay
// sharp at any size.
void drawCardFitted(const CardPage &card, QPainter &painter, const QRectF &area);
