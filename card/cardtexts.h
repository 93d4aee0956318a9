// The three texts a card is made of, as typed on the entry page.
#pragma once

#include <QString>

#include <optional>

class frm_Birthday;

// A text left out keeps what the entry page's box holds when it opens.
struct CardTexts
{
    std::optional<QString> recipient;
    std::optional<QString> sender;
    std::optional<QString> message;

    bool operator==(const CardTexts &) const = default;
};

// Types the texts that are given into the entry page's boxes.
void typeCardTexts(frm_Birthday &window, const CardTexts &texts);

// What the entry page's boxes hold now.
[[nodiscard]] CardTexts typedCardTexts(const frm_Birthday &window);

// A text as one line, for a subject or a file name: line breaks and controls
// become spaces, and runs of spaces one; marks that turn the text around or
// hide in it are left out.
[[nodiscard]] QString onOneLine(const QString &text);
