/*
 * Reads the locale variables as gettext does, then maps a locale name onto one of the program's
 * languages, first exactly and then by its language part alone.
 */
#include "desktoplanguage.h"

#include "languages.h"

#include <QStringList>

namespace {

// "de_AT.UTF-8@euro" names German; "pt_PT" Portuguese, which the Brazilian
// translation serves; "zh_TW" traditional Chinese, which the simplified one
// does not.
const Language *languageOfLocale(QString locale)
{
    // Drops the codeset and the modifier, so "de_AT.UTF-8@euro" becomes "de_AT".
    locale = locale.section(u'.', 0, 0).section(u'@', 0, 0);
    if (const Language *exact = languageOfCode(locale))
        return exact;
    // With no exact match, "pt_PT" becomes "pt", which the loop below matches to "pt_BR".
    const QString language = locale.section(u'_', 0, 0);
    // Only plain "zh" and "zh_SG" reach the simplified table; every other Chinese region returns
    // nullptr without trying the loop.
    if (language == QLatin1StringView("zh"))
        return locale == QLatin1StringView("zh") || locale == QLatin1StringView("zh_SG")
            ? languageOfCode(QStringLiteral("zh_CN"))
            : nullptr;
    for (const Language &known : languages())
        if (QString::fromLatin1(known.code).section(u'_', 0, 0) == language)
            return &known;
    return nullptr;
}

QString localeForMessages()
{
    // The first non-empty variable wins, so LC_ALL overrides LANG; with none set, the locale is C.
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (!qEnvironmentVariableIsEmpty(variable))
            return qEnvironmentVariable(variable);
    return QStringLiteral("C");
}

} // namespace

const Language &desktopLanguage()
{
    const QString locale = localeForMessages();
    if (locale == QLatin1StringView("C") || locale.startsWith(QLatin1StringView("C."))
        || locale == QLatin1StringView("POSIX"))
        return english();
    for (const QString &entry : qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts))
        if (const Language *language = languageOfLocale(entry))
            return *language;
    const Language *language = languageOfLocale(locale);
    return language ? *language : english();
}
