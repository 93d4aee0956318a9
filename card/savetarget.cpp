#include "savetarget.h"

#include "systemreason.h"
#include "translate.h"

#include <QDir>
#include <QFile>
#include <QList>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace {

constexpr int mostLinksFollowed = 40; // as many as the kernel follows

QByteArray absolute(const QByteArray &path)
{
    return path.startsWith('/') ? path : QFile::encodeName(QDir::currentPath()) + '/' + path;
}

// Empty, with errno set, when the link cannot be read. A relative target is
// relative to the folder that holds the link.
QByteArray linkTarget(const QByteArray &link)
{
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = readlink(link.constData(), target.data(), target.size());
    if (length >= target.size())
        errno = ENAMETOOLONG;
    if (length < 0 || length >= target.size())
        return {};
    target.truncate(length);
    return target;
}

QString missingFolder(const QByteArray &folder, bool reachedByLink)
{
    if (reachedByLink)
        return forms::translate("SaveTarget", "the link leads into the folder %1, which does not exist")
            .arg(shownPath(folder));
    return forms::translate("SaveTarget", "the folder %1 does not exist").arg(shownPath(folder));
}

std::optional<QString> whyFolderUnusable(const QByteArray &folder, bool reachedByLink)
{
    struct stat status
    {
    };
    if (stat(folder.constData(), &status) != 0) {
        if (errno == ENOENT)
            return missingFolder(folder, reachedByLink);
        if (errno != ENOTDIR)
            return systemReason(errno, folder);
    } else if (S_ISDIR(status.st_mode)) {
        return std::nullopt;
    }
    return forms::translate("SaveTarget", "%1 is not a folder").arg(shownPath(folder));
}

// Another user's link in /tmp may lead anywhere that user likes.
bool mayFollow(const QByteArray &link, const struct stat &linkStatus)
{
    struct stat folder
    {
    };
    if (stat(folderOf(link).constData(), &folder) != 0)
        return false;
    const bool othersMayWrite = folder.st_mode & (S_IWOTH | S_ISVTX);
    return !othersMayWrite || linkStatus.st_uid == geteuid();
}

QString notAFile(const QByteArray &path, mode_t mode, bool reachedByLink)
{
    const QString kind = forms::translate("SaveTarget",
                                          S_ISCHR(mode) || S_ISBLK(mode) ? QT_TRANSLATE_NOOP("SaveTarget", "a device")
                                              : S_ISFIFO(mode) ? QT_TRANSLATE_NOOP("SaveTarget", "a named pipe")
                                                               : QT_TRANSLATE_NOOP("SaveTarget", "a socket"));
    if (reachedByLink)
        return forms::translate("SaveTarget", "the link leads to %1, %2, not to a regular file")
            .arg(shownPath(path), kind);
    return forms::translate("SaveTarget", "it is %1, not a regular file").arg(kind);
}

// In a folder open to all (as /tmp) only a file's owner may replace it.
bool othersFileInSharedFolder(const QByteArray &path, const struct stat &file)
{
    struct stat folder
    {
    };
    return geteuid() != 0 && file.st_uid != geteuid() && stat(folderOf(path).constData(), &folder) == 0
        && (folder.st_mode & S_ISVTX) && folder.st_uid != geteuid();
}

// A file without write permission for anyone is refused to root as well.
std::optional<QString> whyNotWritable(const QByteArray &path, const struct stat &file)
{
    const QString readOnly = forms::translate("SaveTarget", "the file is read-only");
    if ((file.st_mode & 0222) == 0)
        return readOnly;
    if (othersFileInSharedFolder(path, file))
        return forms::translate("SaveTarget", "the file belongs to another user, and in %1 only they may replace it")
            .arg(shownPath(folderOf(path)));
    if (access(path.constData(), W_OK) == 0)
        return std::nullopt;
    return errno == EACCES ? readOnly : systemReason(errno, folderOf(path));
}

// The new file keeps the permissions of the one it replaces, set-group-ID
// and the like included, as far as they were the user's to set: the
// set-user-ID and set-group-ID bits of another user's file stay behind.
mode_t keptMode(const struct stat &file)
{
    const mode_t mode = file.st_mode & 07777;
    return file.st_uid == geteuid() ? mode : mode & ~mode_t(S_ISUID | S_ISGID);
}

} // namespace

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

std::variant<SaveTarget, QString> findSaveTarget(const QString &fileName)
{
    // The path is walked a name at a time, as the kernel walks it, so that
    // each link on the way is looked at before it is followed, whether it
    // names the file or a folder above it.
    QList<QByteArray> ahead = absolute(QFile::encodeName(fileName)).split('/');
    QByteArray reached = "/";
    int links = 0;
    while (!ahead.isEmpty()) {
        const QByteArray name = ahead.takeFirst();
        if (name.isEmpty() || name == ".")
            continue;
        if (name == "..") {
            reached = folderOf(reached);
            continue;
        }
        const QByteArray path = reached == "/" ? '/' + name : reached + '/' + name;
        const bool last = std::ranges::all_of(ahead, [](const QByteArray &n) { return n.isEmpty() || n == "."; });
        struct stat status
        {
        };
        if (lstat(path.constData(), &status) != 0) {
            if (errno != ENOENT && errno != ENOTDIR)
                return systemReason(errno, reached);
            if (!last)
                return missingFolder(path, links > 0);
            if (const std::optional<QString> reason = whyFolderUnusable(reached, links > 0))
                return *reason;
            return SaveTarget{path, std::nullopt, std::nullopt};
        }
        if (S_ISLNK(status.st_mode)) {
            if (!mayFollow(path, status))
                return forms::translate("SaveTarget",
                                        "%1 is a link that another user put in a folder open to "
                                        "all, and it is not followed")
                    .arg(shownPath(path));
            if (++links > mostLinksFollowed)
                return systemReason(ELOOP, {});
            QByteArray target = linkTarget(path);
            if (target.isEmpty())
                return systemReason(errno, {});
            if (target.startsWith('/'))
                reached = "/";
            ahead = target.split('/') + ahead;
            continue;
        }
        if (!last) {
            if (!S_ISDIR(status.st_mode))
                return forms::translate("SaveTarget", "%1 is not a folder").arg(shownPath(path));
            reached = path;
            continue;
        }
        if (S_ISDIR(status.st_mode))
            return forms::translate("SaveTarget", "a folder of that name is in the way");
        if (!S_ISREG(status.st_mode))
            return notAFile(path, status.st_mode, links > 0);
        if (const std::optional<QString> reason = whyNotWritable(path, status))
            return *reason;
        return SaveTarget{path, keptMode(status), status.st_gid};
    }
    return forms::translate("SaveTarget", "a folder of that name is in the way");
}
