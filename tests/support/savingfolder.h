// A temporary folder laid out for saving to go wrong in: folders named like
// cards stand where a file should go, and a plain file where a folder should.
#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// Everything in a folder, hidden files included.
inline QStringList folderEntries(const QString &path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

class SavingFolder
{
public:
    SavingFolder()
    {
        QDir(path()).mkdir(QStringLiteral("taken.gif"));
        QDir(path()).mkdir(QStringLiteral("taken.png"));
        QFile plain(filePath(QStringLiteral("plain")));
        m_ready = plain.open(QIODevice::WriteOnly);
    }

    [[nodiscard]] bool ready() const { return m_ready; }
    [[nodiscard]] QString path() const { return m_folder.path(); }
    [[nodiscard]] QString filePath(const QString &name) const { return m_folder.filePath(name); }

    [[nodiscard]] QStringList entries() const { return folderEntries(path()); }

private:
    QTemporaryDir m_folder;
    bool m_ready = false;
};
