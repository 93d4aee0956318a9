// The program from the command line: answers that need no display, the
// card saved without one, and one clear line for every mistake.
#include "cardpage.h"
#include "cardtextrows.h"
#include "programrun.h"
#include "savingfolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <array>
#include <csignal>
#include <functional>

namespace {

// Turns the texts that are set into options and leaves out any that is absent. The recipient and
// sender each go as an option followed by a separate value, while the message goes as one
// --message=TEXT argument, so both spellings are exercised. A recipient Ann, no sender and a
// message Hi give the list --to, Ann, --message=Hi.
QStringList textArguments(const CardTexts &texts)
{
    QStringList arguments;
    if (texts.recipient)
        arguments << QStringLiteral("--to") << *texts.recipient;
    if (texts.sender)
        arguments << QStringLiteral("--from") << *texts.sender;
    if (texts.message)
        arguments << QStringLiteral("--message=") + *texts.message;
    return arguments;
}

} // namespace

// Each slot with a _data partner runs once for each row that partner adds. The program is run
// through runProgram or startProgram, and its results are read from the Run fields status, out and
// err.
class CommandLineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldAnswerWithoutADisplay_data();
    void shouldAnswerWithoutADisplay();
    void shouldSaveTheCardTheWindowWouldShow_data();
    void shouldSaveTheCardTheWindowWouldShow();
    void shouldSaveInEveryFormatAndPassToolkitOptions_data();
    void shouldSaveInEveryFormatAndPassToolkitOptions();
    void shouldRefuseInOneLineAndLeaveNothingBehind_data();
    void shouldRefuseInOneLineAndLeaveNothingBehind();
    void shouldRefuseNamesThatAreNotText();
    void shouldLeaveAnotherUsersFileInASharedFolder();
    void shouldSpeakOnlyForItselfWhateverTheSession_data();
    void shouldSpeakOnlyForItselfWhateverTheSession();
    void shouldFailWhenItsAnswerCannotBeWritten_data();
    void shouldFailWhenItsAnswerCannotBeWritten();
    void shouldLeaveTheOldCardOrTheNewOneWhenStopped_data();
    void shouldLeaveTheOldCardOrTheNewOneWhenStopped();
    void shouldLeaveOneWholeCardWhenManySaveAtOnce();
};

void CommandLineTest::shouldAnswerWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("answer"); // a pattern the whole of stdout matches
    // The help pattern asks for the usage line and then any number of whole lines, each ending in
    // a newline. The brackets are escaped because the text is a regular expression.
    const QString help = QStringLiteral("Usage: tallowin \\[options\\]\\n(.*\\n)*");
    QTest::newRow("--version") << QStringList{"--version"} << "Tallowin 1\\.00\\n";
    QTest::newRow("-v") << QStringList{"-v"} << "Tallowin 1\\.00\\n";
    QTest::newRow("--help") << QStringList{"--help"} << help;
    QTest::newRow("-h") << QStringList{"-h"} << help;
    // Stdout must match the help pattern alone, so a version line printed beside it fails the row
    // even though a save and a version request come with it.
    QTest::newRow("help wins over the rest")
        << QStringList{"--to", "Ann", "--version", "--help", "--save", "x.png"} << help;
}

void CommandLineTest::shouldAnswerWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, answer);
    const Run run = runProgram(arguments);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    // anchoredPattern makes the pattern cover all of stdout, so a stray extra line or a missing
    // final newline fails the row; stdout is shown when it does.
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(answer)).match(run.out).hasMatch(),
             qPrintable(run.out));
    // Only rows that spell out --help get the option list checked, so the -h row is tested against
    // the pattern alone. The list holds the program's own options and the toolkit options it
    // passes on.
    if (arguments.contains(QStringLiteral("--help"))) {
        for (const char *option : {"--to NAME", "--from NAME", "--message TEXT", "--save FILE", "--help", "--version",
                                   "-platform NAME", "-display DISPLAY", "-style STYLE", "-qwindowgeometry GEOMETRY"})
            QVERIFY2(run.out.contains(QLatin1StringView(option)), option);
    }
}

void CommandLineTest::shouldSaveTheCardTheWindowWouldShow_data()
{
    // The rows, each with the CardTexts column named texts that the test fetches, come from
    // addCardTextRows.
    addCardTextRows();
}

// The PNG written from the command line is what this process draws for the
// same texts, which the window's own tests compare with the screen; a text
// cut short on the card is named in one line each, and the card is saved.
void CommandLineTest::shouldSaveTheCardTheWindowWouldShow()
{
    QFETCH(CardTexts, texts);
    // The temporary folder is the working directory, so the relative card.png lands in it and goes
    // when the folder is removed.
    QTemporaryDir folder;
    const Run run =
        runProgram(textArguments(texts) << QStringLiteral("--save") << QStringLiteral("card.png"), folder.path());
    // One stderr line is expected for each text CardPage reports as cut, in the order it reports
    // them, and with none cut stderr must be empty. Cut texts A and B give the two lines tallowin:
    // A and tallowin: B.
    QString cutLines;
    for (const QString &cut : CardPage(texts).cutTexts())
        cutLines += QStringLiteral("tallowin: %1\n").arg(cut);
    QCOMPARE(run.err, cutLines);
    QCOMPARE(run.status, 0);
    const QImage saved(folder.filePath(QStringLiteral("card.png")));
    // The saved file is loaded and converted to RGB32 before it is compared with the image this
    // process draws for the same texts, since a PNG need not load in that format.
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), CardPage(texts).image());
}

void CommandLineTest::shouldSaveInEveryFormatAndPassToolkitOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("magic");
    // Each row gives the bytes its file must start with, so the format actually written is
    // checked, not only the file name. The PDF row attaches its value with an equals sign.
    QTest::newRow("GIF") << QStringList{"--save", "card.gif"} << "card.gif" << QByteArray("GIF89a");
    QTest::newRow("PDF") << QStringList{"--save=card.pdf"} << "card.pdf" << QByteArray("%PDF-");
    QTest::newRow("extension in capitals") << QStringList{"--save", "CARD.PNG"} << "CARD.PNG" << QByteArray("\x89PNG");
    // The row passes only if saving succeeds with a platform and a display :97 named on the
    // command line.
    QTest::newRow("a display asked for is not needed")
        << QStringList{"-platform", "xcb", "-display", ":97", "--save", "card.png"} << "card.png"
        << QByteArray("\x89PNG");
    QTest::newRow("toolkit options with two dashes and values attached")
        << QStringList{"--style=fusion", "-reverse", "--save", "card.png"} << "card.png" << QByteArray("\x89PNG");
    // Both --save options are accepted, but the entry check below fails unless card.gif alone is
    // in the folder, so first.png must not be written.
    QTest::newRow("the last --save wins")
        << QStringList{"--save", "first.png", "--save", "card.gif"} << "card.gif" << QByteArray("GIF89a");
}

void CommandLineTest::shouldSaveInEveryFormatAndPassToolkitOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(QByteArray, magic);
    QTemporaryDir folder;
    const Run run = runProgram(arguments, folder.path());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    // Exactly one entry must be there: the named file, with nothing left beside it.
    QCOMPARE(folderEntries(folder.path()), QStringList{file});
    QFile saved(folder.filePath(file));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().startsWith(magic));
}

void CommandLineTest::shouldRefuseInOneLineAndLeaveNothingBehind_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Status 2 is expected where the arguments or the form of the file name are refused, and 1
    // where the refusal comes from what is found on disk or installed.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("line"); // a pattern the one line on stderr matches
    const QString seeHelp = QStringLiteral("; see 'tallowin --help'");
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2
                                    << "tallowin: unknown option '--frobnicate'" + seeHelp;
    QTest::newRow("unknown option with a value")
        << QStringList{"--colour=red"} << 2 << "tallowin: unknown option '--colour'" + seeHelp;
    QTest::newRow("a value left out") << QStringList{"--save", "card.png", "--to"} << 2
                                      << "tallowin: --to needs a name" + seeHelp;
    QTest::newRow("a switch given a value")
        << QStringList{"--help=yes"} << 2 << "tallowin: --help takes no value" + seeHelp;
    QTest::newRow("a toolkit option's value left out")
        << QStringList{"-platform"} << 2 << "tallowin: -platform needs a value" + seeHelp;
    QTest::newRow("an argument no option takes")
        << QStringList{"card.png"} << 2 << "tallowin: unexpected argument 'card.png'" + seeHelp;
    QTest::newRow("no file name") << QStringList{"--save="} << 2 << "tallowin: --save needs a file name" + seeHelp;
    // The expected line is a regular expression, so the dot and the parentheses are escaped.
    QTest::newRow("unknown extension")
        << QStringList{"--save", "card.jpg"} << 2
        << "tallowin: cannot save card.jpg: a card is saved as \\.gif \\(animated\\), \\.png \\(still\\) or \\.pdf "
           "\\(one page\\)";
    QTest::newRow("no extension") << QStringList{"--save", "card"} << 2 << "tallowin: cannot save card: a card is .*";
    QTest::newRow("folder missing") << QStringList{"--save", "missing/card.png"} << 1
                                    << "tallowin: cannot save missing/card.png: the folder .*/missing does not exist";
    // The rows from here on expect names such as taken.gif, plain, full.gif, pipe.png and
    // readonly.gif to be found already in the folder they run in.
    QTest::newRow("folder in the way") << QStringList{"--save", "taken.gif"} << 1
                                       << "tallowin: cannot save taken.gif: a folder of that name is in the way";
    QTest::newRow("a file where a folder should be")
        << QStringList{"--save", "plain/card.pdf"} << 1
        << "tallowin: cannot save plain/card.pdf: .*/plain is not a folder";
    // /proc is outside the test's folder, so the test checks separately afterwards that nothing
    // was made there.
    QTest::newRow("folder not writable") << QStringList{
        "--save",
        "/proc/card.png"} << 1 << "tallowin: cannot save /proc/card.png: the folder /proc cannot be written to";
    QTest::newRow("an extension alone") << QStringList{"--save", ".gif"} << 2
                                        << "tallowin: cannot save \\.gif: the file needs a name before its extension";
    // Control characters are expected printed as backslash escapes: the carriage return, line feed
    // and escape byte in the name appear as the text \r, \n and \x1b. Each backslash is doubled
    // once for C++ and once more for the pattern.
    QTest::newRow("a line break and an escape sequence in the file name")
        << QStringList{"--save", "missing\r\n\x1b[2J/card.png"} << 1
        << "tallowin: cannot save missing\\\\r\\\\n\\\\x1b\\[2J/card.png: the folder .*/missing\\\\r\\\\n\\\\x1b\\[2J "
           "does not exist";
    QTest::newRow("marks that turn the line around or hide in it")
        << QStringList{"--save", "missing\u202Egpj.\u200B/card.png"} << 1
        << "tallowin: cannot save missing\\\\u202egpj\\.\\\\u200b/card.png: the folder "
           ".*/missing\\\\u202egpj\\.\\\\u200b does not exist";
    // The escape and bell bytes in the option come out as the text \x1b and \x07, so they reach
    // the terminal as plain characters.
    QTest::newRow("an escape sequence in an unknown option")
        << QStringList{"--\x1b]0;owned\a"} << 2 << "tallowin: unknown option '--\\\\x1b\\]0;owned\\\\x07'" + seeHelp;
    QTest::newRow("a link to a device") << QStringList{"--save", "full.gif"} << 1
                                        << "tallowin: cannot save full.gif: the link leads to /dev/full, a device, "
                                           "not to a regular file";
    QTest::newRow("a named pipe") << QStringList{"--save", "pipe.png"} << 1
                                  << "tallowin: cannot save pipe.png: it is a named pipe, not a regular file";
    QTest::newRow("a read-only file") << QStringList{"--save", "readonly.gif"} << 1
                                      << "tallowin: cannot save readonly.gif: the file is read-only";
    // The list of installed window systems must include offscreen and end with xcb.
    QTest::newRow("a window system that is not installed")
        << QStringList{"-platform", "nosuch"} << 1
        << "tallowin: no window system named \"nosuch\" is installed; the installed ones are: .*offscreen.*, xcb";
}

void CommandLineTest::shouldRefuseInOneLineAndLeaveNothingBehind()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, line);
    // The entries are taken before the run, so comparing them afterwards shows that the refusal
    // created, removed or renamed nothing.
    const SavingFolder folder;
    QVERIFY(folder.ready());
    const QStringList before = folder.entries();

    const Run run = runProgram(arguments, folder.path());
    QCOMPARE(run.status, status);
    QCOMPARE(run.out, QString());
    // A newline is appended to the anchored pattern, so stderr must hold exactly the one line and
    // nothing else.
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(line + u'\n')).match(run.err).hasMatch(),
             qPrintable(run.err));
    QCOMPARE(folder.entries(), before);
    QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/card.png")));
}

// A byte that is not UTF-8 would be read as U+FFFD, and the card would
// replace a file of that other name.
void CommandLineTest::shouldRefuseNamesThatAreNotText()
{
    const QTemporaryDir folder;
    // A file already named with U+FFFD, the replacement character, holds nine bytes that must
    // survive the run.
    const QString lookalike = folder.filePath(QStringLiteral("\uFFFD.gif"));
    QFile other(lookalike);
    QVERIFY(other.open(QIODevice::WriteOnly) && other.write("someone's") == 9);
    other.close();
    QProcess process;
    process.setWorkingDirectory(folder.path());
    // The shell's printf produces the raw byte octal 377 ahead of .gif, which a QString argument
    // could not carry. sh -c takes TALLOWIN_PATH as $0, and exec makes the program's exit code the
    // process's own.
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), QStringLiteral("exec \"$0\" --save \"$(printf '\\377.gif')\""),
                   QStringLiteral(TALLOWIN_PATH)});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 2);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
             QStringLiteral("tallowin: the file name given to --save is not text in this system's encoding; give "
                            "it a name that is\n"));
    // The folder must still hold only the lookalike file, with its contents unchanged.
    QCOMPARE(folderEntries(folder.path()), QStringList{QStringLiteral("\uFFFD.gif")});
    QCOMPARE(contentsOf(lookalike), QByteArray("someone's"));
}

// In a folder open to all, as /tmp, only a file's owner may replace it: the
// line says so, not that the folder cannot be written to.
void CommandLineTest::shouldLeaveAnotherUsersFileInASharedFolder()
{
    if (::geteuid() != 0)
        QSKIP("another user's file can only be made as root");
    QTemporaryDir shared;
    // 01777 makes the folder writable by all users with the sticky bit set, as /tmp is.
    // QTemporaryDir creates the folder for its owner alone, so without this the child could not
    // even enter it.
    QVERIFY(::chmod(QFile::encodeName(shared.path()).constData(), 01777) == 0);
    const QString file = shared.filePath(QStringLiteral("card.gif"));
    QFile rootsOwn(file);
    QVERIFY(rootsOwn.open(QIODevice::WriteOnly) && rootsOwn.write("root's") == 6);
    rootsOwn.close();
    // Mode 0666 lets any user write the file, so the refusal cannot be the read-only one.
    QVERIFY(::chmod(QFile::encodeName(file).constData(), 0666) == 0);
    const Run run = runProgram({QStringLiteral("--save"), QStringLiteral("card.gif")}, shared.path(),
                               [](QProcess &process, QProcessEnvironment &environment) {
                                   // HOME is set to a path that does not exist, so the child is
                                   // not offered root's home.
                                   environment.insert(QStringLiteral("HOME"), QStringLiteral("/nonexistent"));
                                   process.setChildProcessModifier([] {
                                       // The modifier runs in the child before the program starts.
                                       // It drops the group first, since after setuid the group
                                       // could no longer be changed. A failed drop exits with 99,
                                       // which fails the status check instead of running the
                                       // program as root.
                                       if (::setgid(65534) != 0 || ::setuid(65534) != 0) // nobody
                                           ::_exit(99);
                                   });
                               });
    QCOMPARE(run.err,
             QStringLiteral("tallowin: cannot save card.gif: the file belongs to another user, and in %1 "
                            "only they may replace it\n")
                 .arg(shared.path()));
    QCOMPARE(run.status, 1);
    QCOMPARE(contentsOf(file), QByteArray("root's"));
}

void CommandLineTest::shouldSpeakOnlyForItselfWhateverTheSession_data()
{
    QTest::addColumn<QString>("runtimeFolder"); // XDG_RUNTIME_DIR, within the test's folder; "-": not set
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("line"); // all that stderr holds
    const QString failed =
        QStringLiteral("tallowin: cannot save missing/card.png: the folder .*/missing does not exist\\n");
    QTest::newRow("no session, saved") << "-"
                                       << "card.png"
                                       << "";
    QTest::newRow("no session, failed") << "-"
                                        << "missing/card.png" << failed;
    QTest::newRow("a runtime folder that is not there, saved") << "gone/run"
                                                               << "card.png"
                                                               << "";
    QTest::newRow("a runtime folder that is not there, failed") << "gone/run"
                                                                << "missing/card.png" << failed;
    QTest::newRow("a relative runtime folder") << "run"
                                               << "card.png"
                                               << "";
}

// cron, su and ssh without a login session have no XDG_RUNTIME_DIR: the
// card is saved, and nothing else is made, here or in /tmp.
void CommandLineTest::shouldSpeakOnlyForItselfWhateverTheSession()
{
    QFETCH(QString, runtimeFolder);
    QFETCH(QString, file);
    QFETCH(QString, line);
    const QTemporaryDir folder;
    // This is the folder Qt's QStandardPaths falls back to when XDG_RUNTIME_DIR is unusable.
    // Whether it existed is recorded first, so the test checks only that the run neither made it
    // nor removed it.
    const QString toolkitsOwn = QStringLiteral("/tmp/runtime-%1").arg(QString::fromLocal8Bit(qgetenv("USER")));
    const bool toolkitsOwnThere = QFileInfo::exists(toolkitsOwn);
    const Run run =
        runProgram({QStringLiteral("--save"), file}, folder.path(), [&](QProcess &, QProcessEnvironment &environment) {
            // A value with a slash, such as gone/run, becomes a path inside the test's folder that
            // does not exist. run has no slash and is passed on as a relative path.
            if (runtimeFolder == u'-')
                environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            else
                environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                                   runtimeFolder.contains(u'/') ? folder.filePath(runtimeFolder) : runtimeFolder);
        });
    // An empty line means success: status 0 and, through the anchored empty pattern, nothing at
    // all on stderr, so no warning about the runtime folder may be printed.
    QCOMPARE(run.status, line.isEmpty() ? 0 : 1);
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(line)).match(run.err).hasMatch(),
             qPrintable(run.err));
    // The working folder holds only the saved file, or nothing after a failure, so the relative
    // runtime folder run is not created in it either.
    QCOMPARE(folderEntries(folder.path()), line.isEmpty() ? QStringList{file} : QStringList{});
    QCOMPARE(QFileInfo::exists(toolkitsOwn), toolkitsOwnThere);
}

void CommandLineTest::shouldFailWhenItsAnswerCannotBeWritten_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("closed"); // standard output closed, or else a full disk
    QTest::newRow("help to a full disk") << "--help" << false;
    QTest::newRow("the version to a full disk") << "--version" << false;
    QTest::newRow("help to a closed output") << "--help" << true;
    QTest::newRow("the version to a closed output") << "--version" << true;
}

void CommandLineTest::shouldFailWhenItsAnswerCannotBeWritten()
{
    QFETCH(QString, option);
    QFETCH(bool, closed);
    // Output goes either to /dev/full, where every write fails for lack of space, or to nothing,
    // because the child closes its standard output before the program starts.
    const Run run = runProgram({option}, QDir::tempPath(), [closed](QProcess &process, QProcessEnvironment &) {
        if (closed)
            process.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
        else
            process.setStandardOutputFile(QStringLiteral("/dev/full"));
    });
    QCOMPARE(run.status, 1);
    // The run must give status 1 and one line on stderr naming the failure, whatever the text of
    // its reason.
    QVERIFY2(QRegularExpression(QStringLiteral("^tallowin: cannot write to standard output: [^\\n]+\\n$"))
                 .match(run.err)
                 .hasMatch(),
             qPrintable(run.err));
}

void CommandLineTest::shouldLeaveTheOldCardOrTheNewOneWhenStopped_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    // SIGKILL cannot be caught, so for this row the old-or-new result must come from the way the
    // file is written, not from a handler.
    QTest::newRow("SIGKILL") << int(SIGKILL);
}

// Stopped at moments spread over a whole save, the program leaves the
// folder with the old card or the complete new one, and nothing else.
void CommandLineTest::shouldLeaveTheOldCardOrTheNewOneWhenStopped()
{
    QFETCH(int, signal);
    // There are thirteen stops, with waits running from 0 to the whole save time in twelfths. A
    // first save of 600 ms gives waits of 0, 50, 100 and so on up to 600 ms.
    constexpr int moments = 12;
    const QTemporaryDir folder;
    const QString card = folder.filePath(QStringLiteral("card.gif"));
    const QStringList arguments{QStringLiteral("--save"), QStringLiteral("card.gif")};
    QElapsedTimer clock;
    clock.start();
    // The first save is timed, process start included, and its output is kept as the new card.
    // Later saves must produce the same bytes for the comparison below to hold.
    QCOMPARE(runProgram(arguments, folder.path()).status, 0);
    const qint64 wholeSave = clock.elapsed();
    const QByteArray newCard = contentsOf(card);

    for (int moment = 0; moment <= moments; ++moment) {
        // The old card is rewritten each round, since the previous round may have replaced it.
        const QByteArray oldCard = "the old card";
        QFile old(card);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write(oldCard) == oldCard.size());
        old.close();
        QProcess process;
        startProgram(process, arguments, folder.path());
        QVERIFY(process.waitForStarted());
        QTest::qSleep(int(wholeSave * moment / moments));
        ::kill(pid_t(process.processId()), signal);
        QVERIFY(process.waitForFinished(60000));
        // Only card.gif may remain, so no partial or extra file is left behind after the stop.
        QCOMPARE(folderEntries(folder.path()), QStringList{"card.gif"});
        const QByteArray left = contentsOf(card);
        QVERIFY2(left == oldCard || left == newCard, qPrintable(QStringLiteral("%1 bytes left").arg(left.size())));
    }
}

void CommandLineTest::shouldLeaveOneWholeCardWhenManySaveAtOnce()
{
    // Eight processes save under the same name at once.
    constexpr int writers = 8;
    const QTemporaryDir folder;
    const QString card = folder.filePath(QStringLiteral("card.gif"));
    const QStringList arguments{QStringLiteral("--save"), QStringLiteral("card.gif")};
    QCOMPARE(runProgram(arguments, folder.path()).status, 0);
    const QByteArray newCard = contentsOf(card);
    // The card is removed first, so every writer starts with no file to replace.
    QVERIFY(QFile::remove(card));

    std::array<QProcess, writers> processes;
    for (QProcess &process : processes)
        startProgram(process, arguments, folder.path());
    for (QProcess &process : processes) {
        QVERIFY(process.waitForFinished(60000));
        // Each writer must succeed and print nothing.
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(process.readAllStandardError(), QByteArray());
    }
    QCOMPARE(folderEntries(folder.path()), QStringList{"card.gif"});
    // The one card left must equal a lone save's output byte for byte.
    QVERIFY(contentsOf(card) == newCard);
}

QTEST_MAIN(CommandLineTest)
#include "tst_commandline.moc"
