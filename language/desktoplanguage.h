#pragma once

struct Language;

// The language the desktop asks programs to speak, as gettext reads it:
// the first of LANGUAGE's list that the program has, unless the locale
// (LC_ALL, LC_MESSAGES or LANG, the first one set) is C or POSIX; then the
// locale's own language; English where none of them is one the program has.
[[nodiscard]] const Language &desktopLanguage();
