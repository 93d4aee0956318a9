/*
 * Saves a card to a file in three stages: check the name, find where to write, then write the
 * whole file. Every failure comes back as one translated line naming the file. saveCard encodes
 * the page only once all checks pass. saveCardBytes writes bytes encoded earlier.
 */
#include "cardfile.h"

#include "cardencoding.h"
#include "cardformat.h"
#include "printable.h"
#include "savetarget.h"
#include "translate.h"
#include "wholefile.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

static QString cannotSave(const QString &fileName, const QString &reason)
{
    // The name is shown with the platform's separators, passed through printable.
    return forms::translate("CardFile", "cannot save %1: %2")
        .arg(forms::printable(QDir::toNativeSeparators(fileName)), reason);
}

std::optional<QString> whyNotACardFileName(const QString &fileName)
{
    if (!cardFormatOf(fileName))
        return cannotSave(fileName, forms::translate("CardFile", "a card is saved as %1").arg(cardFormatsInWords()));
    // Example: ".gif" has a known extension but an empty base name, so it is refused.
    if (QFileInfo(fileName).completeBaseName().isEmpty())
        return cannotSave(fileName, forms::translate("CardFile", "the file needs a name before its extension"));
    return std::nullopt;
}

// Every reason not to write is found before the card is encoded.
static std::optional<QString> save(const QString &fileName, const std::function<QByteArray()> &encoded)
{
    if (std::optional<QString> mistake = whyNotACardFileName(fileName))
        return mistake;
    const std::variant<SaveTarget, QString> target = findSaveTarget(fileName);
    if (const QString *reason = std::get_if<QString>(&target))
        return cannotSave(fileName, *reason);
    // encoded() is called only here, after the name and the target have been checked, so no card
    // is encoded for a file that cannot be written.
    if (const std::optional<QString> reason = writeWhole(std::get<SaveTarget>(target), encoded()))
        return cannotSave(fileName, *reason);
    return std::nullopt;
}

std::optional<QString> saveCard(CardPage &card, const QString &fileName)
{
    // The format is looked up again; save() has already refused names without one before it calls
    // this.
    return save(fileName, [&] { return encodeCard(card, *cardFormatOf(fileName)); });
}

std::optional<QString> saveCardBytes(const QString &fileName, const QByteArray &bytes)
{
    return save(fileName, [&bytes] { return bytes; });
}
