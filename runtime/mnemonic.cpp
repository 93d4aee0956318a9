/*
 * Turns a caption with ampersand marks into the text to draw and the positions to underline;
 * underlineFormats then makes one-letter underline ranges from those positions, cut to a visible
 * length.
 */
#include "mnemonic.h"

namespace forms {

Mnemonic parseMnemonic(const QString &caption)
{
    Mnemonic result;
    result.text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != u'&') {
            result.text += caption[i];
            continue;
        }
        if (++i == caption.size())
            break; // a lone trailing '&' marks nothing
        if (caption[i] != u'&')
            result.underlined.append(result.text.size());
        result.text += caption[i];
    }
    return result;
}

QList<QTextLayout::FormatRange> Mnemonic::underlineFormats(qsizetype length) const
{
    QList<QTextLayout::FormatRange> formats;
    for (qsizetype position : underlined) {
        // Positions are appended in rising order, so the first one past the length ends the
        // search.
        if (position >= length)
            break;
        QTextLayout::FormatRange range;
        range.start = int(position);
        range.length = 1;
        range.format.setFontUnderline(true);
        formats.append(range);
    }
    return formats;
}

} // namespace forms
