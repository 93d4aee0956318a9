/*
 * Rewrites text so that control characters, line and paragraph separators and the invisible marks
 * show as backslash escapes, while every other character passes through unchanged.
 */
#include "printable.h"

#include <QList>

namespace forms {

static QString escaped(char32_t c)
{
    switch (c) {
    case U'\n':
        return QStringLiteral("\\n");
    case U'\r':
        return QStringLiteral("\\r");
    case U'\t':
        return QStringLiteral("\\t");
    }
    if (c < 0x100)
        return QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
    return QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
}

static bool breaksTheLine(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Separator_Line
        || category == QChar::Separator_Paragraph;
}

bool isInvisibleMark(char32_t c)
{
    return c == 0x061C || c == 0x180E || c == 0x200B || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E)
        || (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF;
}

QString printable(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    // Works on whole code points, so a surrogate pair passes through together instead of half by
    // half.
    for (const char32_t c : text.toUcs4()) {
        if (breaksTheLine(c) || isInvisibleMark(c))
            shown += escaped(c);
        else
            shown += QString::fromUcs4(&c, 1);
    }
    return shown;
}

} // namespace forms
