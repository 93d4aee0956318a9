#include "cardfilename.h"

#include "cardtexts.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

constexpr qsizetype longestFileName = 255; // bytes, on Linux file systems

// Marks that turn the direction of the text around could make a name read
// otherwise than it is: "card for \u202Efig.exe" shows as "card for exe.gif".
bool turnsTextAround(QChar c)
{
    const char16_t code = c.unicode();
    return code == 0x200E || code == 0x200F || code == 0x061C || (code >= 0x202A && code <= 0x202E)
        || (code >= 0x2066 && code <= 0x2069);
}

// A slash would start a folder; controls and line breaks have no place in a
// name a person reads in a file dialog.
QString safeForFileName(const QString &text)
{
    QString safe = text;
    safe.replace(u'/', u'-');
    safe.removeIf(turnsTextAround);
    return onOneLine(safe);
}

QString nameFor(const QString &recipient)
{
    return recipient.isEmpty() ? QStringLiteral("Birthday card.gif")
                               : QStringLiteral("Birthday card for %1.gif").arg(recipient);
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
