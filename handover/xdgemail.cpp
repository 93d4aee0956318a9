#include "xdgemail.h"

#include "mailaddress.h"
#include "mailrequest.h"

#include <QProcess>

void composeWithXdgEmail(const MailRequest &mail, QObject *context, const std::function<void(bool handed)> &done)
{
    auto *xdgEmail = new QProcess(context);
    xdgEmail->setStandardOutputFile(QProcess::nullDevice());
    xdgEmail->setStandardErrorFile(QProcess::nullDevice());
    // Answers go to `context`, which drops them before the process is ended
    // with it (a window closed while the mail program is still starting).
    QObject::connect(xdgEmail, &QProcess::errorOccurred, context, [xdgEmail, done](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return; // finished() follows
        xdgEmail->deleteLater();
        done(false);
    });
    QObject::connect(xdgEmail, &QProcess::finished, context, [xdgEmail, done](int status, QProcess::ExitStatus how) {
        xdgEmail->deleteLater();
        done(how == QProcess::NormalExit && status == 0);
    });
    // The whole mail as one address, encoded here: xdg-email's own encoding
    // reads backslashes in the texts as escapes.
    xdgEmail->start(QStringLiteral("xdg-email"), {QString::fromLatin1(mailtoWithCard(mail))});
}
