#pragma once

#include <QString>

// The name a saved card is offered under, "Birthday card for <recipient>.gif",
// made safe for any recipient: one file name, no folders, no longer than a
// file system allows.
[[nodiscard]] QString proposedCardFileName(const QString &recipient);
