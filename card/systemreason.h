// What the system said when a file could not be written, in words a person
// can act on.
#pragma once

#include <QString>

class QByteArray;

// The reason for the error number `error`, given while writing in `folder`
// (shown in the reason where it helps, as with a folder that cannot be
// written to). Never "unknown error" where the system said why.
[[nodiscard]] QString systemReason(int error, const QByteArray &folder);

// A path of the local file system, shown whole on one line.
[[nodiscard]] QString shownPath(const QByteArray &path);
