/*
 * Builds one checkable action per known language in a group owned by the keeper, and hands the
 * group to the keeper's entry page.
 */
#include "cardlanguagemenu.h"

#include "cardkeeper.h"
#include "cardlanguage.h"
#include "languages.h"

#include <QAction>
#include <QActionGroup>

void offerCardLanguages(CardKeeper &keeper)
{
    auto *choices = new QActionGroup(&keeper);
    for (const Language &language : languages()) {
        QAction *choice = choices->addAction(QString::fromUtf8(language.ownName));
        choice->setCheckable(true);
        // Compared by address: every language is an entry of one static table, so the same
        // language is always the same object.
        choice->setChecked(&language == &cardLanguage());
        QObject::connect(choice, &QAction::triggered, choices, [&language] { setCardLanguage(language); });
    }
    keeper.addEntryPageChoices(choices);
}
