// The program from the command line: answers that need no display, the
// card saved without one, and one clear line for every mistake.
#include "cardpage.h"
#include "cardtextrows.h"
#include "savingfolder.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run
{
    int status = -1;
    QString out;
    QString err;
};

// Runs the program with no display to open, in the folder given.
Run runProgram(const QStringList &arguments, const QString &folder = QDir::tempPath())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(TALLOWIN_PATH), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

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
};

void CommandLineTest::shouldAnswerWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("answer"); // a pattern the whole of stdout matches
    const QString help = QStringLiteral("Usage: tallowin \\[options\\]\\n(.*\\n)*");
    QTest::newRow("--version") << QStringList{"--version"} << "Tallowin 1\\.00\\n";
    QTest::newRow("-v") << QStringList{"-v"} << "Tallowin 1\\.00\\n";
    QTest::newRow("--help") << QStringList{"--help"} << help;
    QTest::newRow("-h") << QStringList{"-h"} << help;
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
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(answer)).match(run.out).hasMatch(),
             qPrintable(run.out));
    if (arguments.contains(QStringLiteral("--help"))) {
        for (const char *option : {"--to NAME", "--from NAME", "--message TEXT", "--save FILE", "--help", "--version",
                                   "-platform NAME", "-display DISPLAY", "-style STYLE", "-qwindowgeometry GEOMETRY"})
            QVERIFY2(run.out.contains(QLatin1StringView(option)), option);
    }
}

void CommandLineTest::shouldSaveTheCardTheWindowWouldShow_data()
{
    addCardTextRows();
}

// The PNG written from the command line is what this process draws for the
// same texts, which the window's own tests compare with the screen.
void CommandLineTest::shouldSaveTheCardTheWindowWouldShow()
{
    QFETCH(CardTexts, texts);
    QTemporaryDir folder;
    const Run run =
        runProgram(textArguments(texts) << QStringLiteral("--save") << QStringLiteral("card.png"), folder.path());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    const QImage saved(folder.filePath(QStringLiteral("card.png")));
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), CardPage(texts).image());
}

void CommandLineTest::shouldSaveInEveryFormatAndPassToolkitOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("magic");
    QTest::newRow("GIF") << QStringList{"--save", "card.gif"} << "card.gif" << QByteArray("GIF89a");
    QTest::newRow("PDF") << QStringList{"--save=card.pdf"} << "card.pdf" << QByteArray("%PDF-");
    QTest::newRow("extension in capitals") << QStringList{"--save", "CARD.PNG"} << "CARD.PNG" << QByteArray("\x89PNG");
    QTest::newRow("a display asked for is not needed")
        << QStringList{"-platform", "xcb", "-display", ":97", "--save", "card.png"} << "card.png"
        << QByteArray("\x89PNG");
    QTest::newRow("toolkit options with two dashes and values attached")
        << QStringList{"--style=fusion", "-reverse", "--save", "card.png"} << "card.png" << QByteArray("\x89PNG");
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
    QCOMPARE(folderEntries(folder.path()), QStringList{file});
    QFile saved(folder.filePath(file));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().startsWith(magic));
}

void CommandLineTest::shouldRefuseInOneLineAndLeaveNothingBehind_data()
{
    QTest::addColumn<QStringList>("arguments");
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
    QTest::newRow("unknown extension")
        << QStringList{"--save", "card.jpg"} << 2
        << "tallowin: cannot save card.jpg: a card is saved as \\.gif \\(animated\\), \\.png \\(still\\) or \\.pdf "
           "\\(one page\\)";
    QTest::newRow("no extension") << QStringList{"--save", "card"} << 2 << "tallowin: cannot save card: a card is .*";
    QTest::newRow("folder missing") << QStringList{"--save", "missing/card.png"} << 1
                                    << "tallowin: cannot save missing/card.png: the folder .*/missing does not exist";
    QTest::newRow("folder in the way") << QStringList{"--save", "taken.gif"} << 1
                                       << "tallowin: cannot save taken.gif: a folder of that name is in the way";
    QTest::newRow("a file where a folder should be")
        << QStringList{"--save", "plain/card.pdf"} << 1
        << "tallowin: cannot save plain/card.pdf: .*/plain is not a folder";
    QTest::newRow("folder not writable") << QStringList{
        "--save",
        "/proc/card.png"} << 1 << "tallowin: cannot save /proc/card.png: the folder /proc cannot be written to";
}

void CommandLineTest::shouldRefuseInOneLineAndLeaveNothingBehind()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, line);
    const SavingFolder folder;
    QVERIFY(folder.ready());
    const QStringList before = folder.entries();

    const Run run = runProgram(arguments, folder.path());
    QCOMPARE(run.status, status);
    QCOMPARE(run.out, QString());
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(line + u'\n')).match(run.err).hasMatch(),
             qPrintable(run.err));
    QCOMPARE(folder.entries(), before);
    QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/card.png")));
}

QTEST_MAIN(CommandLineTest)
#include "tst_commandline.moc"
