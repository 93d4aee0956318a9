// The language of the window and of what the program prints: the desktop's,
// chosen as the program starts.
#pragma once

struct Language;

// From now on the command line's help and messages speak the language.
void chooseWindowLanguage(const Language &language);
[[nodiscard]] const Language &windowLanguage();

// Once the application runs: its window, menus and the toolkit's dialogs
// speak it too, and a language read from the right lays the window's texts
// out from the right.
void installWindowLanguage();
