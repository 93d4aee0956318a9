// Asks the desktop portal (GNOME, KDE and every sandbox have one) to open a
// new mail in the user's own mail program, the card attached.
#pragma once

#include <QObject>

#include <functional>

struct MailRequest;

enum class MailOutcome {
    Composed,  // the mail program has the mail
    Cancelled, // the user closed the portal's own dialog
    Failed,    // no portal with mail, or it could not hand the mail on
};

// The answer comes later, from the event loop; `context` going away first
// drops it. The window waits for nothing meanwhile.
void composeThroughPortal(const MailRequest &mail, const QString &parentWindow, QObject *context,
                          const std::function<void(MailOutcome)> &done);
