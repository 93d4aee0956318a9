/*
 * Builds a card's file name from a recipient's name, keeping only the characters that keptInName
 * allows.
 */
#include "attachmentname.h"

#include "cardfilename.h"

#include <QList>

namespace {

bool keptInName(char32_t c)
{
    return QChar::isLetterOrNumber(c) || QChar::isMark(c) || c == U'-' || c == U'_' || c == U'.' || c == U'('
        || c == U')';
}

} // namespace

QString attachmentFileName(const QString &recipient)
{
    QString kept;
    kept.reserve(recipient.size());
    for (const char32_t c : recipient.toUcs4()) {
        if (keptInName(c))
            kept += QString::fromUcs4(&c, 1);
        else
            kept += u' ';
    }
    // Each dropped character became a space, and simplified() trims and merges them, so "Ann & Bo"
    // gives "Ann Bo".
    return proposedCardFileName(kept.simplified());
}
