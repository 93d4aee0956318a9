#pragma once

#include <QString>

// The name a handed-over card is written under: "Birthday card for
// <recipient>.gif" with the recipient's letters, digits and marks of any
// script, spaces and "-_.()", and nothing else. Mail programs and the tools
// that start them put the card's path into addresses and command lines
// without quoting it, where "&", "#", "%", ",", quotes, backslashes and
// controls would end a field, add one or cut the path.
[[nodiscard]] QString attachmentFileName(const QString &recipient);
