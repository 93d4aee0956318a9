#pragma once

#include <QByteArray>

// The user's cache folder, as the XDG base directory standard names it:
// $XDG_CACHE_HOME when it holds an absolute path (a relative one is ignored),
// else .cache in the home folder, which is $HOME when that holds an absolute
// path and the account's home in the password database otherwise. Empty when
// the account has no home either.
[[nodiscard]] QByteArray userCacheFolder();
