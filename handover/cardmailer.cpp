#include "cardmailer.h"

#include "attachmentfolder.h"
#include "busycursor.h"
#include "cardpage.h"
#include "cardtexts.h"
#include "frm_birthday.h"
#include "mailrequest.h"
#include "portalmail.h"
#include "xdgemail.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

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
    composeThroughPortal(mail, parentWindow(), this, [this, mail](MailOutcome outcome) {
        if (outcome == MailOutcome::Failed)
            tryXdgEmail(mail);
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
        if (!handed)
            reportNoMailProgram();
    });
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
