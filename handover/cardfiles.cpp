/*
 * Makes the card's handover files once for each set of typed texts. files() draws the card page
 * and its frames on the calling thread, then leaves encoding, writing and the PNG to a
 * QtConcurrent thread. While the texts stay equal, every later call hands back the same future.
 */
#include "cardfiles.h"

#include "cardencoding.h"
#include "cardgif.h"
#include "cardpage.h"
#include "frm_birthday.h"

#include <QEvent>
#include <QtConcurrent>
#include <QTimer>

CardFiles::CardFiles(frm_Birthday &window)
    : QObject(&window)
    , m_window(window)
{
    // The card page shows with its button: the files are begun as soon as
    // the page has been drawn.
    if (QWidget *sendNow = m_window.findChild<QWidget *>(QStringLiteral("cmd_SendNow")))
        sendNow->installEventFilter(this);
}

bool CardFiles::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Show)
        QTimer::singleShot(0, this, [this] { (void)files(); });
    return false;
}

QFuture<HandoverFiles> CardFiles::files()
{
    const CardTexts texts = typedCardTexts(m_window);
    // A default-made future is not valid, so the first call always begins the files, even when the
    // texts compare equal to the empty ones held.
    if (m_files.isValid() && texts == m_texts)
        return m_files;
    m_texts = texts;
    CardPage card(texts);
    m_picture = card.image();
    m_files = QtConcurrent::run(
        [frames = drawCardFrames(card), picture = m_picture, recipient = texts.recipient.value_or(QString())] {
            return HandoverFiles{writeCardAttachment(encodeCardFrames(*frames), recipient), cardPng(picture)};
        });
    return m_files;
}
