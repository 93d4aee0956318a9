// The languages the window and the card speak.
#pragma once

#include <QString>

#include <span>

struct Language
{
    const char *code;    // as a locale names it: "de", "pt_BR"
    const char *ownName; // as its readers name it: "Deutsch"
};

// English first, as the window describes it; then the translations.
[[nodiscard]] std::span<const Language> languages();
[[nodiscard]] const Language &english();
[[nodiscard]] const Language *languageOfCode(const QString &code);
// "en, de, fr, …", as the command line names them.
[[nodiscard]] QString languageCodes();

// The stand-in language that shows what would not fit or is left
// untranslated: every text longer by half and marked. Asked for like any
// other, by its code; never offered.
[[nodiscard]] const Language &pseudoLanguage();
