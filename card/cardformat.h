// The kinds of file a card is kept in, told apart by the file's extension.
#pragma once

#include <QString>

#include <optional>

enum class CardFormat { AnimatedGif, Png, Pdf };

// Nothing when the extension (in any case) names none of the formats.
[[nodiscard]] std::optional<CardFormat> cardFormatOf(const QString &fileName);

// The formats with their extensions, in words, for a message.
[[nodiscard]] QString cardFormatsInWords();

// The formats as a file dialog's filters, the animated card first.
[[nodiscard]] QString cardFormatFilters();

// The extension, dot included, that a file dialog filter stands for.
[[nodiscard]] QString extensionOfFilter(const QString &filter);
