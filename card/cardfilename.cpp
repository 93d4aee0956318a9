#include "cardfilename.h"

#include "cardtexts.h"
#include "cardwords.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

constexpr qsizetype longestFileName = 255; // bytes, on Linux file systems

// A slash would start a folder; controls, line breaks and marks that turn
// the text around have no place in a name a person reads in a file dialog.
QString safeForFileName(const QString &text)
{
    QString safe = text;
    safe.replace(u'/', u'-');
    return onOneLine(safe);
}

// In the card's language: the name travels with the card.
QString nameFor(const QString &recipient)
{
    return cardName(recipient) + QStringLiteral(".gif");
}

// Cuts between characters as a reader sees them, never inside an emoji.
QString shortenedToFit(const QString &recipient)
{
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, recipient);
    // Every character takes at least a byte, so no more than this many fit.
    boundaries.setPosition(std::min(recipient.size(), longestFileName));
    qsizetype end = boundaries.isAtBoundary() ? boundaries.position() : boundaries.toPreviousBoundary();
    while (end > 0 && nameFor(recipient.left(end) + u'\u2026').toUtf8().size() > longestFileName) {
        boundaries.setPosition(end);
        end = boundaries.toPreviousBoundary();
    }
    return end > 0 ? recipient.left(end) + u'\u2026' : QString();
}

} // namespace

QString proposedCardFileName(const QString &recipient)
{
    const QString safe = safeForFileName(recipient);
    if (nameFor(safe).toUtf8().size() <= longestFileName)
        return nameFor(safe);
    return nameFor(shortenedToFit(safe));
}
