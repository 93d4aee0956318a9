// The card as the bytes of a file of each format.
#pragma once

#include "cardformat.h"

#include <QByteArray>

class CardPage;
class QImage;

[[nodiscard]] QByteArray encodeCard(CardPage &card, CardFormat format);
// A card page already drawn, as a PNG file.
[[nodiscard]] QByteArray cardPng(const QImage &card);
