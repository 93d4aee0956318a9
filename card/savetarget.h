// Where a card may be saved: what a file name leads to, and whether a card
// may replace it.
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <optional>
#include <variant>

struct SaveTarget
{
    QByteArray path;            // the file that takes the card, links followed
    std::optional<mode_t> mode; // the permission bits of the file it replaces
    std::optional<gid_t> group; // and its group, which a set-group-ID bit speaks of
};

// Follows links in the path to the file they lead to. A card replaces only a
// regular file that can be written, never a folder, device, named pipe or
// socket, and follows a link in a folder that others can write to (as /tmp),
// whether it names the file or a folder above it, only when the link is the
// user's own. Otherwise says why not.
[[nodiscard]] std::variant<SaveTarget, QString> findSaveTarget(const QString &fileName);

// The folder that holds `path`.
[[nodiscard]] QByteArray folderOf(const QByteArray &path);
