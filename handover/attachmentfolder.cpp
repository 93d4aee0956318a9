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
#include <sys/stat.h>
#include <variant>

namespace {

constexpr mode_t ownerOnly = 0700;

QString cannotWrite(const QString &folder, int error)
{
    return QStringLiteral("cannot write the card into %1: %2")
        .arg(shownPath(QFile::encodeName(folder)), systemReason(error, QFile::encodeName(folder)));
}

// Makes a folder only its owner can enter, or keeps the one that is there;
// errno says why not.
bool makePrivateFolder(const QByteArray &path)
{
    if (::mkdir(path.constData(), ownerOnly) == 0)
        return true;
    struct stat status = {};
    if (errno != EEXIST || ::stat(path.constData(), &status) != 0)
        return false;
    if (!S_ISDIR(status.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

// Makes a folder and those above it that are missing, as mkdir -p does.
bool makePrivateFolders(const QString &folder)
{
    const QByteArray path = QFile::encodeName(QDir::cleanPath(folder));
    for (qsizetype slash = path.indexOf('/', 1);; slash = path.indexOf('/', slash + 1)) {
        if (!makePrivateFolder(slash < 0 ? path : path.left(slash)))
            return false;
        if (slash < 0)
            return true;
    }
}

// Every card in its own folder, which no other card or program can take.
std::variant<QString, int> makeCardFolder()
{
    if (!makePrivateFolders(attachmentFolder()))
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
