// What a mail that carries the card says. No address is filled in: the user
// picks the recipient in their own mail program. The texts are as long as
// the entry page's boxes take, which one argument of a command holds
// however they are encoded.
#pragma once

#include <QString>

struct CardTexts;

struct MailRequest
{
    QString subject;    // "Birthday card for <recipient>", on one line
    QString body;       // the message, then "From <sender>"
    QString attachment; // the animated card's file
};

[[nodiscard]] MailRequest mailAbout(const CardTexts &texts, const QString &attachment);
