// "Email Card…": the card, written as an animated GIF, goes to the user's own
// mail program in a new mail. Outside a sandbox the program the desktop
// opens mail with is started the way it takes an attachment; inside one,
// and for a mail program that cannot be found, the desktop portal is asked,
// then xdg-email. Nothing leaves the machine unless that mail program sends
// it.
#pragma once

#include "busycursor.h"

#include <QObject>

#include <functional>
#include <optional>

class CardFiles;
class frm_Birthday;
struct HandoverFiles;
struct MailProgram;
struct MailRequest;

class CardMailer : public QObject
{
public:
    // Lives as long as the window; `offerSave` is what the user is offered
    // when the card may not have reached a mail program.
    CardMailer(frm_Birthday &window, CardFiles &files, std::function<void()> offerSave);

    void mailCard();

private:
    [[nodiscard]] QString parentWindow() const;
    void mail(const HandoverFiles &files);
    void startMailProgram(const std::optional<MailProgram> &program, const MailRequest &mail);
    void tryPortal(const MailRequest &mail);
    void tryXdgEmail(const MailRequest &mail);
    void reportMaybeWithoutCard();
    void reportNoMailProgram();

    frm_Birthday &m_window;
    CardFiles &m_files;
    std::function<void()> m_offerSave;
    std::optional<BusyCursor> m_asking; // while a mail program is being asked
};
