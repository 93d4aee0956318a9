/*
 * Keeps one card translation at a time, holding the program's own texts only, and answers English
 * until a language has been set.
 */
#include "cardlanguage.h"

#include "cardwords.h"
#include "languages.h"
#include "translation.h"

#include <memory>

namespace {

std::unique_ptr<Translation> s_translation;

} // namespace

void setCardLanguage(const Language &language)
{
    auto translation = std::make_unique<Translation>(language, Translation::Texts::OwnOnly);
    setCardTranslator(translation->own());
    s_translation = std::move(translation);
}

const Language &cardLanguage()
{
    return s_translation ? s_translation->language() : english();
}
