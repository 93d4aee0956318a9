/*
 * Holds the program's languages in one constant table with English at the front. The pseudo
 * language is kept outside the table, so it is never listed or offered but is still found by its
 * code.
 */
#include "languages.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace {

// clang-format off
constexpr std::array Languages{
    Language{"en", "English"},
    Language{"de", "Deutsch"},
    Language{"fr", "Français"},
    Language{"es", "Español"},
    Language{"it", "Italiano"},
    Language{"pt_BR", "Português (Brasil)"},
    Language{"nl", "Nederlands"},
    Language{"pl", "Polski"},
    Language{"cs", "Čeština"},
    Language{"ru", "Русский"},
    Language{"uk", "Українська"},
    Language{"el", "Ελληνικά"},
    Language{"tr", "Türkçe"},
    Language{"ar", "العربية"},
    Language{"he", "עברית"},
    Language{"hi", "हिन्दी"},
    Language{"ja", "日本語"},
    Language{"zh_CN", "简体中文"},
    Language{"ko", "한국어"},
    Language{"vi", "Tiếng Việt"},
};
// clang-format on

constexpr Language Pseudo{"en_XA", "[Ƥšéûðö]"};

} // namespace

std::span<const Language> languages()
{
    return Languages;
}

const Language &english()
{
    // English is whatever sits first in the table, and callers compare against this address.
    return Languages.front();
}

const Language &pseudoLanguage()
{
    return Pseudo;
}

const Language *languageOfCode(const QString &code)
{
    // Tried first because the table search below never finds the pseudo code.
    if (code == QLatin1StringView(Pseudo.code))
        return &Pseudo;
    const auto found = std::ranges::find_if(
        Languages, [&code](const Language &language) { return code == QLatin1StringView(language.code); });
    // Matching is exact and case-sensitive, so "de_AT" and "DE" both give nullptr.
    return found == Languages.end() ? nullptr : &*found;
}

QString languageCodes()
{
    QStringList codes;
    for (const Language &language : Languages)
        codes.append(QLatin1StringView(language.code));
    return codes.join(QLatin1StringView(", "));
}
