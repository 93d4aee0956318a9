#include "xdgemail.h"

#include "mailrequest.h"

#include <QProcess>

namespace {

// xdg-email hands the mail on as a mailto: address, one argument of a
// command, where the system allows some 128 KiB and each byte of the texts
// may take three. Longer texts are on the card itself.
constexpr qsizetype longestSubject = 1'000;
constexpr qsizetype longestBody = 10'000;

QString shortened(const QString &text, qsizetype longest)
{
    if (text.size() <= longest)
        return text;
    const qsizetype end = text.at(longest - 1).isHighSurrogate() ? longest - 1 : longest;
    return text.left(end) + u'\u2026';
}

} // namespace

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
    xdgEmail->start(QStringLiteral("xdg-email"),
                    {QStringLiteral("--utf8"), QStringLiteral("--subject"), shortened(mail.subject, longestSubject),
                     QStringLiteral("--body"), shortened(mail.body, longestBody), QStringLiteral("--attach"),
                     mail.attachment});
}
