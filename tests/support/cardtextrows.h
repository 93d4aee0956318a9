// Names and messages that must keep the card as it shows: ampersands, any
// script, right-to-left text, emoji, nothing at all and very long texts.
#pragma once

#include "cardtexts.h"

#include <QTest>

Q_DECLARE_METATYPE(CardTexts)

inline void addCardTextRows()
{
    QTest::addColumn<CardTexts>("texts");
    const QString longText = QStringLiteral("Happy birthday \U0001F382 ").repeated(100'000 / 18 + 1);
    QTest::newRow("stored texts") << CardTexts{};
    QTest::newRow("ampersands") << CardTexts{QStringLiteral("Ann & Bob"), QStringLiteral("&&Tom&"),
                                             QStringLiteral("Fish & chips & cake")};
    QTest::newRow("scripts and emoji") << CardTexts{
        QStringLiteral("Αλέξανδρος"), QStringLiteral("Дмитрий"),
        QStringLiteral("生日快乐! お誕生日おめでとう \U0001F389\U0001F382")};
    QTest::newRow("right to left") << CardTexts{QStringLiteral("سارة"), QStringLiteral("דוד"),
                                                QStringLiteral("عيد ميلاد سعيد — יום הולדת שמח")};
    QTest::newRow("empty") << CardTexts{QString(), QString(), QString()};
    QTest::newRow("100,000 characters") << CardTexts{longText, longText, longText};
}
