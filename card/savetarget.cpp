#include "savetarget.h"

#include "systemreason.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace {

constexpr int mostLinksFollowed = 40; // as many as the kernel follows

QByteArray absolute(const QByteArray &path)
{
    return path.startsWith('/') ? path : QFile::encodeName(QDir::currentPath()) + '/' + path;
}

// Empty, with errno set, when the link cannot be read.
QByteArray linkTarget(const QByteArray &link)
{
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = readlink(link.constData(), target.data(), target.size());
    if (length >= target.size())
        errno = ENAMETOOLONG;
    if (length < 0 || length >= target.size())
        return {};
    target.truncate(length);
    return target.startsWith('/') ? target : folderOf(link) + '/' + target;
}

std::optional<QString> whyFolderUnusable(const QByteArray &folder, bool reachedByLink)
{
    struct stat status
    {
    };
    if (stat(folder.constData(), &status) != 0) {
        if (errno == ENOENT && reachedByLink)
            return QStringLiteral("the link leads into the folder %1, which does not exist").arg(shownPath(folder));
        if (errno == ENOENT)
            return QStringLiteral("the folder %1 does not exist").arg(shownPath(folder));
        if (errno != ENOTDIR)
            return systemReason(errno, folder);
    } else if (S_ISDIR(status.st_mode)) {
        return std::nullopt;
    }
    return QStringLiteral("%1 is not a folder").arg(shownPath(folder));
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
    const QLatin1StringView kind(S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                                     : S_ISFIFO(mode)           ? "a named pipe"
                                                                : "a socket");
    if (reachedByLink)
        return QStringLiteral("the link leads to %1, %2, not to a regular file").arg(shownPath(path), kind);
    return QStringLiteral("it is %1, not a regular file").arg(kind);
}

// A file without write permission for anyone is refused to root as well.
std::optional<QString> whyNotWritable(const QByteArray &path, mode_t mode)
{
    const QString readOnly = QStringLiteral("the file is read-only");
    if ((mode & 0222) == 0)
        return readOnly;
    if (access(path.constData(), W_OK) == 0)
        return std::nullopt;
    return errno == EACCES ? readOnly : systemReason(errno, folderOf(path));
}

} // namespace

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

std::variant<SaveTarget, QString> findSaveTarget(const QString &fileName)
{
    QByteArray path = absolute(QFile::encodeName(fileName));
    for (int links = 0; links <= mostLinksFollowed; ++links) {
        struct stat status
        {
        };
        if (lstat(path.constData(), &status) != 0) {
            if (errno != ENOENT && errno != ENOTDIR)
                return systemReason(errno, folderOf(path));
            if (const std::optional<QString> reason = whyFolderUnusable(folderOf(path), links > 0))
                return *reason;
            return SaveTarget{path, std::nullopt};
        }
        if (S_ISLNK(status.st_mode)) {
            if (!mayFollow(path, status))
                return QStringLiteral("%1 is a link that another user put in a folder open to all, and it is "
                                      "not followed")
                    .arg(shownPath(path));
            path = linkTarget(path);
            if (path.isEmpty())
                return systemReason(errno, {});
            continue;
        }
        if (S_ISDIR(status.st_mode))
            return QStringLiteral("a folder of that name is in the way");
        if (!S_ISREG(status.st_mode))
            return notAFile(path, status.st_mode, links > 0);
        if (const std::optional<QString> reason = whyNotWritable(path, status.st_mode))
            return *reason;
        return SaveTarget{path, status.st_mode & 0777};
    }
    return systemReason(ELOOP, {});
}
