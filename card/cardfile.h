// Keeping a card in a file, whole or not at all.
#pragma once

#include <QString>

#include <optional>

class CardPage;

// Writes the card in the format its file name's extension names, through a
// temporary file beside it that takes the name only once it is complete.
// Returns, in one line for the user, why the card could not be saved.
[[nodiscard]] std::optional<QString> saveCard(CardPage &card, const QString &fileName);

// The same reason for a file name whose extension names no format.
[[nodiscard]] QString unknownFormatReason(const QString &fileName);
