/*
 * Reads argv once, word by word, into a CommandLine. Each word is matched first against the
 * program's own options, then against the toolkit's, and is otherwise a mistake. Reader shares one
 * index across its methods, so a value given as the next word is consumed by advancing that index.
 * The same option tables also produce the help text, translated only when it is printed.
 */
#include "commandline.h"

#include "cardfile.h"
#include "languages.h"
#include "printable.h"
#include "toolkitoptions.h"
#include "translate.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>

namespace {

enum class Option { To, From, Message, Language, Save, Help, Version };

struct OwnOption
{
    Option option;
    const char *name;
    const char *shortName;         // nullptr: none
    const char *value;             // nullptr: a switch
    const char *help;              // translatable
    // Set only for options that take a value; readOwn reads it only in that case.
    const char *noValue = nullptr; // the mistake of leaving the value out, translatable
};

// clang-format off
constexpr std::array OwnOptions{
    OwnOption{Option::To, "--to", nullptr, "NAME", QT_TRANSLATE_NOOP("CommandLine", "the name of the recipient"),
              QT_TRANSLATE_NOOP("CommandLine", "--to needs a name")},
    OwnOption{Option::From, "--from", nullptr, "NAME", QT_TRANSLATE_NOOP("CommandLine", "your own name"),
              QT_TRANSLATE_NOOP("CommandLine", "--from needs a name")},
    OwnOption{Option::Message, "--message", nullptr, "TEXT", QT_TRANSLATE_NOOP("CommandLine", "the message on the card"),
              QT_TRANSLATE_NOOP("CommandLine", "--message needs a text")},
    OwnOption{Option::Language, "--language", nullptr, "CODE",
              QT_TRANSLATE_NOOP("CommandLine", "the language of the card's own words (the greeting,\n"
                                               "the signature and the wish), one of the codes below;\n"
                                               "without it, the window's language"),
              QT_TRANSLATE_NOOP("CommandLine", "--language needs a code")},
    OwnOption{Option::Save, "--save", nullptr, "FILE",
              QT_TRANSLATE_NOOP("CommandLine", "save the card to FILE and end, opening no window;\n"
                                               "the extension picks the format: .gif (animated),\n"
                                               ".png (still) or .pdf (one page)"),
              QT_TRANSLATE_NOOP("CommandLine", "--save needs a file")},
    OwnOption{Option::Help, "--help", "-h", nullptr, QT_TRANSLATE_NOOP("CommandLine", "show this help and end")},
    OwnOption{Option::Version, "--version", "-v", nullptr, QT_TRANSLATE_NOOP("CommandLine", "show the version and end")},
};
// clang-format on

QString inWindowLanguage(const char *text)
{
    // The texts in OwnOptions are only marked for translation; they are looked up here, in the
    // same "CommandLine" context, at print time.
    return forms::translate("CommandLine", text);
}

QString seeHelp(const QString &problem)
{
    return forms::translate("CommandLine", "tallowin: %1; see 'tallowin --help'").arg(problem);
}

// Splits "--name=value" into its name and value.
std::pair<QString, std::optional<QString>> nameAndValue(const QString &word)
{
    // Splits at the first "=", so "--message=a=b" has the value "a=b"; "--to=" has an empty value,
    // while "--to" has none.
    const qsizetype equals = word.indexOf(u'=');
    if (equals < 0)
        return {word, std::nullopt};
    return {word.left(equals), word.mid(equals + 1)};
}

const OwnOption *ownOption(const QString &name)
{
    // Accepts long and short names; only --help and --version have short ones.
    const auto found = std::ranges::find_if(OwnOptions, [&name](const OwnOption &own) {
        return name == QLatin1StringView(own.name) || (own.shortName && name == QLatin1StringView(own.shortName));
    });
    return found == OwnOptions.end() ? nullptr : &*found;
}

// Qt takes its options with one dash or two.
const ToolkitOption *toolkitOption(QString name)
{
    // Drops one dash from "--name" and compares the result with "-" plus the table's name, so both
    // forms match.
    if (name.startsWith(QStringLiteral("--")))
        name.remove(0, 1);
    const auto options = toolkitOptions();
    const auto found = std::ranges::find_if(
        options, [&name](const ToolkitOption &option) { return name == u'-' + QLatin1StringView(option.name); });
    return found == options.end() ? nullptr : &*found;
}

class Reader
{
public:
    Reader(int argc, char *argv[])
        : m_argc(argc)
        , m_argv(argv)
    { }

    CommandLine read()
    {
        // Stops at the first mistake; the read methods also advance m_at when they take the next
        // word as a value.
        for (m_at = 1; m_at < m_argc && m_line.request != CommandLine::Request::Mistake; ++m_at)
            readWord(QString::fromLocal8Bit(m_argv[m_at]));
        // Runs after the whole line is read and only while saving is still the request, so --help
        // anywhere skips the check.
        if (m_line.request == CommandLine::Request::SaveCard) {
            if (const std::optional<QString> wrongName = whyNotACardFileName(m_line.saveFile))
                mistake(QStringLiteral("tallowin: ") + *wrongName);
        }
        return m_line;
    }

private:
    void readWord(const QString &word)
    {
        // An unknown option is reported by its part before any "=", while a plain argument is
        // reported in full.
        const auto [name, value] = nameAndValue(word);
        if (const OwnOption *own = ownOption(name))
            return readOwn(*own, value);
        if (const ToolkitOption *toolkit = toolkitOption(name))
            return readToolkit(*toolkit, value.has_value());
        // A lone "-" is not an option and is reported as an unexpected argument.
        if (word.startsWith(u'-') && word.size() > 1)
            return mistake(seeHelp(forms::translate("CommandLine", "unknown option '%1'").arg(forms::printable(name))));
        mistake(seeHelp(forms::translate("CommandLine", "unexpected argument '%1'").arg(forms::printable(word))));
    }

    void readOwn(const OwnOption &own, std::optional<QString> value)
    {
        // Takes the next word only when no value was attached and a word remains, whatever that
        // word is: "--to --from" takes "--from" as the name.
        if (own.value && !value && m_at + 1 < m_argc)
            value = QString::fromLocal8Bit(m_argv[++m_at]);
        // A name in another encoding would be read as some other name, and a
        // card saved under it could replace an unrelated file.
        if (own.option == Option::Save && QString::fromLocal8Bit(m_argv[m_at]).toLocal8Bit() != m_argv[m_at])
            return mistake(forms::translate("CommandLine",
                                            "tallowin: the file name given to --save is not text in "
                                            "this system's encoding; give it a name that is"));
        // Reached only when nothing followed, as with "--to" as the last word.
        if (own.value && !value)
            return mistake(seeHelp(inWindowLanguage(own.noValue)));
        // A switch refuses an attached value, so "--help=x" is a mistake.
        if (!own.value && value)
            return mistake(
                seeHelp(forms::translate("CommandLine", "%1 takes no value").arg(QLatin1StringView(own.name))));
        // Switches get an empty string, which take() ignores for them.
        take(own.option, value.value_or(QString()));
    }

    void take(Option option, const QString &value)
    {
        switch (option) {
        case Option::To:
            m_line.texts.recipient = value;
            break;
        case Option::From:
            m_line.texts.sender = value;
            break;
        case Option::Message:
            m_line.texts.message = value;
            break;
        case Option::Language:
            m_line.cardLanguage = languageOfCode(value);
            // The pseudo language is found by its code but refused here, so only listed languages
            // can be asked for.
            if (!m_line.cardLanguage || m_line.cardLanguage == &pseudoLanguage())
                return mistake(seeHelp(forms::translate("CommandLine", "there is no language '%1'; the codes are: %2")
                                           .arg(forms::printable(value), languageCodes())));
            break;
        case Option::Save:
            // Catches an empty name given as "--save="; a missing one was already caught in
            // readOwn.
            if (value.isEmpty())
                return mistake(seeHelp(forms::translate("CommandLine", "--save needs a file name")));
            m_line.saveFile = value;
            settle(CommandLine::Request::SaveCard);
            break;
        case Option::Help:
            settle(CommandLine::Request::Help);
            break;
        case Option::Version:
            settle(CommandLine::Request::Version);
            break;
        }
    }

    // Relies on the enum's order, OpenWindow through Mistake, so the highest request seen is kept:
    // --save after --help leaves Help.
    void settle(CommandLine::Request request) { m_line.request = std::max(m_line.request, request); }

    void readToolkit(const ToolkitOption &option, bool valueAttached)
    {
        // Uses the raw bytes rather than the decoded word, so the toolkit gets exactly what was
        // typed.
        const QByteArray word = m_argv[m_at];
        CommandLine::ToolkitArgument argument{{word}, option.choosesDisplay};
        if (valueAttached) {
            // An attached value is split at the first "=", so "--name=v" reaches the toolkit as
            // the two words "--name" and "v".
            const qsizetype equals = word.indexOf('=');
            argument.words = {word.left(equals), word.mid(equals + 1)};
        } else if (option.value) {
            // The next word is taken even if it starts with a dash; only running out of words is a
            // mistake.
            if (m_at + 1 >= m_argc)
                return mistake(
                    seeHelp(forms::translate("CommandLine", "-%1 needs a value").arg(QLatin1StringView(option.name))));
            argument.words.push_back(m_argv[++m_at]);
        }
        m_line.toolkitArguments.push_back(std::move(argument));
    }

    void mistake(const QString &line)
    {
        // The first mistake is the one kept: the loop in read() stops after it, and the file name
        // check runs only when the request is SaveCard.
        m_line.request = CommandLine::Request::Mistake;
        m_line.mistake = line;
    }

    int m_argc;
    char **m_argv;
    // Index of the word being read, shared with the read methods so they can step over a value
    // word.
    int m_at = 1;
    CommandLine m_line;
};

QString optionLine(const QString &names, const QString &help)
{
    // Pads the names to 27 columns after a two-space indent, so each help text starts at column
    // 29; longer names push it further right.
    QString line = QStringLiteral("  %1").arg(names, -27);
    // Indents each further line of a multi-line help text by the same 29 spaces, so it lines up
    // under the first.
    return line + QString(help).replace(u'\n', QStringLiteral("\n") + QString(29, u' '));
}

QString ownOptionsHelp()
{
    QStringList lines;
    for (const OwnOption &own : OwnOptions) {
        // Long-only options get four spaces where "-h, " would stand, so all long names line up.
        QString names = own.shortName
            ? QStringLiteral("%1, %2").arg(QLatin1StringView(own.shortName), QLatin1StringView(own.name))
            : QStringLiteral("    %1").arg(QLatin1StringView(own.name));
        if (own.value)
            names += u' ' + QLatin1StringView(own.value);
        lines.append(optionLine(names, inWindowLanguage(own.help)));
    }
    return lines.join(u'\n');
}

QString toolkitOptionsHelp()
{
    QStringList lines;
    for (const ToolkitOption &option : toolkitOptions()) {
        QString names = u'-' + QLatin1StringView(option.name);
        if (option.value)
            names += u' ' + QLatin1StringView(option.value);
        lines.append(optionLine(names, forms::translate("ToolkitOptions", option.help)));
    }
    return lines.join(u'\n');
}

} // namespace

CommandLine readCommandLine(int argc, char *argv[])
{
    return Reader(argc, argv).read();
}

QString versionText()
{
    return QStringLiteral("Tallowin %1").arg(QLatin1StringView(TALLOWIN_VERSION));
}

QString helpText()
{
    // One translatable text with three placeholders, filled after translation, so translators must
    // keep %1 to %3.
    return forms::translate("CommandLine",
                            "Usage: tallowin [options]\n"
                            "Makes a birthday card: type the names and a message, view the card, send it.\n"
                            "\n"
                            "Options:\n"
                            "%1\n"
                            "\n"
                            "Languages of the card: %2\n"
                            "\n"
                            "Without --save, the names and the message fill the boxes of the window's\n"
                            "first page. A text left out keeps what its box holds when the window opens.\n"
                            "\n"
                            "The toolkit's options, with one dash or two:\n"
                            "%3\n"
                            "\n"
                            "The toolkit's own messages are hidden; QT_LOGGING_RULES='*=true' shows them.\n"
                            "\n"
                            "Exit status: 0 when all went well, 1 when the card could not be saved or no\n"
                            "window could be opened, 2 when the command line is wrong.\n")
        .arg(ownOptionsHelp(), languageCodes(), toolkitOptionsHelp());
}
