#pragma once

#include <QList>
#include <QObject>

#include <functional>
#include <optional>

class frm_Birthday;
class QAction;
class QActionGroup;
class QMenu;

// The card's menu: lets the user keep the card the window shows (save it,
// copy it or print it), go back to change its texts, or start a new card,
// with the keyboard or from a menu on a right click, the Menu key or
// Shift+F10. A tip over the card and the thank-you page tells where the
// menu is. On the entry page the menu offers what was added for it (the
// card's language); the invitation takes no notice of any of this.
class CardKeeper : public QObject
{
public:
    // Lives as long as the window.
    static CardKeeper &attachTo(frm_Birthday &window);

    // One more step the menu offers, with its key, on the card page only.
    void addStep(const QString &text, const QKeySequence &shortcut, const std::function<void()> &step);

    // Choices the menu offers on the entry page, and the tip there tells of.
    void addEntryPageChoices(QActionGroup *choices);

    // Whether the window shows the card page.
    [[nodiscard]] bool cardShowing() const;

    void saveAs();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit CardKeeper(frm_Birthday &window);

    [[nodiscard]] bool thankYouShowing() const;
    [[nodiscard]] bool entryPageShowing() const;
    void addStep(const QString &text, const QKeySequence &shortcut, const std::function<void()> &step,
                 const std::function<bool()> &offered);
    void showMenu(const QPoint &position);
    void showMenuFromTheKeyboard();
    void describeSteps();

    [[nodiscard]] std::optional<QString> saveCardShown(const QString &fileName) const;
    void copy();
    void print();

    struct Step
    {
        QAction *action; // none: a line in the menu
        std::function<bool()> offered;
    };

    frm_Birthday &m_window;
    QMenu *m_menu;
    QList<Step> m_steps;
    QActionGroup *m_entryPageChoices = nullptr;
};
