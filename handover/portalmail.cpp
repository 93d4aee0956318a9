/*
 * Asks the desktop portal's Email interface, over the session bus, to compose a mail with the card
 * passed as an open file descriptor. composeThroughPortal opens the card, starts a PortalRequest
 * listening on the path the portal is expected to answer on, and then sends ComposeEmail without
 * waiting. The reply names the real request path, which moveTo follows. The Response signal, or an
 * error in the call, ends in finish, which deletes the request and hands the outcome on. If
 * `context` goes first, the request goes with it and `done` is never called.
 */
#include "portalmail.h"

#include "mailrequest.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QFile>
#include <QUuid>
#include <QVariantMap>

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");
// A portal that has not taken the request by then is taken to have none for
// mail: the next way is tried while the person still waits for the mail.
constexpr int portalAnswerMilliseconds = 5'000;

// The portal answers a request on a path made of the caller's name on the
// bus and a token the caller chooses.
QString requestPath(const QDBusConnection &bus, const QString &token)
{
    QString sender = bus.baseService().mid(1); // without the leading ':'
    sender.replace(u'.', u'_');
    // For the base name ":1.42" and token "t", the path is
    // /org/freedesktop/portal/desktop/request/1_42/t.
    return QStringLiteral("%1/request/%2/%3").arg(PortalPath, sender, token);
}

QDBusMessage composeEmail(const MailRequest &mail, const QString &parentWindow, const QString &token,
                          const QDBusUnixFileDescriptor &attachment)
{
    // Registered before the list of descriptors is put in a QVariant, so that QtDBus can marshal
    // it.
    qDBusRegisterMetaType<QList<QDBusUnixFileDescriptor>>();
    QDBusMessage message = QDBusMessage::createMethodCall(
        PortalService, PortalPath, QStringLiteral("org.freedesktop.portal.Email"), QStringLiteral("ComposeEmail"));
    const QVariantMap options{
        {QStringLiteral("handle_token"), token},
        {QStringLiteral("subject"), mail.subject},
        {QStringLiteral("body"), mail.body},
        {QStringLiteral("attachment_fds"), QVariant::fromValue(QList<QDBusUnixFileDescriptor>{attachment})},
    };
    // ComposeEmail takes the parent window string and then the options dictionary, in that order.
    message << parentWindow << options;
    return message;
}

} // namespace

// One request to the portal, waiting for the portal's answer to it.
class PortalRequest : public QObject
{
    Q_OBJECT

public:
    PortalRequest(const QString &path, const std::function<void(MailOutcome)> &done, QObject *context);
    ~PortalRequest() override;

    // The portal may answer on another path than the one the request asked for.
    void moveTo(const QString &path);
    void finish(MailOutcome outcome);

private Q_SLOTS:
    void answered(uint response, const QVariantMap &results);

private:
    void listenOn(const QString &path);
    void stopListening();

    // The path listened on now; stopListening disconnects from this one.
    QString m_path;
    std::function<void(MailOutcome)> m_done;
};

PortalRequest::PortalRequest(const QString &path, const std::function<void(MailOutcome)> &done, QObject *context)
    : QObject(context)
    , m_done(done)
{
    // Listening starts before the call is sent, so a Response that comes on the expected path
    // ahead of the reply is not missed.
    listenOn(path);
}

PortalRequest::~PortalRequest()
{
    stopListening();
}

void PortalRequest::listenOn(const QString &path)
{
    m_path = path;
    QDBusConnection::sessionBus().connect(PortalService, path, RequestInterface, QStringLiteral("Response"), this,
                                          SLOT(answered(uint, QVariantMap)));
}

void PortalRequest::stopListening()
{
    QDBusConnection::sessionBus().disconnect(PortalService, m_path, RequestInterface, QStringLiteral("Response"), this,
                                             SLOT(answered(uint, QVariantMap)));
}

void PortalRequest::moveTo(const QString &path)
{
    if (path == m_path)
        return;
    stopListening();
    listenOn(path);
}

void PortalRequest::answered(uint response, const QVariantMap &)
{
    // The portal's codes: 0 is done and 1 is cancelled by the person. Anything else is Failed,
    // which CardMailer takes as its cue to try xdg-email.
    finish(response == 0 ? MailOutcome::Composed : response == 1 ? MailOutcome::Cancelled : MailOutcome::Failed);
}

void PortalRequest::finish(MailOutcome outcome)
{
    // done is moved to a local before it runs. Its work may destroy this request, for instance
    // through the parent context, and the call then reads no member. deleteLater only posts the
    // deletion.
    const std::function<void(MailOutcome)> done = std::move(m_done);
    deleteLater();
    if (done)
        done(outcome);
}

void composeThroughPortal(const MailRequest &mail, const QString &parentWindow, QObject *context,
                          const std::function<void(MailOutcome)> &done)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    QFile attachment(mail.attachment);
    // When the bus cannot be reached or the card cannot be opened, the answer is Failed at once,
    // before this function returns.
    if (!bus.isConnected() || !attachment.open(QIODevice::ReadOnly)) {
        done(MailOutcome::Failed);
        return;
    }
    // A fresh random token gives each request a path of its own, and Id128 leaves only hex digits,
    // which a bus path element allows.
    const QString token = QStringLiteral("tallowin_") + QUuid::createUuid().toString(QUuid::Id128);
    auto *request = new PortalRequest(requestPath(bus, token), done, context);
    // The QFile's own handle closes when this function returns.
    const QDBusUnixFileDescriptor descriptor(attachment.handle()); // a copy of the descriptor
    // The watcher is a child of the request. The timeout bounds only the portal's reply to the
    // call, not the time the person spends in the mail dialog.
    auto *call = new QDBusPendingCallWatcher(
        bus.asyncCall(composeEmail(mail, parentWindow, token, descriptor), portalAnswerMilliseconds), request);
    QObject::connect(call, &QDBusPendingCallWatcher::finished, request, [request](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *call;
        // An error, a timeout included, fails the request. Otherwise the handle in the reply is
        // where Response will come.
        if (reply.isError())
            request->finish(MailOutcome::Failed);
        else
            request->moveTo(reply.value().path());
    });
}

#include "portalmail.moc"
