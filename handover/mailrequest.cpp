#include "mailrequest.h"

#include "cardtexts.h"

MailRequest mailAbout(const CardTexts &texts, const QString &attachment)
{
    const QString recipient = onOneLine(texts.recipient.value_or(QString()));
    const QString subject =
        recipient.isEmpty() ? QStringLiteral("Birthday card") : QStringLiteral("Birthday card for %1").arg(recipient);
    const QString body =
        texts.message.value_or(QString()) + QStringLiteral("\n\nFrom ") + texts.sender.value_or(QString());
    return {subject, body, attachment};
}
