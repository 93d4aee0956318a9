// Handing the card over: where and under which name a mailed or dragged card
// is written, what the mail says, and a window that keeps answering whatever
// the mail program does.
#include "attachmentfolder.h"
#include "cardfilename.h"
#include "cardgif.h"
#include "cardhandover.h"
#include "cardkeeper.h"
#include "cardpage.h"
#include "cardtextrows.h"
#include "cardwindow.h"
#include "mailrequest.h"
#include "modaldialog.h"
#include "savingfolder.h"
#include "smallfilesystem.h"

#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <csignal>
#include <memory>
#include <sys/time.h>

namespace {

// Ages are set to one day past AttachmentLifetime or one day short of it, so each side of the
// limit is tested.
constexpr std::chrono::hours day{24};

bool writeExecutable(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // The whole buffer must be written before owner read, write and execute permissions are set.
    // The same helper writes the scripts and the settings files.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
        && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The folders that hold cards handed over, one a card.
QStringList cardFolders()
{
    // Each card is written into a folder of its own, so counting subfolders, hidden ones included,
    // counts the cards.
    return QDir(attachmentFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
}

// Makes a folder look as if it had been written that long ago.
bool writtenAgo(const QString &folder, std::chrono::hours age)
{
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(age).count();
    // utimes takes the access time first and then the modification time. Both are set to now minus
    // the age, in whole seconds.
    timeval when[2] = {{::time(nullptr) - seconds, 0}, {::time(nullptr) - seconds, 0}};
    return ::utimes(QFile::encodeName(folder).constData(), when) == 0;
}

// Whether a text holds a character that would make a file name read otherwise
// than it is, or break a line: controls, line breaks and direction marks.
bool hasHiddenCharacters(const QString &text)
{
    return std::ranges::any_of(text, [](QChar c) {
        // Other_Control covers the C0 and C1 controls, Other_Format covers direction marks and
        // zero-width characters, and the two separators are the Unicode line and paragraph breaks.
        return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator;
    });
}

} // namespace

namespace {

// Each route is how one kind of mail program receives the card, and each needs its arguments taken
// apart differently.
enum class Route {
    Compose, // Thunderbird: -compose subject=…,body=…,attachment='file://…'
    Attach,  // Claws Mail, Sylpheed: --compose mailto:… --attach PATH
    Address, // the others: mailto:…&attach=…, in place of %u
};

// The fields of a query, each decoded.
QMap<QString, QString> fieldsOf(const QString &query, QChar separator)
{
    QMap<QString, QString> fields;
    for (const QString &field : query.split(separator)) {
        // section(u'=', 1) keeps everything after the first '=', so an '=' inside a value stays
        // part of the value.
        QString value = field.section(u'=', 1);
        // Values in the compose form are wrapped in single quotes, which are removed here before
        // decoding.
        if (value.startsWith(u'\'') && value.endsWith(u'\''))
            value = value.mid(1, value.size() - 2);
        // The value must be ASCII, with percent-escapes decoded as UTF-8.
        // "subject=Birthday%20card" gives "Birthday card". Any separator the encoder failed to
        // escape would already have split the field.
        fields.insert(field.section(u'=', 0, 0), QUrl::fromPercentEncoding(value.toLatin1()));
    }
    return fields;
}

} // namespace

class HandoverTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void shouldWriteEachCardUnderASafeNameInAFolderOfItsOwn_data();
    void shouldWriteEachCardUnderASafeNameInAFolderOfItsOwn();
    void shouldRemoveCardsHandedOverMoreThanAWeekAgo();
    void shouldSayWhyWhenTheCacheCannotBeWritten_data();
    void shouldSayWhyWhenTheCacheCannotBeWritten();
    void shouldLeaveNoFolderWhenTheCardDoesNotFit();
    void shouldWriteTheSubjectOnOneLineAndTheSenderBelowTheMessage_data();
    void shouldWriteTheSubjectOnOneLineAndTheSenderBelowTheMessage();
    void shouldOfferEmailOnTheCardPageOnly_data();
    void shouldOfferEmailOnTheCardPageOnly();
    void shouldKeepTheCardWhenTheCardCannotBeWrittenForMailing();
    void shouldKeepAnsweringWhileTheMailProgramDoesNot();
    void shouldHandTheMailToXdgEmailAsOneAddress_data();
    void shouldHandTheMailToXdgEmailAsOneAddress();
    void shouldStartTheMailProgramTheWayItTakesTheCard_data();
    void shouldStartTheMailProgramTheWayItTakesTheCard();
    void shouldChangeNothingOnAClickWithoutADrag();

private:
    // An xdg-email of the test's own, first on the path, that runs `script`.
    QString installXdgEmail(const QByteArray &script) const;

    // init replaces this directory before each test. That deletes the previous home along with
    // every card and script written into it.
    std::unique_ptr<QTemporaryDir> m_home;
    // PATH is read once when the test object is built, before any test has changed it, so init can
    // restore it.
    QByteArray m_path = qgetenv("PATH");
};

void HandoverTest::initTestCase()
{
    // No desktop portal: the mail goes to xdg-email, or nowhere.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
}

// A desktop of the test's own: no mail program set, none installed.
void HandoverTest::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    const std::pair<const char *, const char *> folders[] = {{"XDG_CACHE_HOME", "cache"},
                                                             {"XDG_CONFIG_HOME", "config"},
                                                             {"XDG_DATA_HOME", "data"},
                                                             {"XDG_DATA_DIRS", "shared"}};
    for (const auto &[name, folder] : folders)
        qputenv(name, QFile::encodeName(m_home->filePath(QString::fromLatin1(folder))));
    // With no desktop named and no snap, the handover has no desktop-specific settings to follow.
    qunsetenv("XDG_CURRENT_DESKTOP");
    qunsetenv("SNAP");
    // Tests put their own folders in front of PATH, so each test starts again from the original
    // value.
    qputenv("PATH", m_path);
}

void HandoverTest::shouldWriteEachCardUnderASafeNameInAFolderOfItsOwn_data()
{
    QTest::addColumn<QString>("recipient");
    QTest::addColumn<QString>("name");
    // clang-format off
    QTest::newRow("plain")          << QStringLiteral("Ann") << QStringLiteral("Birthday card for Ann.gif");
    // Slashes become spaces, so the name cannot reach outside the card's folder.
    QTest::newRow("slashes")        << QStringLiteral("../../etc/passwd") << QStringLiteral("Birthday card for .. .. etc passwd.gif");
    // ".." stays, but with ".gif" after it, it is only part of an ordinary name.
    QTest::newRow("dots")           << QStringLiteral("..") << QStringLiteral("Birthday card for ...gif");
    QTest::newRow("line breaks")    << QStringLiteral("Ann\nBob\r\u2028Cy") << QStringLiteral("Birthday card for Ann Bob Cy.gif");
    // The escape character, the bell and the '[' are dropped. "31mAnn" is kept.
    QTest::newRow("controls")       << QStringLiteral("\x1b[31mAnn\x07") << QStringLiteral("Birthday card for 31mAnn.gif");
    // The right-to-left override is removed, so ".exe" cannot appear to come last.
    QTest::newRow("right to left")  << QStringLiteral("سارة \u202Efig.exe") << QStringLiteral("Birthday card for سارة fig.exe.gif");
    QTest::newRow("zero width")     << QStringLiteral("Ann\u200B\u2060\uFEFF") << QStringLiteral("Birthday card for Ann.gif");
    QTest::newRow("fields of a mailto: address") << QStringLiteral("x&to=evil@example.com&cc=spy@example.com")
                                    << QStringLiteral("Birthday card for x to evil example.com cc spy example.com.gif");
    QTest::newRow("the end of an address") << QStringLiteral("Ann #1 100%") << QStringLiteral("Birthday card for Ann 1 100.gif");
    QTest::newRow("fields of a compose line") << QStringLiteral("x',to='evil@example.com',x='")
                                    << QStringLiteral("Birthday card for x to evil example.com x.gif");
    QTest::newRow("quotes, commas and backslashes") << QStringLiteral("Zoë & Σοφία, \"Bo\" Ann\\c")
                                    << QStringLiteral("Birthday card for Zoë Σοφία Bo Ann c.gif");
    QTest::newRow("emoji")          << QStringLiteral("Ann 🎂👩‍👩‍👧") << QStringLiteral("Birthday card for Ann.gif");
    // With no recipient, the name has no " for" part.
    QTest::newRow("nothing")        << QString() << QStringLiteral("Birthday card.gif");
    QTest::newRow("nothing that a name keeps") << QStringLiteral("&#%,'\"\\") << QStringLiteral("Birthday card.gif");
    // An empty expected name means that only the general checks apply. "Zoë " is 5 bytes in UTF-8,
    // so 25,000 repeats would far exceed 255 bytes.
    QTest::newRow("100,000 characters") << QStringLiteral("Zoë ").repeated(25'000) << QString();
    // clang-format on
}

// The card goes into a folder of its own under the private cache folder,
// under one file name of at most 255 bytes that reads as it is and that no
// mail program or command line can take for more than a name; a second card
// for the same recipient leaves the first as it was.
void HandoverTest::shouldWriteEachCardUnderASafeNameInAFolderOfItsOwn()
{
    QFETCH(QString, recipient);
    QFETCH(QString, name);
    CardWindow window; // the card's pictures
    CardPage card({recipient, std::nullopt, std::nullopt});

    const Attachment first = writeCardAttachment(cardGif(card), recipient);
    QCOMPARE(first.problem, std::nullopt);
    // The same recipient a second time must get a new folder, not overwrite the first card.
    const Attachment second = writeCardAttachment(cardGif(card), recipient);
    QCOMPARE(second.problem, std::nullopt);
    QVERIFY(first.path != second.path);

    const QFileInfo written(first.path);
    QCOMPARE(cardFolders().size(), 2);
    // The file's folder must be a direct child of the attachment folder.
    QCOMPARE(QFileInfo(written.dir().absolutePath()).dir().absolutePath(), attachmentFolder());
    if (!name.isEmpty())
        QCOMPARE(written.fileName(), name);
    QVERIFY(written.fileName().startsWith(QStringLiteral("Birthday card")));
    QVERIFY(written.fileName().toUtf8().size() <= 255);
    QVERIFY(!hasHiddenCharacters(written.fileName()));
    QVERIFY(!written.fileName().contains(QRegularExpression(QStringLiteral("[&#%,'\"\\\\+;=?]"))));
    QVERIFY(contentsOf(first.path).startsWith("GIF89a"));
    // The same card must produce the same bytes both times.
    QCOMPARE(contentsOf(first.path), contentsOf(second.path));
    for (const QString &folder : {attachmentFolder(), written.dir().absolutePath()})
        QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadOther | QFile::ReadGroup | QFile::ExeOther),
                 QFile::Permissions());
}

// A card handed over more than a week ago is gone once the next one is
// written; a younger one stays, and a link in the folder is not followed.
void HandoverTest::shouldRemoveCardsHandedOverMoreThanAWeekAgo()
{
    CardWindow window;
    CardPage card({QStringLiteral("Ann"), std::nullopt, std::nullopt});
    const Attachment old = writeCardAttachment(cardGif(card), QStringLiteral("Old"));
    const Attachment young = writeCardAttachment(cardGif(card), QStringLiteral("Young"));
    QTemporaryDir elsewhere;
    QVERIFY(QDir(elsewhere.path()).mkdir(QStringLiteral("kept")));
    const QString link = QDir(attachmentFolder()).filePath(QStringLiteral("link"));
    // A link in the attachment folder points to a folder outside it.
    QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("kept")), link));
    QVERIFY(writtenAgo(QFileInfo(old.path).absolutePath(), AttachmentLifetime + day));
    QVERIFY(writtenAgo(QFileInfo(young.path).absolutePath(), AttachmentLifetime - day));
    // The link's target is also made old, so following the link would delete it. That it survives
    // shows the link is not followed.
    QVERIFY(writtenAgo(elsewhere.filePath(QStringLiteral("kept")), AttachmentLifetime + day));

    const Attachment next = writeCardAttachment(cardGif(card), QStringLiteral("Next"));
    QCOMPARE(next.problem, std::nullopt);
    QVERIFY(!QFileInfo::exists(old.path));
    // The old card's folder goes too, not only the file.
    QVERIFY(!QFileInfo::exists(QFileInfo(old.path).absolutePath()));
    QVERIFY(QFileInfo::exists(young.path));
    QVERIFY(QFileInfo::exists(next.path));
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(QFileInfo::exists(elsewhere.filePath(QStringLiteral("kept"))));
}

void HandoverTest::shouldSayWhyWhenTheCacheCannotBeWritten_data()
{
    QTest::addColumn<QString>("plainFile"); // where a folder should be, under the home
    QTest::addColumn<QString>("reason");
    QTest::newRow("the cache is a file") << QStringLiteral("cache") << QStringLiteral("/cache is not a folder");
    QTest::newRow("the program's folder is a file")
        << QStringLiteral("cache/tallowin") << QStringLiteral("/cache/tallowin is not a folder");
}

// One line that names the folder and says why; nothing is left behind.
void HandoverTest::shouldSayWhyWhenTheCacheCannotBeWritten()
{
    QFETCH(QString, plainFile);
    QFETCH(QString, reason);
    // For "cache", the parent path is "." and the home already exists. For "cache/tallowin", this
    // creates the cache folder.
    QVERIFY(QDir(m_home->path()).mkpath(QFileInfo(plainFile).path()));
    QFile file(m_home->filePath(plainFile));
    // Opening for writing creates an empty file where the folder is needed.
    QVERIFY(file.open(QIODevice::WriteOnly));
    CardWindow window;
    CardPage card({QStringLiteral("Ann"), std::nullopt, std::nullopt});

    const Attachment attachment = writeCardAttachment(cardGif(card), QStringLiteral("Ann"));
    QVERIFY(attachment.problem);
    QVERIFY2(attachment.problem->contains(attachmentFolder()) && attachment.problem->contains(reason),
             qPrintable(*attachment.problem));
    QVERIFY(!attachment.problem->contains(u'\n'));
    // The plain file must still be empty afterwards, so the failed write did not touch it.
    QCOMPARE(file.size(), 0);
}

// A full disk says so, and each try leaves nothing behind.
void HandoverTest::shouldLeaveNoFolderWhenTheCardDoesNotFit()
{
    SmallFileSystem cache("size=16k");
    // The test is skipped when the small file system cannot be mounted.
    if (!cache.ready())
        QSKIP("mounting a small file system needs root");
    // The cache points into a 16 KiB file system that the card does not fit in.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.filePath(QStringLiteral("cache"))));
    CardWindow window;
    CardPage card({QStringLiteral("Ann"), std::nullopt, std::nullopt});
    // The second attempt shows that a failed try leaves nothing behind that changes the next one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Attachment attachment = writeCardAttachment(cardGif(card), QStringLiteral("Ann"));
        QVERIFY(attachment.problem);
        QVERIFY2(attachment.problem->endsWith(QStringLiteral("no space is left on the device")),
                 qPrintable(*attachment.problem));
    }
    // Both failed tries have to remove the folders they started.
    QCOMPARE(cardFolders(), QStringList());
}

void HandoverTest::shouldWriteTheSubjectOnOneLineAndTheSenderBelowTheMessage_data()
{
    QTest::addColumn<CardTexts>("texts");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("body");
    QTest::newRow("plain") << CardTexts{QStringLiteral("Ann & Bob"), QStringLiteral("Zoë"), QStringLiteral("Cheers!")}
                           << QStringLiteral("Birthday card for Ann & Bob") << QStringLiteral("Cheers!\n\nFrom Zoë");
    QTest::newRow("line breaks") << CardTexts{QStringLiteral("Ann\r\nBob"), QStringLiteral("Zoë"),
                                              QStringLiteral("Line one\nLine two")}
                                 << QStringLiteral("Birthday card for Ann Bob")
                                 << QStringLiteral("Line one\nLine two\n\nFrom Zoë");
    QTest::newRow("nothing typed") << CardTexts{QString(), QString(), QString()} << QStringLiteral("Birthday card")
                                   << QStringLiteral("\n\nFrom ");
}

void HandoverTest::shouldWriteTheSubjectOnOneLineAndTheSenderBelowTheMessage()
{
    QFETCH(CardTexts, texts);
    QFETCH(QString, subject);
    QFETCH(QString, body);
    // Only a path is passed, and it is expected back unchanged, so no file has to exist here.
    const MailRequest mail = mailAbout(texts, QStringLiteral("/cache/card.gif"));
    QCOMPARE(mail.subject, subject);
    QCOMPARE(mail.body, body);
    QCOMPARE(mail.attachment, QStringLiteral("/cache/card.gif"));
}

void HandoverTest::shouldOfferEmailOnTheCardPageOnly_data()
{
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<bool>("offered");
    QTest::newRow("entry page") << QStringList{} << false;
    QTest::newRow("card page") << QStringList{"cmd_OK", "cmd_ViewMessage"} << true;
    // The thank-you page is reached by the send button. Offering mail there is expected to stop.
    QTest::newRow("thank-you page") << QStringList{"cmd_OK", "cmd_ViewMessage", "cmd_SendNow"} << false;
}

// The right-click menu ends with Email Card… and its key, on the card page
// only, where the card's files are made ahead, once; Ctrl+M elsewhere does
// nothing.
void HandoverTest::shouldOfferEmailOnTheCardPageOnly()
{
    QFETCH(QStringList, buttons);
    QFETCH(bool, offered);
    // With only the empty home on PATH, no xdg-email is found, and initTestCase already removed
    // the portal, so pressing Ctrl+M ends in a message.
    qputenv("PATH", QFile::encodeName(m_home->path())); // no xdg-email: a message follows a card written
    CardWindow window;
    attachCardHandover(*window.window(), CardKeeper::attachTo(*window.window()));
    for (const QString &button : buttons)
        window.click(button);

    // The right click is aimed into the card window so that its context menu opens.
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, QPoint(360, 300));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    const QAction *last = menu ? menu->actions().last() : nullptr;
    // The action's text and shortcut are joined with a tab, as the menu shows them, and this must
    // be the last action exactly when mail is offered.
    QCOMPARE(last && last->text() + u'\t' + last->shortcut().toString() == QStringLiteral("Email Card\u2026\tCtrl+M"),
             offered);
    if (menu)
        menu->close();
    QString message;
    if (offered)
        whenDialogOpens<QMessageBox>([&message](QMessageBox *box) {
            message = box->text();
            box->reject();
        });
    // Both the card page and the thank-you page are reached through the card page, where one card
    // is written ahead. The thank-you page keeps that folder.
    const int madeAhead = buttons.size() >= 2 ? 1 : 0;
    QTRY_COMPARE(cardFolders().size(), madeAhead);
    QTest::keyClick(window.window(), Qt::Key_M, Qt::ControlModifier);
    if (offered)
        QTRY_COMPARE(message, QStringLiteral("No mail program could be reached to send the card."));
    else
        QTest::qWait(200); // time enough for a message, were there one
    QCOMPARE(message, offered ? QStringLiteral("No mail program could be reached to send the card.") : QString());
    // Ctrl+M uses the card written ahead and writes no second one.
    QCOMPARE(cardFolders().size(), madeAhead);
    QCOMPARE(window.errors(), QStringList());
}

// A cache that cannot be written gives a message; the card page stays.
void HandoverTest::shouldKeepTheCardWhenTheCardCannotBeWrittenForMailing()
{
    // A plain file named cache sits where XDG_CACHE_HOME points, so the attachment folder cannot
    // be created.
    QFile blocking(m_home->filePath(QStringLiteral("cache")));
    QVERIFY(blocking.open(QIODevice::WriteOnly));
    CardWindow window;
    attachCardHandover(*window.window(), CardKeeper::attachTo(*window.window()));
    window.openCard({QStringLiteral("Ann"), std::nullopt, std::nullopt});
    QString message;
    whenDialogOpens<QMessageBox>([&message](QMessageBox *box) {
        message = box->text();
        // Accepting the box lets the test check afterwards that the card page is still there.
        box->accept();
    });
    QTest::keyClick(window.window(), Qt::Key_M, Qt::ControlModifier);
    QTRY_VERIFY2(
        message.startsWith(QStringLiteral("The card could not be made ready for mailing: cannot write the card "
                                          "into "))
            && message.contains(QStringLiteral("/cache is not a folder")),
        qPrintable(message));
    // The send button belongs to the card page, so it being visible shows the page was not left.
    QVERIFY(window.find(QStringLiteral("cmd_SendNow"))->isVisible());
}

// xdg-email that never ends keeps nothing waiting: the window goes on
// turning its event loop, shows no message, and closes at once.
void HandoverTest::shouldKeepAnsweringWhileTheMailProgramDoesNot()
{
    // The script writes its own process id to "<script>.pid". exec then keeps that id for the
    // sleep, so the id names the process that never ends.
    const QString xdgEmail = installXdgEmail("echo $$ > \"$0.pid\"\nexec sleep 1000\n");
    auto window = std::make_unique<CardWindow>();
    attachCardHandover(*window->window(), CardKeeper::attachTo(*window->window()));
    window->openCard({QStringLiteral("Ann"), std::nullopt, std::nullopt});
    QTest::keyClick(window->window(), Qt::Key_M, Qt::ControlModifier);
    QTRY_VERIFY(QFileInfo::exists(xdgEmail + QStringLiteral(".pid")));
    bool answered = false;
    // A zero-delay timer fires only when the event loop turns, so its flag shows that the window
    // is not blocked waiting.
    QTimer::singleShot(0, window->window(), [&answered] { answered = true; });
    QTRY_VERIFY(answered);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(window->find(QStringLiteral("cmd_SendNow"))->isVisible());

    const pid_t mailer = contentsOf(xdgEmail + QStringLiteral(".pid")).trimmed().toInt();
    // kill with signal 0 only checks that the process exists.
    QVERIFY(mailer > 0 && ::kill(mailer, 0) == 0);
    window.reset();
    // Once the window is destroyed, the check fails, so the mail program did not outlive the
    // window.
    QCOMPARE(::kill(mailer, 0), -1); // ended with the window, not left waiting
}

// Where no mail program is set, xdg-email gets the mail as one address,
// every field encoded, as long as the boxes take: well within what one
// argument of a command may hold.
void HandoverTest::shouldHandTheMailToXdgEmailAsOneAddress_data()
{
    QTest::addColumn<QString>("recipient");
    QTest::addColumn<QString>("message");
    // "Zoë Ångström 🎂 " is 16 UTF-16 units, since the cake takes two, so 6,250 repeats give
    // 100,000 characters.
    const QString longText = QStringLiteral("Zoë Ångström 🎂 ").repeated(100'000 / 16);
    QTest::newRow("100,000 characters") << longText << longText;
    QTest::newRow("backslashes and the ends of fields")
        << QStringLiteral("Ann\\c & Bo #1") << QStringLiteral("C:\\new\\temp + & % # ' \", done");
}

void HandoverTest::shouldHandTheMailToXdgEmailAsOneAddress()
{
    QFETCH(QString, recipient);
    QFETCH(QString, message);
    // The script records the number of arguments and the first argument, one per line.
    const QString xdgEmail = installXdgEmail("printf '%s\\n' \"$#\" \"$1\" > \"$0.record\"\n");
    CardWindow window;
    attachCardHandover(*window.window(), CardKeeper::attachTo(*window.window()));
    window.openCard({recipient, QStringLiteral("Ann"), message});
    QTest::keyClick(window.window(), Qt::Key_M, Qt::ControlModifier);
    QTRY_VERIFY(QFileInfo(xdgEmail + QStringLiteral(".record")).size() > 0);
    const QByteArray record = contentsOf(xdgEmail + QStringLiteral(".record"));
    // Exactly one argument is expected, holding an address with no recipient. "1\n" and "mailto:?"
    // take 10 bytes together, which mid(10) skips.
    QVERIFY(record.startsWith("1\nmailto:?"));
    // Every field is percent-encoded, so the address is plain ASCII and Latin-1 reads it as it is.
    const QMap<QString, QString> fields = fieldsOf(QString::fromLatin1(record.mid(10).trimmed()), u'&');
    const QString subject = fields.value(QStringLiteral("subject"));
    // Line breaks in the body may arrive as CRLF, so they are made LF before comparing.
    const QString body = fields.value(QStringLiteral("body")).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString typedRecipient = window.find<QLineEdit>("txt_Receipient")->text();
    const QString typedMessage = window.find<QLineEdit>("txt_Message")->text();
    // The boxes may hold fewer characters than were given, so the mail must carry what the boxes
    // hold, which is a prefix of the texts given.
    QVERIFY(recipient.startsWith(typedRecipient) && message.startsWith(typedMessage));
    QCOMPARE(subject, QStringLiteral("Birthday card for ") + typedRecipient);
    QCOMPARE(body, typedMessage + QStringLiteral("\n\nFrom Ann"));
    // Although 100,000 characters were given, the whole record stays under 100,000 bytes.
    QVERIFY(record.size() < 100'000);
    // The attach field must name the written card file itself.
    QVERIFY(contentsOf(fields.value(QStringLiteral("attach"))).startsWith("GIF89a"));
    // A message box also has to appear in the window after the mail is handed over.
    QTRY_VERIFY(window.window()->findChild<QMessageBox *>());
}

void HandoverTest::shouldStartTheMailProgramTheWayItTakesTheCard_data()
{
    QTest::addColumn<QString>("desktop");   // XDG_CURRENT_DESKTOP
    QTest::addColumn<QString>("program");   // the stand-in's name
    // Every "{}" in the Exec line is replaced by the folder that holds the program.
    QTest::addColumn<QString>("exec");      // its desktop entry's Exec; {} the program's folder
    // When this is set, a settings file names the mail program: either a desktop entry or a
    // command path.
    QTest::addColumn<QString>("kdeChoice"); // EmailClient in KDE's settings
    QTest::addColumn<int>("route");
    QTest::addColumn<QStringList>("before"); // words before the mail's own
    QTest::addColumn<bool>("told");          // whether the person is told the card may be missing
    QTest::newRow("Thunderbird") << "GNOME"
                                 << "thunderbird"
                                 << "{}/thunderbird %u"
                                 << "" << int(Route::Compose) << QStringList() << false;
    QTest::newRow("Claws Mail") << "GNOME"
                                << "claws-mail"
                                << "claws-mail %u"
                                << "" << int(Route::Attach) << QStringList() << false;
    QTest::newRow("Sylpheed") << ""
                              << "sylpheed"
                              << "sylpheed %u"
                              << "" << int(Route::Attach) << QStringList() << false;
    QTest::newRow("Evolution") << "GNOME"
                               << "evolution"
                               << "evolution %U"
                               << "" << int(Route::Address) << QStringList() << false;
    QTest::newRow("a mail program of its own kind")
        << ""
        << "my mail"
        << "\"{}/my mail\" --new \"a \\\"quoted\\\" word\" %u"
        << "" << int(Route::Address) << QStringList{"--new", "a \"quoted\" word"} << true;
    QTest::newRow("Thunderbird chosen in KDE's settings")
        << "KDE"
        << "thunderbird"
        << "{}/thunderbird %u"
        << "thunderbird.desktop" << int(Route::Compose) << QStringList() << false;
    QTest::newRow("a command chosen in KDE's settings")
        << "KDE"
        << "claws-mail"
        << "evolution %U"
        << "{}/claws-mail" << int(Route::Attach) << QStringList() << false;
}

// Each mail program gets the card the way it takes one; whatever the texts
// hold, each field it reads carries exactly what was typed.
void HandoverTest::shouldStartTheMailProgramTheWayItTakesTheCard()
{
    QFETCH(QString, desktop);
    QFETCH(QString, program);
    QFETCH(QString, exec);
    QFETCH(QString, kdeChoice);
    QFETCH(int, route);
    QFETCH(QStringList, before);
    QFETCH(bool, told);
    const QString bin = m_home->filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    const QString standIn = QDir(bin).filePath(program);
    // The script writes each of its arguments on its own line to "<program>.record".
    QVERIFY(writeExecutable(standIn, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.record\"\n"));
    // The bin folder comes first on PATH, so a program named there is found before any installed
    // one.
    qputenv("PATH", QFile::encodeName(bin) + ':' + m_path);
    const QString applications = m_home->filePath(QStringLiteral("data/applications"));
    QVERIFY(QDir().mkpath(applications) && QDir().mkpath(m_home->filePath(QStringLiteral("config"))));
    // The entry handles mailto. The Exec of its extra action must be ignored in favour of the main
    // group's Exec.
    const QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=Mail\nExec=%1\n"
                                         "MimeType=x-scheme-handler/mailto;\n\n[Desktop Action Compose]\nExec=other\n")
                              .arg(QString(exec).replace(QStringLiteral("{}"), bin));
    // The entry file is named after the chosen desktop entry when there is one. The mimeapps.list
    // below names only mail.desktop, so that choice can come only from the settings file.
    const QString id = kdeChoice.endsWith(QStringLiteral(".desktop")) ? kdeChoice : QStringLiteral("mail.desktop");
    QVERIFY(writeExecutable(QDir(applications).filePath(id), entry.toUtf8()));
    QVERIFY(writeExecutable(m_home->filePath(QStringLiteral("config/mimeapps.list")),
                            "[Default Applications]\nx-scheme-handler/mailto=mail.desktop\n"));
    if (!kdeChoice.isEmpty())
        QVERIFY(writeExecutable(m_home->filePath(QStringLiteral("config/emaildefaults")),
                                "[Defaults]\nProfile=Default\n\n[PROFILE_Default]\nEmailClient[$e]="
                                    + QString(kdeChoice).replace(QStringLiteral("{}"), bin).toUtf8() + "\n"));
    qputenv("XDG_CURRENT_DESKTOP", desktop.toUtf8());
    // The recipient holds characters that end fields in each route, plus a zero-width space. The
    // sender imitates the closing of a compose field, and the message adds backslashes, quotes and
    // a line break.
    const CardTexts texts{QStringLiteral("Zoë & Σοφία, \"Bo\" #1 \\c +\u200B"),
                          QStringLiteral("x',to='evil@example.com',x='"),
                          QStringLiteral("C:\\new\\temp + & % # 'q' \"d\", done\nline two")};
    CardWindow window;
    attachCardHandover(*window.window(), CardKeeper::attachTo(*window.window()));
    window.openCard(texts);
    QString notice;
    QTest::keyClick(window.window(), Qt::Key_M, Qt::ControlModifier);
    QTRY_VERIFY(QFileInfo(standIn + QStringLiteral(".record")).size() > 0);

    QStringList words = QString::fromUtf8(contentsOf(standIn + QStringLiteral(".record"))).split(u'\n');
    // printf ends the last argument with a newline, so the split leaves one empty word at the end.
    QCOMPARE(words.takeLast(), QString());
    QMap<QString, QString> fields;
    switch (Route(route)) {
    case Route::Compose:
        QCOMPARE(words.size(), 2);
        QCOMPARE(words.at(0), QStringLiteral("-compose"));
        // In the compose form, fields are separated by commas and each value is in single quotes,
        // so a comma or quote from the texts would split them unless encoded.
        fields = fieldsOf(words.at(1), u',');
        QVERIFY2(fields.value(QStringLiteral("attachment")).startsWith(QStringLiteral("file:///")),
                 qPrintable(words.at(1)));
        fields.insert(QStringLiteral("attach"), fields.value(QStringLiteral("attachment")).mid(7));
        break;
    case Route::Attach:
        QCOMPARE(words.size(), 4);
        QCOMPARE(words.at(0), QStringLiteral("--compose"));
        QCOMPARE(words.at(2), QStringLiteral("--attach"));
        QVERIFY(words.at(1).startsWith(QStringLiteral("mailto:?")));
        fields = fieldsOf(words.at(1).mid(8), u'&');
        // In the attach route, the card path is its own argument after --attach, not a field of
        // the address.
        fields.insert(QStringLiteral("attach"), words.at(3));
        break;
    case Route::Address:
        QCOMPARE(words.mid(0, before.size()), before);
        // Only the words from the Exec line and the address may reach the program.
        QCOMPARE(words.size(), before.size() + 1);
        QVERIFY(words.last().startsWith(QStringLiteral("mailto:?")));
        fields = fieldsOf(words.last().mid(8), u'&');
        break;
    }
    // The subject keeps every character that was typed except the zero-width space.
    QCOMPARE(fields.value(QStringLiteral("subject")), QStringLiteral("Birthday card for Zoë & Σοφία, \"Bo\" #1 \\c +"));
    QCOMPARE(fields.value(QStringLiteral("body")).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
             *texts.message + QStringLiteral("\n\nFrom ") + *texts.sender);
    const QString attached = fields.value(QStringLiteral("attach"));
    // The file name keeps only the letters and digits of the recipient: "Zoë & Σοφία, \"Bo\" #1
    // \\c +" becomes "Zoë Σοφία Bo 1 c".
    QCOMPARE(QFileInfo(attached).fileName(), QStringLiteral("Birthday card for Zoë Σοφία Bo 1 c.gif"));
    QCOMPARE(QFileInfo(QFileInfo(attached).absolutePath()).absolutePath(), attachmentFolder());
    QVERIFY(contentsOf(attached).startsWith("GIF89a"));
    // The message, if any, is made in the same step that starts the mail program.
    auto *box = window.window()->findChild<QMessageBox *>();
    // Only the route that cannot be sure the mail program took the attachment shows a message.
    QCOMPARE(box != nullptr, told);
    if (box)
        QCOMPARE(box->text(), QStringLiteral("The card was handed to your mail program."));
    // No override cursor may be left set once the mail program has been started.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

QString HandoverTest::installXdgEmail(const QByteArray &script) const
{
    const QString path = m_home->filePath(QStringLiteral("xdg-email"));
    QFile file(path);
    // An empty path is returned when the script cannot be written.
    if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\n" + script) < 0)
        return QString();
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The home comes first on PATH, so this xdg-email is found before any installed one.
    qputenv("PATH", QFile::encodeName(m_home->path()) + ':' + m_path);
    return path;
}

// A press and a release, with or without a small slip between them, write
// no card and leave the card page as it is.
void HandoverTest::shouldChangeNothingOnAClickWithoutADrag()
{
    CardWindow window;
    attachCardHandover(*window.window(), CardKeeper::attachTo(*window.window()));
    window.openCard({QStringLiteral("Ann"), std::nullopt, std::nullopt});
    QWindow *shown = window->windowHandle();
    const QPoint spot(300, 250);
    // A plain click comes first, then a press and release with a slip of half the drag distance.
    // Neither is enough to start a drag.
    QTest::mouseClick(shown, Qt::LeftButton, {}, spot);
    QTest::mousePress(shown, Qt::LeftButton, {}, spot);
    QTest::mouseMove(shown, spot + QPoint(QApplication::startDragDistance() / 2, 0));
    QTest::mouseRelease(shown, Qt::LeftButton, {}, spot + QPoint(QApplication::startDragDistance() / 2, 0));
    // Starting a drag would write the card, so no card folder may exist afterwards.
    QCOMPARE(cardFolders(), QStringList());
    QVERIFY(window.find(QStringLiteral("cmd_SendNow"))->isVisible());
    QCOMPARE(window.errors(), QStringList());
}

QTEST_MAIN(HandoverTest)
#include "tst_handover.moc"
