#include "cardfile.h"

#include "cardencoding.h"
#include "cardformat.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

static QString cannotSave(const QString &fileName, const QString &reason)
{
    return QStringLiteral("cannot save %1: %2").arg(QDir::toNativeSeparators(fileName), reason);
}

QString unknownFormatReason(const QString &fileName)
{
    return cannotSave(fileName, QStringLiteral("a card is saved as %1").arg(cardFormatsInWords()));
}

// The reasons a person can act on, found before anything is written.
static std::optional<QString> whyNotWritable(const QString &fileName)
{
    const QFileInfo target(fileName);
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists())
        return QStringLiteral("the folder %1 does not exist").arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isDir())
        return QStringLiteral("%1 is not a folder").arg(QDir::toNativeSeparators(folder.filePath()));
    if (target.isDir())
        return QStringLiteral("a folder of that name is in the way");
    return std::nullopt;
}

static QString lowerFirst(QString text)
{
    if (!text.isEmpty())
        text[0] = text.at(0).toLower();
    return text;
}

static std::optional<QString> writeWhole(const QString &fileName, const QByteArray &bytes)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        const QFileInfo target(fileName);
        if (target.exists() && !target.isWritable())
            return QStringLiteral("the file is read-only");
        return QStringLiteral("the folder %1 cannot be written to")
            .arg(QDir::toNativeSeparators(target.absolutePath()));
    }
    if (file.write(bytes) != bytes.size() || !file.commit())
        return lowerFirst(file.errorString());
    return std::nullopt;
}

std::optional<QString> saveCard(CardPage &card, const QString &fileName)
{
    const std::optional<CardFormat> format = cardFormatOf(fileName);
    if (!format)
        return unknownFormatReason(fileName);
    if (const std::optional<QString> reason = whyNotWritable(fileName))
        return cannotSave(fileName, *reason);
    if (const std::optional<QString> reason = writeWhole(fileName, encodeCard(card, *format)))
        return cannotSave(fileName, *reason);
    return std::nullopt;
}
