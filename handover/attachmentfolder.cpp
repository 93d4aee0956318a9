#include "attachmentfolder.h"

#include "attachmentname.h"
#include "cachefolder.h"
#include "cardfile.h"
#include "systemreason.h"
#include "translate.h"

#include <QFile>
#include <QList>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <utility>
#include <variant>

namespace {

constexpr mode_t ownerOnly = 0700;
constexpr int namingAttempts = 100;
constexpr qsizetype cardFolderNameLength = 6;

// A folder held open: all that is done in it goes through the descriptor,
// so that a link put in place of its name afterwards leads nowhere.
class HeldFolder
{
public:
    HeldFolder(int fd, QByteArray path)
        : m_fd(fd)
        , m_path(std::move(path))
    { }
    HeldFolder(HeldFolder &&other) noexcept
        : m_fd(std::exchange(other.m_fd, -1))
        , m_path(std::move(other.m_path))
    { }
    ~HeldFolder()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    HeldFolder(const HeldFolder &) = delete;
    HeldFolder &operator=(const HeldFolder &) = delete;
    HeldFolder &operator=(HeldFolder &&) = delete;

    [[nodiscard]] int fd() const { return m_fd; }
    [[nodiscard]] const QByteArray &path() const { return m_path; }

private:
    int m_fd;
    QByteArray m_path;
};

// A held folder, or in one line why it cannot be used.
using Held = std::variant<HeldFolder, QString>;

QByteArray parentOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

QString notAFolder(const QByteArray &path)
{
    return forms::translate("AttachmentFolder", "%1 is not a folder").arg(shownPath(path));
}

// Only a folder that is the user's own and that nobody else may write in can
// hold cards that the cleanup removes later.
Held holdIfPrivate(int fd, const QByteArray &path)
{
    HeldFolder folder(fd, path);
    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0)
        return systemReason(errno, path);
    if (status.st_uid != ::geteuid())
        return forms::translate("AttachmentFolder", "the folder %1 belongs to another user").arg(shownPath(path));
    if (status.st_mode & (S_IWGRP | S_IWOTH))
        return forms::translate("AttachmentFolder", "others may write in the folder %1").arg(shownPath(path));
    return folder;
}

Held openedOrWhyNot(int fd, const QByteArray &path)
{
    if (fd >= 0)
        return holdIfPrivate(fd, path);
    const int error = errno;
    struct stat status
    {
    };
    if (::lstat(path.constData(), &status) == 0 && S_ISLNK(status.st_mode))
        return forms::translate("AttachmentFolder", "%1 is a link, and links are not followed there")
            .arg(shownPath(path));
    if (error == ENOTDIR)
        return notAFolder(path);
    return systemReason(error, parentOf(path));
}

// Makes the folders of the cache's path that are missing, as mkdir -p does;
// says which folder is in the way.
std::optional<QString> makeFolders(const QByteArray &path)
{
    for (qsizetype slash = path.indexOf('/', 1);; slash = path.indexOf('/', slash + 1)) {
        const QByteArray folder = slash < 0 ? path : path.left(slash);
        if (::mkdir(folder.constData(), ownerOnly) != 0 && errno != EEXIST)
            return errno == ENOTDIR ? notAFolder(parentOf(folder)) : systemReason(errno, parentOf(folder));
        if (slash < 0)
            return std::nullopt;
    }
}

Held holdCacheFolder()
{
    const QByteArray cache = userCacheFolder();
    if (cache.isEmpty())
        return forms::translate("AttachmentFolder", "the account has no home folder to keep a cache in");
    if (const std::optional<QString> reason = makeFolders(cache))
        return *reason;
    return openedOrWhyNot(::open(cache.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC), cache);
}

// The folder `name` in `parent`, made when it is missing.
Held holdInside(const HeldFolder &parent, const QByteArray &name)
{
    const QByteArray path = parent.path() + '/' + name;
    if (::mkdirat(parent.fd(), name.constData(), ownerOnly) != 0 && errno != EEXIST)
        return systemReason(errno, parent.path());
    return openedOrWhyNot(::openat(parent.fd(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC),
                          path);
}

Held holdCardsFolder()
{
    Held cache = holdCacheFolder();
    if (std::holds_alternative<QString>(cache))
        return cache;
    Held program = holdInside(std::get<HeldFolder>(cache), "tallowin");
    if (std::holds_alternative<QString>(program))
        return program;
    return holdInside(std::get<HeldFolder>(program), "cards");
}

// The names in a held folder; nothing when it cannot be read.
std::optional<QList<QByteArray>> entriesOf(const HeldFolder &folder)
{
    // A descriptor of its own, so that reading moves no shared position.
    const int fd = ::openat(folder.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *listing = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!listing) {
        if (fd >= 0)
            ::close(fd);
        return std::nullopt;
    }
    QList<QByteArray> names;
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(listing);
    return names;
}

bool isCardFolderName(const QByteArray &name)
{
    return name.size() == cardFolderNameLength
        && std::ranges::all_of(name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// A card, named in whichever language the card was in, or a card's file
// left half-written by a program that was killed.
bool isCardFileName(const QByteArray &name)
{
    return name.endsWith(".gif") || name.startsWith(".tallowin-");
}

bool isOwn(const HeldFolder &folder, const QByteArray &name, mode_t kind, struct stat &status)
{
    return ::fstatat(folder.fd(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0
        && (status.st_mode & S_IFMT) == kind && status.st_uid == ::geteuid();
}

// Removes a card's folder that the program made and that holds nothing but
// card files; anything else in it keeps it.
void removeCardFolder(const HeldFolder &cards, const QByteArray &name)
{
    const int fd = ::openat(cards.fd(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    const HeldFolder card(fd, cards.path() + '/' + name);
    const std::optional<QList<QByteArray>> files = entriesOf(card);
    struct stat status
    {
    };
    if (!files || !std::ranges::all_of(*files, [&](const QByteArray &file) {
            return isCardFileName(file) && isOwn(card, file, S_IFREG, status);
        }))
        return;
    for (const QByteArray &file : *files)
        ::unlinkat(card.fd(), file.constData(), 0);
    ::unlinkat(cards.fd(), name.constData(), AT_REMOVEDIR);
}

void removeOutlivedCards(const HeldFolder &cards)
{
    const std::time_t outlived =
        std::time(nullptr) - std::chrono::duration_cast<std::chrono::seconds>(AttachmentLifetime).count();
    const std::optional<QList<QByteArray>> names = entriesOf(cards);
    for (const QByteArray &name : names.value_or(QList<QByteArray>())) {
        struct stat status
        {
        };
        if (isCardFolderName(name) && isOwn(cards, name, S_IFDIR, status) && status.st_mtime < outlived)
            removeCardFolder(cards, name);
    }
}

// Every card in a folder of its own, which no other card or program takes.
std::variant<QByteArray, int> newFolderIn(const HeldFolder &cards)
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < namingAttempts; ++attempt) {
        QByteArray name;
        for (qsizetype i = 0; i < cardFolderNameLength; ++i)
            name += Letters[QRandomGenerator::system()->bounded(int(sizeof Letters - 1))];
        if (::mkdirat(cards.fd(), name.constData(), ownerOnly) == 0)
            return name;
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

QString cannotWrite(const QString &reason)
{
    return QStringLiteral("cannot write the card into %1: %2")
        .arg(shownPath(QFile::encodeName(attachmentFolder())), reason);
}

} // namespace

QString attachmentFolder()
{
    return QFile::decodeName(userCacheFolder() + "/tallowin/cards");
}

CardFolder makeCardFolder()
{
    const Held held = holdCardsFolder();
    if (const QString *reason = std::get_if<QString>(&held))
        return {QString(), cannotWrite(*reason)};
    const HeldFolder &cards = std::get<HeldFolder>(held);
    removeOutlivedCards(cards);
    const std::variant<QByteArray, int> made = newFolderIn(cards);
    if (const int *error = std::get_if<int>(&made))
        return {QString(), cannotWrite(systemReason(*error, cards.path()))};
    return {QFile::decodeName(cards.path() + '/' + std::get<QByteArray>(made)), std::nullopt};
}

Attachment writeCardAttachment(const QByteArray &gif, const QString &recipient)
{
    const CardFolder folder = makeCardFolder();
    if (folder.problem)
        return {QString(), folder.problem};
    const QString path = folder.path + u'/' + attachmentFileName(recipient);
    std::optional<QString> problem = saveCardBytes(path, gif);
    if (problem)
        ::rmdir(QFile::encodeName(folder.path).constData());
    return {path, std::move(problem)};
}
