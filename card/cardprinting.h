#pragma once

class CardPage;
class QPrinter;

// Prints the card on one page, centred within the printable area and as
// large as fits there.
void printCard(const CardPage &card, QPrinter &printer);
