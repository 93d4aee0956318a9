#include "program.h"

#include "application.h"
#include "cardfile.h"
#include "cardhandover.h"
#include "cardkeeper.h"
#include "cardlanguage.h"
#include "cardlanguagemenu.h"
#include "cardpage.h"
#include "commandline.h"
#include "desktoplanguage.h"
#include "frm_birthday.h"
#include "textsfit.h"
#include "translate.h"
#include "windowlanguage.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

constexpr int usageStatus = 2;
constexpr int failureStatus = 1;

void warn(const QString &line)
{
    std::fprintf(stderr, "%s\n", qPrintable(line));
}

int complain(const QString &line, int status)
{
    warn(line);
    return status;
}

// Help that never reached its reader (a full disk, a closed pipe) is a failure.
int answer(const QString &text)
{
    const QByteArray bytes = (text + u'\n').toLocal8Bit();
    if (std::fwrite(bytes.constData(), 1, bytes.size(), stdout) != std::size_t(bytes.size())
        || std::fflush(stdout) != 0)
        return complain(forms::translate("Program", "tallowin: cannot write to standard output: %1")
                            .arg(QString::fromLocal8Bit(std::strerror(errno))),
                        failureStatus);
    return 0;
}

// The program's name and the toolkit's options, as QApplication takes them;
// the words live as long as the command line.
std::vector<char *> toolkitArgv(char *programName, const CommandLine &line, bool windowed)
{
    std::vector<char *> words{programName};
    for (const CommandLine::ToolkitArgument &argument : line.toolkitArguments) {
        if (!windowed && argument.choosesDisplay)
            continue;
        for (const QByteArray &word : argument.words)
            words.push_back(const_cast<char *>(word.constData())); // the toolkit reads, never writes, them
    }
    words.push_back(nullptr);
    return words;
}

// The toolkit looks for a file in the session's runtime folder as it starts,
// and makes that folder, or one in /tmp, where there is none. Saving a card
// from a shell without a session (cron, su, ssh) or with a runtime folder
// that is gone leaves nothing behind but the card: the toolkit gets a folder
// of its own for the run, removed when it ends.
std::optional<QTemporaryDir> runtimeFolderForTheRun()
{
    const QByteArray given = qgetenv("XDG_RUNTIME_DIR");
    struct stat status
    {
    };
    if (given.startsWith('/') && ::stat(given.constData(), &status) == 0 && S_ISDIR(status.st_mode)
        && status.st_uid == ::geteuid())
        return std::nullopt;
    std::optional<QTemporaryDir> own(std::in_place);
    if (own->isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(own->path()));
    return own;
}

// Draws the card where no one sees it: no display is asked for.
int saveCardAndEnd(char *programName, const CommandLine &line)
{
    const std::optional<QTemporaryDir> runtimeFolder = runtimeFolderForTheRun();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<char *> words = toolkitArgv(programName, line, false);
    int count = int(words.size() - 1);
    QApplication application(count, words.data());
    forms::describeApplication();
    installWindowLanguage();
    CardPage card(line.texts);
    if (const std::optional<QString> problem = saveCard(card, line.saveFile))
        return complain(QStringLiteral("tallowin: ") + *problem, failureStatus);
    for (const QString &cut : card.cutTexts())
        warn(QStringLiteral("tallowin: ") + cut);
    return 0;
}

int openWindow(char *programName, const CommandLine &line)
{
    std::vector<char *> words = toolkitArgv(programName, line, true);
    return forms::start<frm_Birthday>(int(words.size() - 1), words.data(), installWindowLanguage,
                                      [&line](frm_Birthday &window) {
                                          typeCardTexts(window, line.texts);
                                          checkTextsBeforeViewCard(window);
                                          CardKeeper &keeper = CardKeeper::attachTo(window);
                                          offerCardLanguages(keeper);
                                          attachCardHandover(window, keeper);
                                      });
}

} // namespace

int runProgram(int argc, char *argv[])
{
    forms::hideToolkitMessages();
    chooseWindowLanguage(desktopLanguage());
    const CommandLine line = readCommandLine(argc, argv);
    setCardLanguage(line.cardLanguage ? *line.cardLanguage : windowLanguage());
    switch (line.request) {
    case CommandLine::Request::Help:
        return answer(helpText());
    case CommandLine::Request::Version:
        return answer(versionText());
    case CommandLine::Request::Mistake:
        return complain(line.mistake, usageStatus);
    case CommandLine::Request::SaveCard:
        return saveCardAndEnd(argv[0], line);
    case CommandLine::Request::OpenWindow:
        break;
    }
    return openWindow(argv[0], line);
}
