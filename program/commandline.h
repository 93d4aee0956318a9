// What the command line asks for, read before the toolkit starts, so that
// help, the version and mistakes need no display.
#pragma once

#include "cardtexts.h"

#include <QByteArrayList>
#include <QString>

#include <vector>

struct Language;

struct CommandLine
{
    // Later ones win: a mistake over everything, help over the version, and
    // so on.
    enum class Request { OpenWindow, SaveCard, Version, Help, Mistake };

    Request request = Request::OpenWindow;
    CardTexts texts;
    const Language *cardLanguage = nullptr; // none: the window's
    QString saveFile;
    QString mistake; // the line that says what is wrong

    // The toolkit's own options, in the order given, each with its value as
    // a word of its own, the one form that the toolkit and the display check
    // both read.
    struct ToolkitArgument
    {
        QByteArrayList words;
        bool choosesDisplay = false;
    };
    std::vector<ToolkitArgument> toolkitArguments;
};

[[nodiscard]] CommandLine readCommandLine(int argc, char *argv[]);

[[nodiscard]] QString helpText();
[[nodiscard]] QString versionText();
