// The words the card itself says around what was typed: the greeting, the
// signature, the wish, and the card's name in files and mail. They are in
// the card's language, which may differ from the window's: the card is for
// someone else to read.
#pragma once

#include <QString>

class QTranslator;

// The card's language from now on; none: English, as the window describes it.
// The translator must outlive its use here.
void setCardTranslator(const QTranslator *translator);

[[nodiscard]] QString greeting(const QString &recipient);
[[nodiscard]] QString signature(const QString &sender);
[[nodiscard]] QString birthdayWish();
// "Birthday card for Anna", or "Birthday card" without a name: the card's
// name in a mail's subject, a file's name and a document's title.
[[nodiscard]] QString cardName(const QString &recipient);
[[nodiscard]] bool cardReadsRightToLeft();
