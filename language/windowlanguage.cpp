/*
 * Keeps the window's translation in a function-local static that is created with English on first
 * use and replaced whole when a language is chosen.
 */
#include "windowlanguage.h"

#include "languages.h"
#include "translate.h"
#include "translation.h"

#include <QGuiApplication>

namespace {

std::unique_ptr<Translation> &current()
{
    static std::unique_ptr<Translation> translation = std::make_unique<Translation>(english());
    return translation;
}

} // namespace

void chooseWindowLanguage(const Language &language)
{
    current() = std::make_unique<Translation>(language);
    forms::setEarlyTranslator(current()->own());
}

const Language &windowLanguage()
{
    return current()->language();
}

void installWindowLanguage()
{
    current()->install();
    // The toolkit's translation of this key names the layout direction; only "RTL" turns the
    // window right to left.
    if (QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == QLatin1StringView("RTL"))
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
}
