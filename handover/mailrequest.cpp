/*
 * Fills a MailRequest: the subject comes from the recipient put on one line, and the body is the
 * message, a blank line, then the signature. Absent texts count as empty.
 */
#include "mailrequest.h"

#include "cardtexts.h"
#include "cardwords.h"

MailRequest mailAbout(const CardTexts &texts, const QString &attachment)
{
    const QString recipient = onOneLine(texts.recipient.value_or(QString()));
    const QString body =
        texts.message.value_or(QString()) + QStringLiteral("\n\n") + signature(texts.sender.value_or(QString()));
    return {cardName(recipient), body, attachment};
}
