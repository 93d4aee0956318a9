// Names from outside (file names, display names, words of a command line)
// as a message shows them.
#pragma once

#include <QString>

namespace forms {

// The text on one line: line breaks, carriage returns, escape sequences and
// the other control characters appear as escapes (\n, \r, \t, \x1b, \u2028)
// that can neither break the message nor reach the terminal.
[[nodiscard]] QString printable(const QString &text);

} // namespace forms
