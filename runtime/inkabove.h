#pragma once

class QFont;
class QString;

namespace forms {

// How far a text's letters reach above the top of a line whose ascent is
// given, in whole pixels; 0 when they stay below it. The marks that Latin
// stacks over capitals (É, Ấ) and those Thai, Indic or Tibetan set over their
// letters rise above many faces' ascent.
int inkAboveLine(const QString &text, const QFont &font, double lineAscent);

} // namespace forms
