// A file system of its own for a test, small enough to fill: a tmpfs with
// the options given (size=64k, nr_inodes=2, ...), mounted on a temporary
// folder. Mounting needs root; ready() tells whether it worked.
#pragma once

#include <QFile>
#include <QTemporaryDir>

#include <sys/mount.h>

class SmallFileSystem
{
public:
    explicit SmallFileSystem(const QByteArray &options)
        : m_mounted(mount("tallowin-test", local().constData(), "tmpfs", 0, options.constData()) == 0)
    { }

    ~SmallFileSystem()
    {
        if (m_mounted)
            umount2(local().constData(), MNT_DETACH);
    }

    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    [[nodiscard]] bool ready() const { return m_mounted; }
    [[nodiscard]] QString path() const { return m_folder.path(); }
    [[nodiscard]] QString filePath(const QString &name) const { return m_folder.filePath(name); }

    // From now on nothing can be written to it.
    bool makeReadOnly() { return mount(nullptr, local().constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0; }

private:
    [[nodiscard]] QByteArray local() const { return QFile::encodeName(m_folder.path()); }

    QTemporaryDir m_folder;
    bool m_mounted;
};
