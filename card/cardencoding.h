// The card as the bytes of a file of each format.
#pragma once

#include "cardformat.h"

#include <QByteArray>

class CardPage;

[[nodiscard]] QByteArray encodeCard(CardPage &card, CardFormat format);
[[nodiscard]] QByteArray cardPng(const CardPage &card);
