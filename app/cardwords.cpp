#include "cardwords.h"

#include "birthdayform.h"

#include <QTranslator>

namespace {

const QTranslator *s_translator = nullptr;

// A language puts the name where its cards put it: after "Dear" in English,
// before "さんへ" in Japanese.
constexpr const char *Greeting = QT_TRANSLATE_NOOP("CardWords", "Dear %1");
constexpr const char *Signature = QT_TRANSLATE_NOOP("CardWords", "From %1");
constexpr const char *CardName = QT_TRANSLATE_NOOP("CardWords", "Birthday card");
constexpr const char *CardNameFor = QT_TRANSLATE_NOOP("CardWords", "Birthday card for %1");
//: "RTL" for a language read from the right, "LTR" for one read from the left.
constexpr const char *Direction = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

QString translatedOr(const char *context, const char *source)
{
    const QString translation = s_translator ? s_translator->translate(context, source) : QString();
    return translation.isEmpty() ? QString::fromUtf8(source) : translation;
}

// A pattern that lost the name's place would drop the name: English then.
QString withName(const char *pattern, const QString &name)
{
    QString translated = translatedOr("CardWords", pattern);
    if (!translated.contains(QLatin1StringView("%1")))
        translated = QString::fromUtf8(pattern);
    return translated.arg(name);
}

} // namespace

void setCardTranslator(const QTranslator *translator)
{
    s_translator = translator;
}

QString greeting(const QString &recipient)
{
    return withName(Greeting, recipient);
}

QString signature(const QString &sender)
{
    return withName(Signature, sender);
}

// The wish the window's description gives the card, in the card's language.
QString birthdayWish()
{
    const forms::FormDescription &form = birthdayFormDescription();
    return translatedOr(form.name, forms::describedText(form, "lbl_SpecialMessage"));
}

QString cardName(const QString &recipient)
{
    return recipient.isEmpty() ? translatedOr("CardWords", CardName) : withName(CardNameFor, recipient);
}

// A translation says which way its language reads, as it does for the toolkit.
bool cardReadsRightToLeft()
{
    return translatedOr("QGuiApplication", Direction) == QLatin1StringView("RTL");
}
