#pragma once

#include <QObject>

#include <optional>

class frm_Birthday;
class QAction;
class QMenu;

// Lets the user keep the card the window shows: save it, copy it or print
// it, with the keyboard or from a menu on a right click. The other pages
// take no notice of any of this.
class CardKeeper : public QObject
{
public:
    // Lives as long as the window.
    static void attachTo(frm_Birthday &window);

private:
    explicit CardKeeper(frm_Birthday &window);

    [[nodiscard]] bool cardShowing() const;
    [[nodiscard]] QAction *addAction(const QString &text, const QKeySequence &shortcut, void (CardKeeper::*step)());
    void showMenu(const QPoint &position);

    void saveAs();
    [[nodiscard]] std::optional<QString> saveCardShown(const QString &fileName) const;
    void copy();
    void print();

    frm_Birthday &m_window;
    QMenu *m_menu;
};
