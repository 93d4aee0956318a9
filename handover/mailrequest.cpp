#include "mailrequest.h"

#include "cardtexts.h"

namespace {

// The mail is handed on as one argument of a command, where the system
// allows some 128 KiB and each byte of the texts may take three once
// encoded. Longer texts are on the card itself.
constexpr qsizetype longestSubject = 1'000;
constexpr qsizetype longestBody = 10'000;

QString shortened(const QString &text, qsizetype longest)
{
    if (text.size() <= longest)
        return text;
    const qsizetype end = text.at(longest - 1).isHighSurrogate() ? longest - 1 : longest;
    return text.left(end) + u'\u2026';
}

} // namespace

MailRequest mailAbout(const CardTexts &texts, const QString &attachment)
{
    const QString recipient = onOneLine(texts.recipient.value_or(QString()));
    const QString subject =
        recipient.isEmpty() ? QStringLiteral("Birthday card") : QStringLiteral("Birthday card for %1").arg(recipient);
    const QString body =
        texts.message.value_or(QString()) + QStringLiteral("\n\nFrom ") + texts.sender.value_or(QString());
    return {shortened(subject, longestSubject), shortened(body, longestBody), attachment};
}
