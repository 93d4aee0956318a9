/*
 * Both ways out share the one CardFiles: a drag and a mail made while the texts stay the same use
 * the same future, so the card is written only once for both.
 */
#include "cardhandover.h"

#include "carddrag.h"
#include "cardfiles.h"
#include "cardkeeper.h"
#include "cardmailer.h"
#include "translate.h"

#include <QKeySequence>

void attachCardHandover(frm_Birthday &window, CardKeeper &keeper)
{
    auto *files = new CardFiles(window);
    auto *mailer = new CardMailer(window, *files, [&keeper] { keeper.saveAs(); });
    keeper.addStep(forms::translate("CardHandover", "Email Card\u2026"), QKeySequence(Qt::CTRL | Qt::Key_M),
                   [mailer] { mailer->mailCard(); });
    new CardDrag(window, *files, [&keeper] { return keeper.cardShowing(); });
}
