#include "cardmailer.h"

#include "cardfiles.h"
#include "cardtexts.h"
#include "frm_birthday.h"
#include "mailprogram.h"
#include "mailrequest.h"
#include "portalmail.h"
#include "translate.h"
#include "xdgemail.h"

#include <QFileInfo>
#include <QFutureWatcher>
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

CardMailer::CardMailer(frm_Birthday &window, CardFiles &files, std::function<void()> offerSave)
    : QObject(&window)
    , m_window(window)
    , m_files(files)
    , m_offerSave(std::move(offerSave))
{ }

void CardMailer::mailCard()
{
    m_asking.emplace();
    auto *written = new QFutureWatcher<HandoverFiles>(this);
    connect(written, &QFutureWatcher<HandoverFiles>::finished, this, [this, written] {
        written->deleteLater();
        mail(written->result());
    });
    written->setFuture(m_files.files());
}

void CardMailer::mail(const HandoverFiles &files)
{
    if (const std::optional<QString> &problem = files.attachment.problem) {
        m_asking.reset();
        QMessageBox::warning(
            &m_window, QGuiApplication::applicationDisplayName(),
            forms::translate("CardMailer", "The card could not be made ready for mailing: %1.").arg(*problem));
        return;
    }
    const MailRequest mail = mailAbout(typedCardTexts(m_window), files.attachment.path);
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
    auto *box = new QMessageBox(QMessageBox::Information, QGuiApplication::applicationDisplayName(),
                                forms::translate("CardMailer", "The card was handed to your mail program."),
                                QMessageBox::Close, &m_window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setInformativeText(forms::translate(
        "CardMailer", "If the new mail shows no card attached, save the card and attach it yourself."));
    QPushButton *save = box->addButton(forms::translate("CardMailer", "Save Card As\u2026"), QMessageBox::AcceptRole);
    connect(save, &QPushButton::clicked, this, [this] { m_offerSave(); });
    box->setModal(false);
    box->show();
}

void CardMailer::reportNoMailProgram()
{
    QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                    forms::translate("CardMailer", "No mail program could be reached to send the card."),
                    QMessageBox::Close, &m_window);
    box.setInformativeText(forms::translate("CardMailer", "Save the card and attach it to a mail yourself."));
    QPushButton *save = box.addButton(forms::translate("CardMailer", "Save Card As\u2026"), QMessageBox::AcceptRole);
    box.setDefaultButton(save);
    box.exec();
    if (box.clickedButton() == save)
        m_offerSave();
}
