#pragma once

#include <QObject>

#include <functional>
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
    static CardKeeper &attachTo(frm_Birthday &window);

    // One more step the menu offers, with its key, on the card page only.
    void addStep(const QString &text, const QKeySequence &shortcut, const std::function<void()> &step);

    // Whether the window shows the card page.
    [[nodiscard]] bool cardShowing() const;

    void saveAs();

private:
    explicit CardKeeper(frm_Birthday &window);

    void showMenu(const QPoint &position);

    [[nodiscard]] std::optional<QString> saveCardShown(const QString &fileName) const;
    void copy();
    void print();

    frm_Birthday &m_window;
    QMenu *m_menu;
};
