#include "attachmentfolder.h"

#include "cardfile.h"
#include "cardfilename.h"
#include "systemreason.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <variant>
#include <sys/stat.h>

namespace {

constexpr mode_t ownerOnly = 0700;

QString cannotWrite(const QString &folder, int error)
{
    return QStringLiteral("cannot write the card into %1: %2")
        .arg(shownPath(QFile::encodeName(folder)), systemReason(error, QFile::encodeName(folder)));
}

// Makes a folder only its owner can enter, or keeps the one that is there.
bool makePrivateFolder(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), ownerOnly) == 0)
        return true;
    struct stat status = {};
    if (errno != EEXIST || ::lstat(path.constData(), &status) != 0)
        return false;
    if (!S_ISDIR(status.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

// Every card in its own folder, which no other card or program can take.
std::variant<QString, int> makeCardFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!QDir().mkpath(cache))
        return ENOENT;
    for (const QString &folder : {cache + QStringLiteral("/tallowin"), attachmentFolder()})
        if (!makePrivateFolder(folder))
            return errno;
    QByteArray pattern = QFile::encodeName(attachmentFolder() + QStringLiteral("/XXXXXX"));
    if (!::mkdtemp(pattern.data()))
        return errno;
    return QFile::decodeName(pattern);
}

void removeOutlivedCards()
{
    const QDateTime outlived = QDateTime::currentDateTime().addSecs(
        -std::chrono::duration_cast<std::chrono::seconds>(AttachmentLifetime).count());
    const QFileInfoList folders =
        QDir(attachmentFolder()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden);
    for (const QFileInfo &folder : folders)
        if (folder.lastModified() < outlived)
            QDir(folder.filePath()).removeRecursively();
}

} // namespace

QString attachmentFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/tallowin/cards");
}

Attachment writeCardAttachment(CardPage &card, const QString &recipient)
{
    removeOutlivedCards();
    const std::variant<QString, int> folder = makeCardFolder();
    if (const int *error = std::get_if<int>(&folder))
        return {QString(), cannotWrite(attachmentFolder(), *error)};
    const QString path = QDir(std::get<QString>(folder)).filePath(proposedCardFileName(recipient));
    return {path, saveCard(card, path)};
}
