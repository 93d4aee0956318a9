// Where a card handed over to another program is written: a private folder
// in the user's cache, $XDG_CACHE_HOME/tallowin/cards, with each card in a
// folder of its own, so that none replaces another while a mail program may
// still be reading it.
#pragma once

#include <QString>

#include <chrono>
#include <optional>

class CardPage;

// How long a handed-over card stays: a mail program has long read it by then.
inline constexpr std::chrono::hours AttachmentLifetime{24 * 7};

// The folder that holds the handed-over cards.
[[nodiscard]] QString attachmentFolder();

struct Attachment
{
    QString path;
    std::optional<QString> problem; // in one line, why the card could not be written
};

// Writes the animated card as "Birthday card for <recipient>.gif", made safe
// as Save makes it, and first removes the cards handed over longer ago than
// their lifetime.
[[nodiscard]] Attachment writeCardAttachment(CardPage &card, const QString &recipient);
