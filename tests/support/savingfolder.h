// A temporary folder laid out for saving to go wrong in: folders named like
// cards stand where a file should go, a plain file where a folder should,
// and names that a card must not replace: a link to a device, a named pipe,
// a socket, a link into a folder that is gone and a read-only file.
#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

// Everything in a folder, hidden files included.
inline QStringList folderEntries(const QString &path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// A file's bytes; none when it cannot be read.
inline QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SavingFolder
{
public:
    SavingFolder()
    {
        QDir(path()).mkdir(QStringLiteral("taken.gif"));
        QDir(path()).mkdir(QStringLiteral("taken.png"));
        QFile plain(filePath(QStringLiteral("plain")));
        QFile readOnly(filePath(QStringLiteral("readonly.gif")));
        m_ready = plain.open(QIODevice::WriteOnly) && readOnly.open(QIODevice::WriteOnly)
            && readOnly.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther)
            && QFile::link(QStringLiteral("/dev/full"), filePath(QStringLiteral("full.gif")))
            && QFile::link(QStringLiteral("gone/card.png"), filePath(QStringLiteral("dangling.png")))
            && mkfifo(local(QStringLiteral("pipe.png")).constData(), 0644) == 0
            && makeSocket(local(QStringLiteral("socket.gif")));
    }

    [[nodiscard]] bool ready() const { return m_ready; }
    [[nodiscard]] QString path() const { return m_folder.path(); }
    [[nodiscard]] QString filePath(const QString &name) const { return m_folder.filePath(name); }

    [[nodiscard]] QStringList entries() const { return folderEntries(path()); }

private:
    [[nodiscard]] QByteArray local(const QString &name) const { return QFile::encodeName(filePath(name)); }

    static bool makeSocket(const QByteArray &path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (size_t(path.size()) >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, path.constData(), path.size());
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound = fd >= 0 && bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
        if (fd >= 0)
            close(fd);
        return bound;
    }

    QTemporaryDir m_folder;
    bool m_ready = false;
};
