// Which face each run of a script in a caption comes from.
#pragma once

#include <QList>
#include <QTextLayout>

class QFont;
class QString;

namespace forms {

// Each run of one script (its spaces and marks included) in the first of the
// font's faces, the stand-in and then its fallbacks, that has every letter
// of the run, so that no word mixes faces. A run that the stand-in covers
// keeps it; one that no listed face covers is left to the system's fallback.
[[nodiscard]] QList<QTextLayout::FormatRange> scriptFaceFormats(const QString &text, const QFont &font);

} // namespace forms
