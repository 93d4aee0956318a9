/*
 * Translates through the application once one exists and through the early translator before that,
 * and falls back to the source text.
 */
#include "translate.h"

#include <QCoreApplication>
#include <QTranslator>

namespace forms {

static const QTranslator *s_earlyTranslator = nullptr;

void setEarlyTranslator(const QTranslator *translator)
{
    s_earlyTranslator = translator;
}

QString translate(const char *context, const char *sourceText)
{
    if (QCoreApplication::instance())
        return QCoreApplication::translate(context, sourceText);
    const QString translation = s_earlyTranslator ? s_earlyTranslator->translate(context, sourceText) : QString();
    // An empty answer counts as no translation, so the source text, read as UTF-8, is shown.
    return translation.isEmpty() ? QString::fromUtf8(sourceText) : translation;
}

} // namespace forms
