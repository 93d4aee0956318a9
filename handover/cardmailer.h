// "Email Card…": the card, written as an animated GIF, goes to the user's own
// mail program in a new mail, through the first of these that answers: the
// desktop portal, then xdg-email. Nothing leaves the machine unless that mail
// program sends it.
#pragma once

#include <QObject>

#include <functional>

class frm_Birthday;
struct MailRequest;

class CardMailer : public QObject
{
public:
    // Lives as long as the window; `offerSave` is what the user is offered
    // when no mail program can be reached.
    CardMailer(frm_Birthday &window, std::function<void()> offerSave);

    void mailCard();

private:
    [[nodiscard]] QString parentWindow() const;
    void tryXdgEmail(const MailRequest &mail);
    void reportNoMailProgram();

    frm_Birthday &m_window;
    std::function<void()> m_offerSave;
};
