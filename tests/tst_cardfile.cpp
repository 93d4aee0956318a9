// Saving a card in a file: only a regular file is replaced, whole or not at
// all and with its permissions, and a refusal says why in one line.
#include "cardfile.h"
#include "cardpage.h"
#include "savingfolder.h"
#include "smallfilesystem.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t someoneElse = 65534; // nobody

bool runningAsRoot()
{
    return geteuid() == 0;
}

bool writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

mode_t permissionsOf(const QString &path)
{
    struct stat status
    {
    };
    // Keeps the permission bits with set-user-ID, set-group-ID and sticky, dropping the file type;
    // 0 when stat fails.
    return stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

mode_t currentUmask()
{
    // The umask can only be read by setting it, so it is set to 0 and put straight back.
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// The name as a message shows it: the line break and the escape character
// that the rows use, spelled out.
QString shown(QString name)
{
    return name.replace(u'\n', QStringLiteral("\\n")).replace(u'\x1b', QStringLiteral("\\x1b"));
}

} // namespace

class CardFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldNeverLeaveAHalfWrittenFile_data();
    void shouldNeverLeaveAHalfWrittenFile();
    void shouldReplaceARegularFileAndKeepItsPermissions_data();
    void shouldReplaceARegularFileAndKeepItsPermissions();
    void shouldSayWhyTheFileSystemRefused_data();
    void shouldSayWhyTheFileSystemRefused();
    void shouldNotFollowAnotherUsersLinkInASharedFolder_data();
    void shouldNotFollowAnotherUsersLinkInASharedFolder();

private:
    // One card with empty texts, saved by every row.
    CardPage m_card{CardTexts{}};
};

void CardFileTest::shouldNeverLeaveAHalfWrittenFile_data()
{
    QTest::addColumn<QString>("target"); // within the temporary folder, or absolute
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder missing") << "missing/card.png"
                                    << "the folder .*missing does not exist";
    QTest::newRow("folder in the way") << "taken.png"
                                       << "a folder of that name is in the way";
    QTest::newRow("a file where the folder should be") << "plain/card.gif"
                                                       << "plain is not a folder";
    QTest::newRow("folder not writable") << "/proc/card.pdf"
                                         << "the folder /proc cannot be written to";
    // The reason is a regular expression, so the dots and brackets in the list of extensions are
    // escaped.
    QTest::newRow("unknown extension") << "card.jpg"
                                       << "\\.gif \\(animated\\), \\.png \\(still\\) or \\.pdf \\(one page\\)";
    QTest::newRow("an extension alone") << ".gif"
                                        << "the file needs a name before its extension";
    QTest::newRow("a link to a device") << "full.gif"
                                        << "the link leads to /dev/full, a device, not to a regular file";
    QTest::newRow("a named pipe") << "pipe.png"
                                  << "it is a named pipe, not a regular file";
    QTest::newRow("a socket") << "socket.gif"
                              << "it is a socket, not a regular file";
    QTest::newRow("a link into a folder that is gone")
        << "dangling.png"
        << "the link leads into the folder .*/gone, which does not exist";
    QTest::newRow("a read-only file") << "readonly.gif"
                                      << "the file is read-only";
    // 252 letters plus ".png" make 256 bytes, one more than the 255-byte name the replacing rows
    // save successfully.
    QTest::newRow("a name longer than the file system takes") << QString(252, u'n') + ".png"
                                                              << "the file name is too long for the file system";
    QTest::newRow("a line break and an escape sequence in the name")
        << "missing\n\x1b[31m/card.png"
        << "the folder .*/missing\\\\n\\\\x1b\\[31m does not exist";
}

void CardFileTest::shouldNeverLeaveAHalfWrittenFile()
{
    QFETCH(QString, target);
    QFETCH(QString, reason);
    const SavingFolder folder;
    QVERIFY(folder.ready());
    const QStringList before = folder.entries();

    // QDir::filePath keeps an absolute target such as /proc/card.pdf as it is and joins a relative
    // one onto the saving folder.
    const QString file = QDir(folder.path()).filePath(target);
    const std::optional<QString> problem = saveCard(m_card, file);
    QVERIFY(problem);
    QVERIFY2(problem->startsWith(QStringLiteral("cannot save ") + shown(file) + QStringLiteral(": ")),
             qPrintable(*problem));
    // The trailing $ makes the reason the end of the message.
    QVERIFY2(problem->contains(QRegularExpression(reason + u'$')), qPrintable(*problem));
    // No control character may reach the message, whatever the file name holds.
    QVERIFY2(!problem->contains(QRegularExpression(QStringLiteral("[\\x00-\\x1f\\x7f]"))), qPrintable(*problem));
    // Unchanged entries show that no partial or temporary file was left.
    QCOMPARE(folder.entries(), before);
    // The test expects readonly.gif to be empty after every row, not only its own.
    QCOMPARE(contentsOf(folder.filePath(QStringLiteral("readonly.gif"))), QByteArray());
    QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/card.pdf")));
}

void CardFileTest::shouldReplaceARegularFileAndKeepItsPermissions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("permissions");      // of the file that is there before; 0: none is
    QTest::addColumn<bool>("linkedElsewhere"); // the name is the user's own link to that file in another folder
    QTest::addColumn<bool>("sharedFolder");    // the folder is world-writable and sticky, as /tmp
    QTest::newRow("a new file") << "card.png" << 0 << false << false;
    QTest::newRow("a file with permissions of its own") << "card.png" << 0640 << false << false;
    QTest::newRow("a name of 255 bytes") << QString(251, u'n') + ".png" << 0600 << false << false;
    QTest::newRow("the user's own link to a file elsewhere") << "card.png" << 0604 << true << false;
    QTest::newRow("the user's own link in a shared folder") << "card.png" << 0644 << true << true;
    QTest::newRow("set-group-ID") << "card.png" << 02660 << false << false;
    QTest::newRow("set-user-ID and sticky") << "card.png" << 05640 << false << false;
}

void CardFileTest::shouldReplaceARegularFileAndKeepItsPermissions()
{
    QFETCH(QString, name);
    QFETCH(int, permissions);
    QFETCH(bool, linkedElsewhere);
    QFETCH(bool, sharedFolder);
    const QTemporaryDir elsewhere;
    const QTemporaryDir folder;
    const QString target = folder.filePath(name);
    // With a link, the old file lives in the other folder and the target name only points at it.
    const QString file = linkedElsewhere ? elsewhere.filePath(QStringLiteral("real.png")) : target;
    if (permissions) {
        QVERIFY(writeFile(file, "the old card"));
        QVERIFY(chmod(QFile::encodeName(file).constData(), mode_t(permissions)) == 0);
    }
    if (linkedElsewhere)
        QVERIFY(QFile::link(file, target));
    // 01777 is world-writable with the sticky bit, as /tmp is.
    if (sharedFolder)
        QVERIFY(chmod(QFile::encodeName(folder.path()).constData(), 01777) == 0);

    QCOMPARE(saveCard(m_card, target), std::nullopt);

    QCOMPARE(QImage(file).convertToFormat(QImage::Format_RGB32), m_card.image());
    // An old file keeps its exact mode, special bits included. A new one gets 0666 less the umask;
    // for example umask 022 gives 0644.
    QCOMPARE(permissionsOf(file), permissions ? mode_t(permissions) : 0666 & ~currentUmask());
    // The user's own link stays a link and is written through, even in the shared folder.
    QCOMPARE(QFileInfo(target).isSymLink(), linkedElsewhere);
    // Only the given name is left, so no temporary file stays beside it.
    QCOMPARE(folderEntries(folder.path()), QStringList{name});
    QCOMPARE(folderEntries(elsewhere.path()), linkedElsewhere ? QStringList{"real.png"} : QStringList{});
}

void CardFileTest::shouldSayWhyTheFileSystemRefused_data()
{
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("reason");
    QTest::newRow("disk full") << QByteArray("size=16k") << false
                               << "no space is left on the device"; // less than a GIF
    QTest::newRow("no free inodes") << QByteArray("nr_inodes=2") << false
                                    << "the file system has no free inodes left for a new file";
    QTest::newRow("read-only file system") << QByteArray("size=1m") << true << "the file system is read-only";
}

// The old card stays as it was, and nothing else is left behind.
void CardFileTest::shouldSayWhyTheFileSystemRefused()
{
    QFETCH(QByteArray, options);
    QFETCH(bool, readOnly);
    QFETCH(QString, reason);
    if (!runningAsRoot())
        QSKIP("mounting a file system small enough to fill needs root");
    SmallFileSystem fileSystem(options);
    if (!fileSystem.ready())
        QSKIP("this system does not let the test mount a file system");
    const QString target = fileSystem.filePath(QStringLiteral("card.gif"));
    QVERIFY(writeFile(target, "the old card"));
    if (readOnly)
        QVERIFY(fileSystem.makeReadOnly());

    // The whole message must match: the prefix, the unchanged path and the reason.
    QCOMPARE(saveCard(m_card, target), QStringLiteral("cannot save %1: %2").arg(target, reason));
    // The old card survives the refusal byte for byte.
    QCOMPARE(contentsOf(target), QByteArray("the old card"));
    QCOMPARE(folderEntries(fileSystem.path()), QStringList{"card.gif"});
}

void CardFileTest::shouldNotFollowAnotherUsersLinkInASharedFolder_data()
{
    QTest::addColumn<QString>("link");  // in the shared folder, to root's own folder
    QTest::addColumn<QString>("saved"); // the name given, through the link
    QTest::newRow("the file's name") << "card.gif"
                                     << "card.gif";
    QTest::newRow("a folder above the file") << "d"
                                             << "d/secret.gif";
    QTest::newRow("a folder above the file, further down") << "d"
                                                           << "d/./inner/../secret.gif";
}

// In /tmp another user could point a link named like the card, or like a
// folder on the way to it, at a file that only root may write.
void CardFileTest::shouldNotFollowAnotherUsersLinkInASharedFolder()
{
    QFETCH(QString, link);
    QFETCH(QString, saved);
    if (!runningAsRoot())
        QSKIP("a link that belongs to another user can only be made as root");
    const QTemporaryDir shared;
    const QTemporaryDir rootsOwn;
    QVERIFY(chmod(QFile::encodeName(shared.path()).constData(), 01777) == 0);
    QVERIFY(QDir(rootsOwn.path()).mkdir(QStringLiteral("inner")));
    const QString secret = rootsOwn.filePath(QStringLiteral("secret.gif"));
    QVERIFY(writeFile(secret, "root's own"));
    const QString linked = shared.filePath(link);
    // The link d points at root's folder, and card.gif points straight at the secret file.
    QVERIFY(QFile::link(link == u"d" ? rootsOwn.path() : secret, linked));
    // lchown gives the link itself to nobody, another user in a sticky folder open to all.
    QVERIFY(lchown(QFile::encodeName(linked).constData(), someoneElse, someoneElse) == 0);

    const QString target = shared.filePath(saved);
    const std::optional<QString> problem = saveCard(m_card, target);
    // The message names the link that was refused, not the target given.
    QCOMPARE(problem,
             QStringLiteral("cannot save %1: %2 is a link that another user put in a folder open to all, "
                            "and it is not followed")
                 .arg(target, linked));
    QCOMPARE(contentsOf(secret), QByteArray("root's own"));
    // Nothing new appears in root's folder.
    QCOMPARE(folderEntries(rootsOwn.path()), QStringList({"inner", "secret.gif"}));
    QVERIFY(QFileInfo(linked).isSymLink());
}

QTEST_MAIN(CardFileTest)
#include "tst_cardfile.moc"
