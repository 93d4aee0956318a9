#include "translation.h"

#include "languages.h"
#include "pseudotranslator.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

std::unique_ptr<QTranslator> loaded(const QString &name, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder))
        return nullptr;
    return translator;
}

} // namespace

Translation::Translation(const Language &language, Texts texts)
    : m_language(language)
{
    if (&language == &english())
        return;
    if (&language == &pseudoLanguage()) {
        m_own = std::make_unique<PseudoTranslator>();
        return; // the stand-in stretches the toolkit's texts as well
    }
    const QString code = QString::fromLatin1(language.code);
    m_own = loaded(QStringLiteral("tallowin_") + code, QStringLiteral(":/i18n"));
    if (texts == Texts::OwnAndToolkits)
        m_toolkit = loaded(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

Translation::~Translation() = default;

void Translation::install() const
{
    // The toolkit asks the translator installed last first: the program's
    // own words win over the toolkit's.
    for (QTranslator *translator : {m_toolkit.get(), m_own.get()})
        if (translator)
            QCoreApplication::installTranslator(translator);
}
