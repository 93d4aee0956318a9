/*
 * Maps card file formats to extensions and translatable kind names from one table. From that table
 * it derives the format of a file name, the file dialog filters and the extension a chosen filter
 * stands for. The table's order sets the order of the filters.
 */
#include "cardformat.h"

#include "translate.h"

#include <QFileInfo>
#include <QStringList>

#include <array>

namespace {

struct FormatRow
{
    CardFormat format;
    const char *extension;
    // QT_TRANSLATE_NOOP only marks the text for translation; it is translated where it is used.
    const char *kind; // for filters, translatable
};

constexpr std::array Formats{
    FormatRow{CardFormat::AnimatedGif, "gif", QT_TRANSLATE_NOOP("CardFormat", "Animated GIF image")},
    FormatRow{CardFormat::Png, "png", QT_TRANSLATE_NOOP("CardFormat", "PNG image")},
    FormatRow{CardFormat::Pdf, "pdf", QT_TRANSLATE_NOOP("CardFormat", "PDF document")},
};

} // namespace

std::optional<CardFormat> cardFormatOf(const QString &fileName)
{
    // The suffix follows the last dot: "card.tar.GIF" gives "GIF", which matches gif regardless of
    // case.
    const QString suffix = QFileInfo(fileName).suffix();
    for (const FormatRow &row : Formats) {
        if (suffix.compare(QLatin1StringView(row.extension), Qt::CaseInsensitive) == 0)
            return row.format;
    }
    return std::nullopt;
}

QString cardFormatsInWords()
{
    return forms::translate("CardFormat", ".gif (animated), .png (still) or .pdf (one page)");
}

QString cardFormatFilters()
{
    QStringList filters;
    for (const FormatRow &row : Formats)
        filters.append(QStringLiteral("%1 (*.%2)")
                           .arg(forms::translate("CardFormat", row.kind), QLatin1StringView(row.extension)));
    // In English this gives "Animated GIF image (*.gif);;PNG image (*.png);;PDF document (*.pdf)".
    return filters.join(QStringLiteral(";;"));
}

QString extensionOfFilter(const QString &filter)
{
    for (const FormatRow &row : Formats) {
        // The first row whose "*.ext" appears in the filter wins; an unknown filter gives an empty
        // string.
        if (filter.contains(QStringLiteral("*.") + QLatin1StringView(row.extension)))
            return QStringLiteral(".") + QLatin1StringView(row.extension);
    }
    return {};
}
