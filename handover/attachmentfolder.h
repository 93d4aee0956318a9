// Where a card handed over to another program is written: a private folder
// in the user's cache, <cache>/tallowin/cards, with each card in a folder of
// its own, so that none replaces another while a mail program may still be
// reading it.
#pragma once

#include <QString>

#include <chrono>
#include <optional>

// How long a handed-over card stays: a mail program has long read it by then.
inline constexpr std::chrono::hours AttachmentLifetime{24 * 7};

// The folder that holds the handed-over cards.
[[nodiscard]] QString attachmentFolder();

struct CardFolder
{
    QString path;
    std::optional<QString> problem; // in one line, which folder is in the way and why
};

// Removes the cards handed over longer ago than their lifetime, then makes a
// new folder for one card. Every folder from the cache down must be the
// user's own, no link, and closed to others to write in; otherwise nothing
// is made or removed. Only folders the program made that hold nothing but
// cards are removed.
[[nodiscard]] CardFolder makeCardFolder();

struct Attachment
{
    QString path;
    std::optional<QString> problem; // in one line, why the card could not be written
};

// Writes the animated card, encoded as a GIF, under attachmentFileName() in
// a new card folder. A card that cannot be written leaves no folder behind.
// Needs no window: it may run on any thread.
[[nodiscard]] Attachment writeCardAttachment(const QByteArray &gif, const QString &recipient);
