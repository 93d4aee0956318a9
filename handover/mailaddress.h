// The ways a new mail with the card is put to a mail program, built so that
// no text typed can end a field or add one: every byte of the subject, the
// text and the card's path but letters, digits and "-._~" is
// percent-encoded, "+" included.
#pragma once

#include <QByteArray>

struct MailRequest;

// mailto:?subject=…&body=…, lines broken as a mailto: address breaks them.
[[nodiscard]] QByteArray mailtoWithoutCard(const MailRequest &mail);

// The same with the card as attach=<path>, the field that the mail programs
// that read one from an address read.
[[nodiscard]] QByteArray mailtoWithCard(const MailRequest &mail);

// subject=…,body=…,attachment='file://…', as Thunderbird's -compose takes it.
[[nodiscard]] QByteArray thunderbirdComposeFields(const MailRequest &mail);
