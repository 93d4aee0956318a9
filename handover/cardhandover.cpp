#include "cardhandover.h"

#include "carddrag.h"
#include "cardkeeper.h"
#include "cardmailer.h"

#include <QKeySequence>

void attachCardHandover(frm_Birthday &window, CardKeeper &keeper)
{
    auto *mailer = new CardMailer(window, [&keeper] { keeper.saveAs(); });
    keeper.addStep(QStringLiteral("Email Card\u2026"), QKeySequence(Qt::CTRL | Qt::Key_M),
                   [mailer] { mailer->mailCard(); });
    new CardDrag(window, [&keeper] { return keeper.cardShowing(); });
}
