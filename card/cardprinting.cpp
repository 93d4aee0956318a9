/*
 * Prints a card in one pass by fitting it to the printer's page.
 */
#include "cardprinting.h"

#include "cardpainting.h"

#include <QPainter>
#include <QPrinter>

void printCard(const CardPage &card, QPrinter &printer)
{
    QPainter painter(&printer);
    drawCardFitted(card, painter, QRectF(0, 0, printer.width(), printer.height()));
}
