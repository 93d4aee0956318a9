#pragma once

#include <QList>
#include <QString>
#include <QTextLayout>

namespace forms {

// A caption with its access-key marks taken out: "&x" underlines x, "&&"
// stands for one ampersand.
struct Mnemonic
{
    QString text;
    QList<qsizetype> underlined; // positions in text

    // Underlines that fall within the first length characters.
    [[nodiscard]] QList<QTextLayout::FormatRange> underlineFormats(qsizetype length) const;
};

[[nodiscard]] Mnemonic parseMnemonic(const QString &caption);

} // namespace forms
