#include "carddrag.h"

#include "cardfiles.h"
#include "frm_birthday.h"
#include "translate.h"

#include <QApplication>
#include <QDrag>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

namespace {

// The picture under the pointer while the card is dragged.
constexpr int dragPictureWidth = 240;

const QString UriList = QStringLiteral("text/uri-list");
const QString Png = QStringLiteral("image/png");

// What the drag carries, taken from the card's files when the window that
// takes the card asks: by then they are long made, or nearly.
class CardDragData : public QMimeData
{
public:
    explicit CardDragData(QFuture<HandoverFiles> files)
        : m_files(std::move(files))
    { }

    [[nodiscard]] QStringList formats() const override { return {UriList, Png}; }
    [[nodiscard]] bool hasFormat(const QString &type) const override { return type == UriList || type == Png; }

protected:
    [[nodiscard]] QVariant retrieveData(const QString &type, QMetaType) const override
    {
        const HandoverFiles &files = m_files.result();
        if (type == Png)
            return files.png;
        if (type == UriList && !files.attachment.problem)
            return QByteArray(QUrl::fromLocalFile(files.attachment.path).toEncoded() + "\r\n");
        return {};
    }

private:
    QFuture<HandoverFiles> m_files;
};

} // namespace

CardDrag::CardDrag(frm_Birthday &window, CardFiles &files, std::function<bool()> cardShowing)
    : QObject(&window)
    , m_window(window)
    , m_files(files)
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
    const QFuture<HandoverFiles> files = m_files.files();
    // The toolkit keeps the drag, and deletes it, until the window that takes
    // the card has read it all, which may be after exec() returns.
    auto *drag = new QDrag(&m_window);
    drag->setMimeData(new CardDragData(files));
    const QImage picture = m_files.picture().scaledToWidth(dragPictureWidth, Qt::SmoothTransformation);
    drag->setPixmap(QPixmap::fromImage(picture));
    drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    drag->exec(Qt::CopyAction);
    if (files.isFinished() && files.result().attachment.problem)
        tellPictureOnly(*files.result().attachment.problem);
}

// The drag carried the picture, not the card's file: the person learns why,
// without being stopped.
void CardDrag::tellPictureOnly(const QString &problem)
{
    auto *box = new QMessageBox(QMessageBox::Information, QGuiApplication::applicationDisplayName(),
                                forms::translate("CardDrag", "The card was dragged as a still picture only."),
                                QMessageBox::Close, &m_window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setInformativeText(forms::translate("CardDrag", "The animated card could not be written: %1.").arg(problem));
    box->setModal(false);
    box->show();
}
