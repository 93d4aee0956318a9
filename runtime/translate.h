// The texts the program shows and prints, in the person's language.
#pragma once

#include <QString>

class QTranslator;

namespace forms {

// Once the toolkit runs, the translators installed on the application answer;
// before that (reading the command line, looking for a display), this one
// does. The translator must outlive the program's use of it.
void setEarlyTranslator(const QTranslator *translator);

// The text in the program's language, or as written when it has none.
[[nodiscard]] QString translate(const char *context, const char *sourceText);

} // namespace forms
