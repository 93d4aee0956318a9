/*
 * Finds the user's cache folder from the environment, falling back to the password database for
 * the home folder.
 */
#include "cachefolder.h"

#include <pwd.h>
#include <unistd.h>

namespace {

QByteArray withoutTrailingSlashes(QByteArray path)
{
    // The size check keeps a path of only slashes as "/" instead of emptying it.
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    return path;
}

QByteArray homeFolder()
{
    const QByteArray home = qgetenv("HOME");
    if (home.startsWith('/'))
        return withoutTrailingSlashes(home);
    const passwd *account = getpwuid(geteuid());
    if (account && account->pw_dir && account->pw_dir[0] == '/')
        return withoutTrailingSlashes(account->pw_dir);
    return {};
}

} // namespace

QByteArray userCacheFolder()
{
    const QByteArray cache = qgetenv("XDG_CACHE_HOME");
    if (cache.startsWith('/'))
        return withoutTrailingSlashes(cache);
    const QByteArray home = homeFolder();
    if (home.isEmpty())
        return {};
    // A home of "/" would otherwise give "//.cache".
    return (home == "/" ? QByteArray() : home) + "/.cache";
}
