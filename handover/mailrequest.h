// What a mail that carries the card says. No address is filled in: the user
// picks the recipient in their own mail program.
#pragma once

#include <QString>

struct CardTexts;

struct MailRequest
{
    QString subject;    // "Birthday card for <recipient>", on one line, at most 1,000 characters
    QString body;       // the message, then "From <sender>", at most 10,000 characters
    QString attachment; // the animated card's file
};

[[nodiscard]] MailRequest mailAbout(const CardTexts &texts, const QString &attachment);
