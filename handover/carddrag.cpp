#include "carddrag.h"

#include "attachmentfolder.h"
#include "busycursor.h"
#include "cardencoding.h"
#include "cardpage.h"
#include "cardtexts.h"
#include "frm_birthday.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

namespace {

// The picture under the pointer while the card is dragged.
constexpr int dragPictureWidth = 240;

} // namespace

CardDrag::CardDrag(frm_Birthday &window, std::function<bool()> cardShowing)
    : QObject(&window)
    , m_window(window)
    , m_cardShowing(std::move(cardShowing))
{
    // The card's labels and pictures leave presses and moves to the window;
    // its button keeps them.
    m_window.installEventFilter(this);
}

bool CardDrag::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_window)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::LeftButton && m_cardShowing())
            m_pressedAt = press->globalPosition();
        return false;
    }
    case QEvent::MouseMove: {
        const auto *move = static_cast<QMouseEvent *>(event);
        if (!m_pressedAt || !(move->buttons() & Qt::LeftButton)
            || (move->globalPosition() - *m_pressedAt).manhattanLength() < QApplication::startDragDistance())
            return false;
        m_pressedAt.reset();
        dragCard();
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_pressedAt.reset();
        return false;
    default:
        return false;
    }
}

void CardDrag::dragCard()
{
    auto *data = new QMimeData;
    QImage shown;
    {
        const BusyCursor busy;
        const CardTexts texts = typedCardTexts(m_window);
        CardPage card(texts);
        shown = card.image();
        const Attachment attachment = writeCardAttachment(card, texts.recipient.value_or(QString()));
        if (!attachment.problem)
            data->setUrls({QUrl::fromLocalFile(attachment.path)});
        data->setData(QStringLiteral("image/png"), cardPng(shown));
    }
    // The toolkit keeps the drag, and deletes it, until the window that takes
    // the card has read it all, which may be after exec() returns.
    auto *drag = new QDrag(&m_window);
    drag->setMimeData(data);
    const QImage picture = shown.scaledToWidth(dragPictureWidth, Qt::SmoothTransformation);
    drag->setPixmap(QPixmap::fromImage(picture));
    drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    drag->exec(Qt::CopyAction);
}
