// Dragging the card out of the window: a press on the card page, anywhere
// but on its button, and a move carry the card in two forms, the animated
// card as a file (written as a mailed card is) and the card as a PNG image.
// A file manager, a mail program or a chat window takes whichever it reads.
// The drag starts at once: the files, made ahead, are taken when the card
// is dropped.
#pragma once

#include <QObject>
#include <QPointF>

#include <functional>
#include <optional>

class CardFiles;
class frm_Birthday;

class CardDrag : public QObject
{
public:
    // Lives as long as the window; drags only while `cardShowing` says so.
    CardDrag(frm_Birthday &window, CardFiles &files, std::function<bool()> cardShowing);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void dragCard();
    void tellPictureOnly(const QString &problem);

    frm_Birthday &m_window;
    CardFiles &m_files;
    std::function<bool()> m_cardShowing;
    std::optional<QPointF> m_pressedAt; // on the screen
};
