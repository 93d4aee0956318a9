/*
 * Finds the person's mail program and builds the command that opens a new mail with the card.
 * Under KDE, findMailProgram first reads the client chosen in emaildefaults; otherwise, or when
 * that gives nothing, it asks xdg-mime and looks for the desktop entry it names in the XDG data
 * folders. Either way the Exec line is unescaped and split into words. composeCommand then picks
 * an argument form from the executable's file name, and attachesForCertain says whether that form
 * is one known to carry the attachment.
 */
#include "mailprogram.h"

#include "mailaddress.h"
#include "mailrequest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>

namespace {

enum class Kind {
    Thunderbird,  // -compose "subject=…,body=…,attachment='file://…'"
    ClawsLike,    // --compose mailto:… --attach PATH
    KnownMailto,  // mailto:…&attach=…, read by Evolution, Geary and KMail
    UnknownMailto // the same, to a program that may or may not read it
};

Kind kindOf(const MailProgram &program)
{
    // Only the file name of the first Exec word counts. "/usr/bin/thunderbird-esr" is Thunderbird
    // through its prefix, while the other names must match exactly. A command started through
    // another program, such as "env", is UnknownMailto, and so is an empty exec.
    const QString name = program.exec.isEmpty() ? QString() : QFileInfo(program.exec.first()).fileName();
    if (name.startsWith(QLatin1String("thunderbird")) || name.startsWith(QLatin1String("icedove")))
        return Kind::Thunderbird;
    if (name == QLatin1String("claws-mail") || name == QLatin1String("sylpheed"))
        return Kind::ClawsLike;
    if (name == QLatin1String("evolution") || name == QLatin1String("geary") || name == QLatin1String("kmail"))
        return Kind::KnownMailto;
    return Kind::UnknownMailto;
}

QString absoluteOr(const QByteArray &path, const QString &otherwise)
{
    // A path from the environment counts only when it is absolute; an empty or relative value
    // gives the default.
    return path.startsWith('/') ? QFile::decodeName(path) : otherwise;
}

QStringList dataFolders()
{
    // The user's own folder comes first, so their desktop entry hides a system one of the same id.
    QStringList folders{absoluteOr(qgetenv("XDG_DATA_HOME"), QDir::homePath() + QStringLiteral("/.local/share"))};
    const QString shared = QFile::decodeName(qgetenv("XDG_DATA_DIRS"));
    for (const QString &folder : shared.split(u':', Qt::SkipEmptyParts))
        if (folder.startsWith(u'/'))
            folders.append(folder);
    // The standard folders are used only when the variable is empty or unset, not when every entry
    // in it was relative and dropped.
    if (shared.isEmpty())
        folders << QStringLiteral("/usr/local/share") << QStringLiteral("/usr/share");
    return folders;
}

// A key's value in a group of a desktop entry or a KDE settings file; a
// key's "[$e]" and the like are left aside.
std::optional<QString> valueIn(const QString &path, const QString &group, const QString &key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QTextStream lines(&file);
    bool inGroup = false;
    QString line;
    while (lines.readLineInto(&line)) {
        line = line.trimmed();
        if (line.startsWith(u'[')) {
            // Any other group header ends the group, so only the group's own lines are read, and
            // the first matching key wins. A missing file or key gives nothing.
            inGroup = line == u'[' + group + u']';
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inGroup || equals < 0)
            continue;
        QString name = line.left(equals).trimmed();
        // Strips a trailing suffix such as "[$e]", so "Exec[$e]" matches "Exec". A localised key
        // such as "Name[de]" keeps its suffix and does not match.
        name.remove(QRegularExpression(QStringLiteral("\\[\\$\\w+\\]$")));
        if (name == key)
            return line.mid(equals + 1).trimmed();
    }
    return std::nullopt;
}

// A desktop entry's value unescaped as the entry format says: \s, \n, \t,
// \r and \\ stand for a space, a line break, a tab, a return and a backslash.
QString unescaped(const QString &value)
{
    static constexpr QStringView Escapes = u"sntr\\";
    static constexpr QStringView Meanings = u" \n\t\r\\";
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // Looks one character ahead: `a\sb` gives "a b", while a backslash before any other
        // character, or at the end, is copied as it is.
        const qsizetype escape = value.at(i) == u'\\' && i + 1 < value.size() ? Escapes.indexOf(value.at(i + 1)) : -1;
        if (escape < 0) {
            text += value.at(i); // others are left for the Exec key's own quoting rules
            continue;
        }
        text += Meanings.at(escape);
        ++i;
    }
    return text;
}

std::optional<MailProgram> programOfDesktopEntry(const QString &desktopId)
{
    // An id with a slash is refused, so it stays a plain file name inside each applications
    // folder.
    if (desktopId.isEmpty() || desktopId.contains(u'/'))
        return std::nullopt;
    for (const QString &folder : dataFolders()) {
        const QString entry = folder + QStringLiteral("/applications/") + desktopId;
        // The first folder whose entry has an Exec key decides. An Exec that splits into no words
        // ends the search with nothing rather than trying later folders.
        if (const std::optional<QString> exec =
                valueIn(entry, QStringLiteral("Desktop Entry"), QStringLiteral("Exec"))) {
            const QStringList words = execWords(unescaped(*exec));
            if (words.isEmpty())
                return std::nullopt;
            return MailProgram{desktopId, words};
        }
    }
    return std::nullopt;
}

bool inKde()
{
    // The variable is a colon-separated list, so "KDE" must match one entry whole: "X:KDE" passes,
    // "KDEx" does not.
    return qgetenv("XDG_CURRENT_DESKTOP").split(':').contains("KDE");
}

// The mail program chosen in KDE's settings: a desktop entry, or a command.
std::optional<MailProgram> kdeChoice()
{
    const QString settings = absoluteOr(qgetenv("XDG_CONFIG_HOME"), QDir::homePath() + QStringLiteral("/.config"))
        + QStringLiteral("/emaildefaults");
    // The profile named under [Defaults], or "Default" when there is none, picks the group
    // [PROFILE_<name>].
    const QString profile =
        valueIn(settings, QStringLiteral("Defaults"), QStringLiteral("Profile")).value_or(QStringLiteral("Default"));
    const QString client =
        valueIn(settings, QStringLiteral("PROFILE_") + profile, QStringLiteral("EmailClient")).value_or(QString());
    if (client.endsWith(QLatin1String(".desktop")))
        return programOfDesktopEntry(client);
    // A command is split as it stands, without the desktop-entry unescaping. A missing file or an
    // empty EmailClient gives no words, and so nothing, which leaves xdg-mime to answer.
    const QStringList words = execWords(client);
    if (words.isEmpty())
        return std::nullopt;
    return MailProgram{QString(), words};
}

// The command with its field codes filled in: %u and %U take `address`.
QStringList filledIn(const QStringList &exec, const QString &address)
{
    QStringList command;
    bool placed = false;
    for (const QString &word : exec) {
        if (word == QLatin1String("%u") || word == QLatin1String("%U")) {
            command.append(address);
            placed = true;
        } else if (!(word.size() == 2 && word.startsWith(u'%'))) {
            command.append(QString(word).replace(QStringLiteral("%%"), QStringLiteral("%")));
        }
    }
    // With no %u or %U the address goes last, so an Exec of "evolution" becomes "evolution
    // mailto:…".
    if (!placed)
        command.append(address);
    return command;
}

} // namespace

// Splits on unquoted spaces and tabs. Inside double quotes a backslash escapes only ", `, $ and \,
// and any other backslash is kept. A quote starts a word even when it is empty, so "" gives one
// empty word, and `a"b c"d` gives the one word "ab cd".
QStringList execWords(const QString &exec)
{
    QStringList words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (quoted) {
            if (c == u'\\' && i + 1 < exec.size() && QStringView(u"\"`$\\").contains(exec.at(i + 1)))
                word += exec.at(++i);
            else if (c == u'"')
                quoted = false;
            else
                word += c;
        } else if (c == u' ' || c == u'\t') {
            if (inWord)
                words.append(std::exchange(word, QString()));
            inWord = false;
        } else {
            inWord = true;
            if (c == u'"')
                quoted = true;
            else
                word += c;
        }
    }
    if (inWord && !quoted)
        words.append(word);
    // An unclosed quote gives no words at all, which the callers here take as no program.
    return quoted ? QStringList() : words;
}

void findMailProgram(QObject *context, const std::function<void(std::optional<MailProgram>)> &found)
{
    if (inKde()) {
        // A KDE choice that yields nothing falls through to xdg-mime.
        if (std::optional<MailProgram> chosen = kdeChoice()) {
            found(chosen);
            return;
        }
    }
    auto *xdgMime = new QProcess(context);
    xdgMime->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(xdgMime, &QProcess::errorOccurred, context, [xdgMime, found](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return; // finished() follows
        xdgMime->deleteLater();
        found(std::nullopt);
    });
    QObject::connect(xdgMime, &QProcess::finished, context, [xdgMime, found](int status, QProcess::ExitStatus how) {
        xdgMime->deleteLater();
        // Only the first line of the output, trimmed, is taken as the desktop id. An empty answer
        // or a failing exit makes the answer nothing.
        const QString desktopId = QString::fromUtf8(xdgMime->readAllStandardOutput()).section(u'\n', 0, 0).trimmed();
        found(how == QProcess::NormalExit && status == 0 ? programOfDesktopEntry(desktopId) : std::nullopt);
    });
    xdgMime->start(QStringLiteral("xdg-mime"),
                   {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/mailto")});
}

QStringList composeCommand(const MailProgram &program, const MailRequest &mail)
{
    // Thunderbird and Claws-like programs keep only the first Exec word, so any other options in
    // the entry are left out. This needs an exec with a first word, which every program built here
    // has. fromLatin1 keeps the bytes as they are, since percent-encoding leaves only ASCII.
    switch (kindOf(program)) {
    case Kind::Thunderbird:
        return {program.exec.first(), QStringLiteral("-compose"), QString::fromLatin1(thunderbirdComposeFields(mail))};
    case Kind::ClawsLike:
        return {program.exec.first(), QStringLiteral("--compose"), QString::fromLatin1(mailtoWithoutCard(mail)),
                QStringLiteral("--attach"), mail.attachment};
    case Kind::KnownMailto:
    case Kind::UnknownMailto:
        break;
    }
    // Both mailto kinds fill the whole Exec, field codes and all, with an address that carries
    // attach=.
    return filledIn(program.exec, QString::fromLatin1(mailtoWithCard(mail)));
}

bool attachesForCertain(const MailProgram &program)
{
    // True for every kind recognised by name, so CardMailer warns that the card may be missing
    // only for programs it does not recognise.
    return kindOf(program) != Kind::UnknownMailto;
}
