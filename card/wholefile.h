// Writing a file whole or not at all.
#pragma once

#include <QString>

#include <optional>

struct SaveTarget;
class QByteArray;

// Writes `bytes` to a file that has no name until it is complete and on the
// disk, then gives it the target's name in one step: readers see the old
// file or the new one, never a part. The replaced file's permission bits are
// kept. SIGTERM, SIGINT and SIGHUP wait until the file is in place or gone,
// so that no temporary is left behind. Returns why the file could not be
// written.
[[nodiscard]] std::optional<QString> writeWhole(const SaveTarget &target, const QByteArray &bytes);
