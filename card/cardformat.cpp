#include "cardformat.h"

#include <QFileInfo>
#include <QStringList>

#include <array>

namespace {

struct FormatRow
{
    CardFormat format;
    const char *extension;
    const char *kind; // for filters
    const char *what; // for messages
};

constexpr std::array Formats{
    FormatRow{CardFormat::AnimatedGif, "gif", "Animated GIF image", "animated"},
    FormatRow{CardFormat::Png, "png", "PNG image", "still"},
    FormatRow{CardFormat::Pdf, "pdf", "PDF document", "one page"},
};

} // namespace

std::optional<CardFormat> cardFormatOf(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    for (const FormatRow &row : Formats) {
        if (suffix.compare(QLatin1StringView(row.extension), Qt::CaseInsensitive) == 0)
            return row.format;
    }
    return std::nullopt;
}

QString cardFormatsInWords()
{
    QStringList formats;
    for (const FormatRow &row : Formats)
        formats.append(QStringLiteral(".%1 (%2)").arg(QLatin1StringView(row.extension), QLatin1StringView(row.what)));
    return QStringLiteral("%1 or %2")
        .arg(formats.mid(0, formats.size() - 1).join(QStringLiteral(", ")), formats.last());
}

QString cardFormatFilters()
{
    QStringList filters;
    for (const FormatRow &row : Formats)
        filters.append(QStringLiteral("%1 (*.%2)").arg(QLatin1StringView(row.kind), QLatin1StringView(row.extension)));
    return filters.join(QStringLiteral(";;"));
}

QString extensionOfFilter(const QString &filter)
{
    for (const FormatRow &row : Formats) {
        if (filter.contains(QStringLiteral("*.") + QLatin1StringView(row.extension)))
            return QStringLiteral(".") + QLatin1StringView(row.extension);
    }
    return {};
}
