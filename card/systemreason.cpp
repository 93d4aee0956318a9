/*
 * Turns an errno value from a failed file operation into a translated reason a person can act on,
 * naming the folder where that helps, and turns raw path bytes into the text shown inside such
 * reasons; the save-target checks use both.
 */
#include "systemreason.h"

#include "printable.h"
#include "translate.h"

#include <QDir>
#include <QFile>

#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>

namespace {

// A full inode table is told with the same ENOSPC as a full disk.
bool outOfInodes(const QByteArray &folder)
{
    struct statvfs fileSystem
    {
    };
    // A file system that reports no inodes at all (f_files of 0) is not taken as out of them, and
    // a failed statvfs counts as a full disk.
    return statvfs(folder.constData(), &fileSystem) == 0 && fileSystem.f_files > 0 && fileSystem.f_favail == 0;
}

QString lowerFirst(QString text)
{
    // The guard keeps text[0] off an empty string.
    if (!text.isEmpty())
        text[0] = text.at(0).toLower();
    return text;
}

} // namespace

QString shownPath(const QByteArray &path)
{
    return forms::printable(QDir::toNativeSeparators(QFile::decodeName(path)));
}

QString systemReason(int error, const QByteArray &folder)
{
    switch (error) {
    case ENOSPC:
        return outOfInodes(folder)
            ? forms::translate("SystemReason", "the file system has no free inodes left for a new file")
            : forms::translate("SystemReason", "no space is left on the device");
    case EDQUOT:
        return forms::translate("SystemReason", "your disk quota is exceeded");
    case ENAMETOOLONG:
        return forms::translate("SystemReason", "the file name is too long for the file system");
    case EROFS:
        return forms::translate("SystemReason", "the file system is read-only");
    case EACCES:
    case EPERM:
    case ENOENT: // the folder takes no new files, as /proc, or has just gone
        return forms::translate("SystemReason", "the folder %1 cannot be written to").arg(shownPath(folder));
    case EFBIG:
        return forms::translate("SystemReason", "the file is too large for the file system");
    case ELOOP:
        return forms::translate("SystemReason", "the links lead round in a circle");
    case EIO:
        return forms::translate("SystemReason", "the device reported an input/output error");
    }
    // Any other number falls to the C library's message, decoded from the local encoding, with its
    // first letter lowered so that it reads inside a longer sentence.
    return lowerFirst(QString::fromLocal8Bit(std::strerror(error)));
}
