// Names from outside (file names, display names, words of a command line)
// as a message shows them.
#pragma once

#include <QString>

namespace forms {

// The text on one line: line breaks, carriage returns, escape sequences, the
// other control characters and the invisible marks below appear as escapes
// (\n, \r, \t, \x1b, \u2028, \u202e) that can neither break the message,
// reach the terminal nor turn the line around.
[[nodiscard]] QString printable(const QString &text);

// Marks that show nothing themselves but turn the direction of the text
// around or hide a break in it: "card for \u202Efig.exe" reads as "card for
// exe.gif", and "Ann\u200B" looks like "Ann". The joiners that scripts and
// emoji need to be drawn right are not among them.
[[nodiscard]] bool isInvisibleMark(char32_t c);

} // namespace forms
