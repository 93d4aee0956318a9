#include "cardmailer.h"

#include "attachmentfolder.h"
#include "busycursor.h"
#include "cardpage.h"
#include "cardtexts.h"
#include "frm_birthday.h"
#include "mailprogram.h"
#include "mailrequest.h"
#include "portalmail.h"
#include "xdgemail.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

namespace {

// A Flatpak or a Snap sees neither the desktop's mail program nor its files:
// the portal hands the card over.
bool insideSandbox()
{
    return QFileInfo::exists(QStringLiteral("/.flatpak-info")) || qEnvironmentVariableIsSet("SNAP");
}

} // namespace

CardMailer::CardMailer(frm_Birthday &window, std::function<void()> offerSave)
    : QObject(&window)
    , m_window(window)
    , m_offerSave(std::move(offerSave))
{ }

void CardMailer::mailCard()
{
    const CardTexts texts = typedCardTexts(m_window);
    Attachment attachment;
    {
        const BusyCursor busy;
        CardPage card(texts);
        attachment = writeCardAttachment(card, texts.recipient.value_or(QString()));
    }
    if (attachment.problem) {
        QMessageBox::warning(
            &m_window, QGuiApplication::applicationDisplayName(),
            QStringLiteral("The card could not be made ready for mailing: %1.").arg(*attachment.problem));
        return;
    }
    const MailRequest mail = mailAbout(texts, attachment.path);
    m_asking.emplace();
    if (insideSandbox())
        return tryPortal(mail);
    findMailProgram(this, [this, mail](const std::optional<MailProgram> &program) { startMailProgram(program, mail); });
}

void CardMailer::startMailProgram(const std::optional<MailProgram> &program, const MailRequest &mail)
{
    if (!program)
        return tryPortal(mail);
    QStringList command = composeCommand(*program, mail);
    const QString executable = command.takeFirst();
    if (!QProcess::startDetached(executable, command))
        return tryPortal(mail);
    m_asking.reset();
    if (!attachesForCertain(*program))
        reportMaybeWithoutCard();
}

void CardMailer::tryPortal(const MailRequest &mail)
{
    composeThroughPortal(mail, parentWindow(), this, [this, mail](MailOutcome outcome) {
        if (outcome == MailOutcome::Failed)
            return tryXdgEmail(mail);
        m_asking.reset();
        // The portal's back ends hand the card on in ways that not every mail
        // program reads, and one of them answers "cancelled" when it did.
        if (outcome == MailOutcome::Composed)
            reportMaybeWithoutCard();
    });
}

// How the portal knows which window to place its own dialogs over: on X11
// the window's number; Wayland has no name for it that this toolkit gives.
QString CardMailer::parentWindow() const
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return QStringLiteral("x11:%1").arg(m_window.winId(), 0, 16);
    return QString();
}

void CardMailer::tryXdgEmail(const MailRequest &mail)
{
    composeWithXdgEmail(mail, this, [this](bool handed) {
        m_asking.reset();
        if (handed)
            reportMaybeWithoutCard();
        else
            reportNoMailProgram();
    });
}

// Told without stopping the person: the mail program's window is where they
// look next.
void CardMailer::reportMaybeWithoutCard()
{
    auto *box =
        new QMessageBox(QMessageBox::Information, QGuiApplication::applicationDisplayName(),
                        QStringLiteral("The card was handed to your mail program."), QMessageBox::Close, &m_window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setInformativeText(
        QStringLiteral("If the new mail shows no card attached, save the card and attach it yourself."));
    QPushButton *save = box->addButton(QStringLiteral("Save Card As\u2026"), QMessageBox::AcceptRole);
    connect(save, &QPushButton::clicked, this, [this] { m_offerSave(); });
    box->setModal(false);
    box->show();
}

void CardMailer::reportNoMailProgram()
{
    QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                    QStringLiteral("No mail program could be reached to send the card."), QMessageBox::Close,
                    &m_window);
    box.setInformativeText(QStringLiteral("Save the card and attach it to a mail yourself."));
    QPushButton *save = box.addButton(QStringLiteral("Save Card As\u2026"), QMessageBox::AcceptRole);
    box.setDefaultButton(save);
    box.exec();
    if (box.clickedButton() == save)
        m_offerSave();
}
