// Keeping a card in a file, whole or not at all.
#pragma once

#include <QString>

#include <optional>

class CardPage;

// Writes the card in the format its file name's extension names. The file
// takes its name only once it is complete (see writeWhole()). Returns, in
// one line for the user, why the card could not be saved.
[[nodiscard]] std::optional<QString> saveCard(CardPage &card, const QString &fileName);

// The same for a card already encoded in the format the name names.
[[nodiscard]] std::optional<QString> saveCardBytes(const QString &fileName, const QByteArray &bytes);

// The same line for a file name that names no card format (an unknown
// extension, or an extension alone): nothing when the name will do.
[[nodiscard]] std::optional<QString> whyNotACardFileName(const QString &fileName);
