#include "pseudotranslator.h"

namespace {

// Letters that the languages of Europe use, so that the faces' coverage is
// that of a real translation.
constexpr char16_t Accented[] = u"ábçďéfĝĥíĵķļmñópqŕšţúvŵxýž";
constexpr char16_t AccentedCapitals[] = u"ÁBÇĎÉFĜĤÍĴĶĻMÑÓPQŔŠŢÚVŴXÝŽ";

QChar accented(QChar c)
{
    if (c >= u'a' && c <= u'z')
        return QChar(Accented[c.unicode() - u'a']);
    if (c >= u'A' && c <= u'Z')
        return QChar(AccentedCapitals[c.unicode() - u'A']);
    return c;
}

// A placeholder runs from its "%" to the end of its number.
qsizetype placeholderLength(const QString &text, qsizetype at)
{
    qsizetype end = at + 1;
    if (end < text.size() && text.at(end) == u'L')
        ++end;
    const qsizetype digits = end;
    while (end < text.size() && text.at(end).isDigit())
        ++end;
    return end > digits ? end - at : 0;
}

} // namespace

QString PseudoTranslator::translate(const char *context, const char *sourceText, const char *, int) const
{
    if (qstrcmp(context, "QGuiApplication") == 0 && qstrcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0)
        return QStringLiteral("LTR");
    return stretched(QString::fromUtf8(sourceText));
}

QString PseudoTranslator::stretched(const QString &text)
{
    QString result = QStringLiteral("\u27e6");
    qsizetype letters = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const qsizetype length = text.at(i) == u'%' ? placeholderLength(text, i) : 0) {
            result += text.mid(i, length);
            i += length - 1;
            continue;
        }
        const bool underlines = i > 0 && text.at(i - 1) == u'&';
        result += underlines ? text.at(i) : accented(text.at(i));
        ++letters;
    }
    // Half again as long, in short words that may wrap like the text's own.
    for (qsizetype added = 0; added < (letters + 1) / 2; ++added)
        result += added % 5 == 0 ? u' ' : u'~';
    return result + QStringLiteral("\u27e7");
}
