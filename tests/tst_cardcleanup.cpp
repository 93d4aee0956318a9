// The folder of handed-over cards and its weekly cleanup, laid out as an
// attacker would lay it: links at every folder from the cache down, folders
// of other users or open to them, and old folders that are not the
// program's. The user's files outside the cache stay as they were, byte for
// byte, for the user who hands a card over and for root alike.
#include "attachmentfolder.h"
#include "cachefolder.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace {

constexpr uid_t secondUser = 65534; // nobody
constexpr std::chrono::hours day{24};
// Thirty days in seconds, the age makeOld gives every entry.
constexpr time_t longAgo = 30 * 24 * 3600;

// Turns a path into the bytes the system calls take, in the local file name encoding.
QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void makeOld(const QString &path)
{
    // Sets access and modification times thirty days back; lutimes changes a link itself rather
    // than what it points at, so links in a layout age too.
    const timeval when[2] = {{::time(nullptr) - longAgo, 0}, {::time(nullptr) - longAgo, 0}};
    ::lutimes(encoded(path).constData(), when);
}

// Everything under a folder: each entry's kind, link target or bytes.
QStringList snapshot(const QString &folder)
{
    // Without QDirIterator::FollowSymlinks the walk never descends through a link, and a link is
    // recorded by its target, so nothing is read through one. Sorting makes two snapshots
    // comparable whatever order the folders list in.
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        QString line = entry.filePath() + u' ';
        if (entry.isSymLink())
            line += QStringLiteral("link to ") + entry.symLinkTarget();
        else if (entry.isDir())
            line += QStringLiteral("folder");
        else {
            QFile file(entry.filePath());
            // File contents are kept as hex, so any changed byte shows; a file that cannot be
            // opened becomes "?".
            line += file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().toHex()) : QStringLiteral("?");
        }
        entries.append(line);
    }
    entries.sort();
    return entries;
}

// A home with the user's own documents beside the cache: old folders and
// one named as the program names a card's folder, with a card in it.
struct Home
{
    // The whole tree lives in a temporary folder that is removed when Home is destroyed.
    QTemporaryDir root;
    QString home = root.filePath(QStringLiteral("home"));
    QString docs = home + QStringLiteral("/Docs");
    QString cache = home + QStringLiteral("/.cache");
    // The cards' folder is expected at <cache>/tallowin/cards once XDG_CACHE_HOME points at the
    // cache.
    QString cards = cache + QStringLiteral("/tallowin/cards");

    bool build()
    {
        // Any failed step makes the whole build false.
        return QDir().mkpath(docs + QStringLiteral("/Old")) && QDir().mkpath(docs + QStringLiteral("/AbCd12"))
            && writeFile(docs + QStringLiteral("/Old/letter.txt"), "Dear diary")
            && writeFile(docs + QStringLiteral("/AbCd12/Birthday card for Ann.gif"), "GIF89a the user's")
            && QDir().mkpath(cards);
    }

    // An old folder in the cards' folder named as a card's folder is.
    QString oldCardFolder(const QStringList &files) const
    {
        // Always the same name, so the checks can look for Zz9Yy8 afterwards; each listed file
        // gets the bytes "GIF89a".
        const QString folder = cards + QStringLiteral("/Zz9Yy8");
        QDir().mkpath(folder);
        for (const QString &file : files)
            writeFile(folder + u'/' + file, "GIF89a");
        return folder;
    }

    void link(const QString &target, const QString &link) const
    {
        // Whatever stands at the link's place is removed first, as QFile::link does not replace an
        // existing entry.
        QDir(link).removeRecursively();
        QFile::link(target, link);
    }

    // Hands the whole tree to `owner`, links included.
    void giveTo(uid_t owner) const
    {
        ::lchown(encoded(root.path()).constData(), owner, owner);
        // lchown gives each link itself to the owner, leaving its target alone.
        QDirIterator it(root.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            ::lchown(encoded(it.next()).constData(), owner, owner);
    }

    void ageEverything() const
    {
        QDirIterator it(home, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        QStringList all;
        while (it.hasNext())
            all.append(it.next());
        for (const QString &path : all)
            makeOld(path);
    }
};

using Layout = std::function<void(const Home &)>;

// makeCardFolder() as `user` would run it, in a process of that user's.
CardFolder makeCardFolderAs(uid_t user)
{
    // The current user needs no new process.
    if (user == ::geteuid())
        return makeCardFolder();
    int answer[2];
    if (::pipe(answer) != 0)
        return {QString(), QStringLiteral("no pipe")};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(answer[0]);
        // The group is set before the user, since once setuid drops root the group can no longer
        // change. On failure the child exits silently, so the parent reads nothing and returns an
        // empty problem.
        if (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0)
            ::_exit(1);
        const CardFolder folder = makeCardFolder();
        // The child answers with one message tagged "path:" or "problem:"; _exit ends it without
        // running the parent's exit handlers.
        const QByteArray said =
            (folder.problem ? "problem:" + folder.problem->toUtf8() : "path:" + encoded(folder.path));
        ::write(answer[1], said.constData(), said.size());
        ::_exit(0);
    }
    ::close(answer[1]);
    // The parent closed its copy of the write end, so read() sees end of file once the child has
    // exited.
    QByteArray said;
    char buffer[4096];
    for (ssize_t n; (n = ::read(answer[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, n);
    ::close(answer[0]);
    ::waitpid(child, nullptr, 0);
    // mid(5) skips "path:" and mid(8) skips "problem:".
    if (said.startsWith("path:"))
        return {QFile::decodeName(said.mid(5)), std::nullopt};
    return {QString(), QString::fromUtf8(said.mid(8))};
}

} // namespace

// Lets a Layout be stored in a QTest data column.
Q_DECLARE_METATYPE(Layout)

class CardCleanupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void shouldFindTheCacheAsTheStandardSays_data();
    void shouldFindTheCacheAsTheStandardSays();
    void shouldTouchNothingButItsOwnCards_data();
    void shouldTouchNothingButItsOwnCards();

private:
    // Empty when the setting could not be read or changed; then cleanupTestCase writes nothing
    // back.
    QByteArray m_protectedSymlinks; // the kernel's own guard, as it was
};

// The kernel's guard against following links in folders open to all is
// turned off where the test may, so that only the program's own care is
// seen.
void CardCleanupTest::initTestCase()
{
    QFile setting(QStringLiteral("/proc/sys/fs/protected_symlinks"));
    if (setting.open(QIODevice::ReadOnly))
        m_protectedSymlinks = setting.readAll();
    QFile off(setting.fileName());
    // The old value is read before 0 is written. A failed or short write clears it, so nothing is
    // restored later.
    if (!off.open(QIODevice::WriteOnly) || off.write("0\n") != 2)
        m_protectedSymlinks.clear(); // not ours to change here
}

void CardCleanupTest::cleanupTestCase()
{
    QFile setting(QStringLiteral("/proc/sys/fs/protected_symlinks"));
    if (!m_protectedSymlinks.isEmpty() && setting.open(QIODevice::WriteOnly))
        setting.write(m_protectedSymlinks);
}

void CardCleanupTest::shouldTouchNothingButItsOwnCards_data()
{
    QTest::addColumn<bool>("asSecondUser");
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<QString>("foreign"); // under the home, given to another user
    QTest::addColumn<QString>("problem"); // a pattern; empty: a new card folder is made
    QTest::addColumn<bool>("oldCardRemoved");
    // Leaves the tree as build() made it, for rows where only the foreign owner makes the case.
    const auto none = [](const Home &) {};
    const struct
    {
        const char *name;
        Layout layout;
        QString foreign;
        QString problem;
        bool oldCardRemoved;
    } rows[] = {
        {"an old card folder goes",
         [](const Home &h) { h.oldCardFolder({"Birthday card for Ann.gif"}); },
         {},
         QString(),
         true},
        {"an old card folder goes whatever the card's language",
         [](const Home &h) {
             // File names in other scripts still count as card files, so the folder goes.
             h.oldCardFolder({"Geburtstagskarte für Ann.gif", "アンさんへの誕生日カード.gif"});
         },
         {},
         QString(),
         true},
        {"the cards' folder is a link to the documents",
         [](const Home &h) { h.link(h.docs, h.cards); },
         {},
         "cards is a link, and links are not followed there",
         false},
        {"the program's folder is a link",
         [](const Home &h) { h.link(h.docs, h.cache + "/tallowin"); },
         {},
         "tallowin is a link, and links are not followed there",
         false},
        {"the cache is a link",
         [](const Home &h) { h.link(h.docs, h.cache); },
         {},
         "\\.cache is a link, and links are not followed there",
         false},
        {"the cache belongs to another user", none, ".cache", "the folder .*/\\.cache belongs to another user", false},
        {"the program's folder belongs to another user", none, ".cache/tallowin",
         "the folder .*/tallowin belongs to another user", false},
        {"others may write in the cache",
         [](const Home &h) { ::chmod(encoded(h.cache).constData(), 0777); },
         {},
         "others may write in the folder .*/\\.cache",
         false},
        {"an old card folder that holds another file stays",
         [](const Home &h) {
             // One file that is not a card keeps the whole folder.
             h.oldCardFolder({"Birthday card for Ann.gif", "notes.txt"});
         },
         {},
         QString(),
         false},
        {"an old card folder that holds a link stays",
         [](const Home &h) {
             h.oldCardFolder({});
             // The card-named entry is a link to the user's letter; the folder stays and the
             // letter is untouched.
             QFile::link(h.docs + "/Old/letter.txt", h.cards + "/Zz9Yy8/Birthday card for Ann.gif");
         },
         {},
         QString(),
         false},
        {"an old link named as a card folder is not followed",
         [](const Home &h) { h.link(h.docs + "/AbCd12", h.cards + "/Zz9Yy8"); },
         {},
         QString(),
         false},
        {"an old card folder of another user stays",
         [](const Home &h) { h.oldCardFolder({"Birthday card for Ann.gif"}); }, ".cache/tallowin/cards/Zz9Yy8",
         QString(), false},
    };
    // Each of the twelve rows runs twice, as the running user and as the second user, giving 24
    // rows.
    for (const bool asSecondUser : {false, true})
        for (const auto &row : rows)
            QTest::addRow("%s%s", row.name, asSecondUser ? ", as a second user" : "")
                << asSecondUser << row.layout << row.foreign << row.problem << row.oldCardRemoved;
}

void CardCleanupTest::shouldFindTheCacheAsTheStandardSays_data()
{
    QTest::addColumn<QByteArray>("cacheHome"); // XDG_CACHE_HOME; "-": not set
    QTest::addColumn<QByteArray>("home");      // HOME; "-": not set
    QTest::addColumn<QByteArray>("cache");     // "~": the account's home in the password database
    QTest::newRow("both set") << QByteArray("/var/c") << QByteArray("/h/ann") << QByteArray("/var/c");
    QTest::newRow("a trailing slash") << QByteArray("/var/c/") << QByteArray("/h/ann") << QByteArray("/var/c");
    QTest::newRow("the cache not set") << QByteArray("-") << QByteArray("/h/ann") << QByteArray("/h/ann/.cache");
    QTest::newRow("the cache empty") << QByteArray("") << QByteArray("/h/ann") << QByteArray("/h/ann/.cache");
    QTest::newRow("a relative cache is ignored")
        << QByteArray("rel/cache") << QByteArray("/h/ann") << QByteArray("/h/ann/.cache");
    // With no usable HOME the home comes from the password database, written "~" here.
    QTest::newRow("no home") << QByteArray("-") << QByteArray("-") << QByteArray("~/.cache");
    QTest::newRow("a relative home") << QByteArray("-") << QByteArray("ann") << QByteArray("~/.cache");
    // A home of "/" gives "/.cache", not "//.cache".
    QTest::newRow("the home is the root") << QByteArray("-") << QByteArray("/") << QByteArray("/.cache");
}

void CardCleanupTest::shouldFindTheCacheAsTheStandardSays()
{
    QFETCH(QByteArray, cacheHome);
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, cache);
    const auto set = [](const char *name, const QByteArray &value) {
        if (value == "-")
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    // HOME is put back after userCacheFolder, so the password lookup and later rows see the real
    // value.
    const QByteArray keptHome = qgetenv("HOME");
    set("XDG_CACHE_HOME", cacheHome);
    set("HOME", home);
    const QByteArray found = userCacheFolder();
    qputenv("HOME", keptHome);
    const passwd *account = ::getpwuid(::geteuid());
    QVERIFY(account);
    // "~" in the expected value becomes the account's home directory.
    QCOMPARE(found, QByteArray(cache).replace("~", account->pw_dir));
}

// Whatever the layout, the documents beside the cache stay byte for byte
// and nothing is written among them.
void CardCleanupTest::shouldTouchNothingButItsOwnCards()
{
    QFETCH(bool, asSecondUser);
    QFETCH(Layout, layout);
    QFETCH(QString, foreign);
    QFETCH(QString, problem);
    QFETCH(bool, oldCardRemoved);
    if (::geteuid() != 0 && (asSecondUser || !foreign.isEmpty()))
        QSKIP("another user's files, and a second user, can only be made as root");
    const uid_t user = asSecondUser ? secondUser : ::geteuid();
    // The foreign owner always differs from the user: root for a second user, nobody when the user
    // is root.
    const uid_t other = user == 0 ? secondUser : 0;

    Home home;
    QVERIFY(home.build());
    ::chmod(encoded(home.root.path()).constData(), 0755);
    // The layout runs before giveTo, so its links and folders change owner too. Only then is the
    // foreign entry handed to the other user.
    layout(home);
    home.giveTo(user);
    if (!foreign.isEmpty())
        ::lchown(encoded(home.home + u'/' + foreign).constData(), other, other);
    // Aging comes after every change, so each entry is thirty days old when the cleanup looks.
    home.ageEverything();
    const QStringList before = snapshot(home.docs);
    qputenv("XDG_CACHE_HOME", encoded(home.cache));

    const CardFolder made = makeCardFolderAs(user);

    QCOMPARE(snapshot(home.docs), before);
    if (problem.isEmpty()) {
        QCOMPARE(made.problem, std::nullopt);
        QCOMPARE(QFileInfo(made.path).absolutePath(), home.cards);
        QVERIFY(QFileInfo(made.path).isDir() && !QFileInfo(made.path).isSymLink());
        QCOMPARE(QFileInfo(made.path).ownerId(), user);
        // exists() follows a link, so isSymLink() is needed to count a link left in place as the
        // old folder staying.
        QCOMPARE(QFileInfo(home.cards + QStringLiteral("/Zz9Yy8")).exists()
                     || QFileInfo(home.cards + QStringLiteral("/Zz9Yy8")).isSymLink(),
                 !oldCardRemoved);
    } else {
        QVERIFY(made.problem);
        QVERIFY2(made.problem->contains(QRegularExpression(problem)), qPrintable(*made.problem));
        // A problem must fit on one line.
        QVERIFY(!made.problem->contains(u'\n'));
        QVERIFY(made.path.isEmpty());
    }
}

QTEST_GUILESS_MAIN(CardCleanupTest)
#include "tst_cardcleanup.moc"
