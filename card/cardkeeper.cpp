/*
 * Gives the birthday window a context menu and keyboard shortcuts for the card's steps: editing
 * the texts, starting a new card, saving, copying and printing. The window owns the CardKeeper as
 * a QObject child. It keeps an ordered list of steps, each a window action with a test of whether
 * the current page offers it, and rebuilds the menu from that list each time the menu opens. Which
 * page is showing is found by looking for a named child widget that is visible. Save, copy and
 * print each build a fresh CardPage from the texts typed in the window.
 */
#include "cardkeeper.h"

#include "busycursor.h"
#include "cardclipboard.h"
#include "cardfile.h"
#include "cardfilename.h"
#include "cardformat.h"
#include "cardpage.h"
#include "cardprinting.h"
#include "frm_birthday.h"
#include "translate.h"
#include "waysback.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QToolTip>

#include <utility>

namespace {

// In the Pictures folder, or at home when there is none.
QString proposedPath(const frm_Birthday &window)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!QFileInfo(folder).isDir())
        folder = QDir::homePath();
    // When no recipient is typed, the name is made from an empty recipient.
    return QDir(folder).filePath(proposedCardFileName(typedCardTexts(window).recipient.value_or(QString())));
}

// A name typed without an extension takes the one of the chosen format.
QString withExtension(const QString &fileName, const QString &filter)
{
    // Example: "card" with the PNG filter becomes "card.png", while "card.txt" is kept as is and
    // refused later by whyNotACardFileName.
    return QFileInfo(fileName).suffix().isEmpty() ? fileName + extensionOfFilter(filter) : fileName;
}

QString asSentence(QString line)
{
    // Example: "cannot save x: reason" becomes "Cannot save x: reason.".
    line[0] = line.at(0).toUpper();
    return line + u'.';
}

} // namespace

CardKeeper &CardKeeper::attachTo(frm_Birthday &window)
{
    // The window, as QObject parent, owns the keeper and deletes it; callers keep only the
    // reference.
    return *new CardKeeper(window);
}

CardKeeper::CardKeeper(frm_Birthday &window)
    : QObject(&window)
    , m_window(window)
    , m_menu(new QMenu(&window))
{
    // New Card is offered on the card and the thank-you page, while Edit Texts is offered on the
    // card page alone.
    const auto onCardOrThanks = [this] { return cardShowing() || thankYouShowing(); };
    addStep(
        forms::translate("CardKeeper", "Edit Texts"), QKeySequence(Qt::CTRL | Qt::Key_E),
        [this] { EditTexts(m_window); }, [this] { return cardShowing(); });
    addStep(
        forms::translate("CardKeeper", "New Card"), QKeySequence::New, [this] { NewCard(m_window); }, onCardOrThanks);
    // An entry with no action marks where a separator may go.
    m_steps.append({nullptr, {}}); // a line between the ways back and the card's own steps
    // Steps added without a test of their own are offered only while the card page shows.
    addStep(forms::translate("CardKeeper", "Save Card As\u2026"), QKeySequence::Save, [this] { saveAs(); });
    addStep(forms::translate("CardKeeper", "Copy Card"), QKeySequence::Copy, [this] { copy(); });
    addStep(forms::translate("CardKeeper", "Print Card\u2026"), QKeySequence::Print, [this] { print(); });
    // With a custom policy, a right-click reaches showMenu with the position in window
    // coordinates.
    m_window.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&m_window, &QWidget::customContextMenuRequested, this, &CardKeeper::showMenu);
    // The Menu key and Shift+F10 open the same menu at the keyboard focus.
    for (const QKeySequence &key : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto *menuKey = new QAction(this);
        menuKey->setShortcut(key);
        connect(menuKey, &QAction::triggered, this, &CardKeeper::showMenuFromTheKeyboard);
        m_window.addAction(menuKey);
    }
    // The filter supplies the tooltips that point to the menu.
    m_window.installEventFilter(this);
    if (QWidget *thanks = m_window.findChild<QWidget *>(QStringLiteral("lbl_Thankyou")))
        thanks->setAccessibleDescription(
            forms::translate("CardKeeper", "New Card: Ctrl+N. The Menu key opens the menu."));
}

// A screen reader tells of the card's steps and their keys with the button
// it reads on the card page.
void CardKeeper::describeSteps()
{
    QStringList steps;
    for (const Step &step : m_steps)
        if (step.action)
            steps.append(QStringLiteral("%1: %2").arg(step.action->text(), step.action->shortcut().toString()));
    if (QWidget *sendNow = m_window.findChild<QWidget *>(QStringLiteral("cmd_SendNow")))
        sendNow->setAccessibleDescription(steps.join(QStringLiteral(", "))
                                          + forms::translate("CardKeeper", ". The Menu key opens the card's menu."));
}

void CardKeeper::addStep(const QString &text, const QKeySequence &shortcut, const std::function<void()> &step)
{
    addStep(text, shortcut, step, [this] { return cardShowing(); });
}

void CardKeeper::addStep(const QString &text, const QKeySequence &shortcut, const std::function<void()> &step,
                         const std::function<bool()> &offered)
{
    auto *action = new QAction(text, this);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, [this, step, offered] {
        // The offered() test runs when the step is triggered, so a shortcut does nothing on a page
        // that does not offer its step.
        m_menu->close(); // a screen reader's press leaves the menu open otherwise
        if (offered())
            step();
    });
    m_window.addAction(action);
    m_steps.append({action, offered});
    // The description is rebuilt after each step is added, so it lists every step added so far.
    describeSteps();
}

// The card page is the one page with the button that sends the card.
bool CardKeeper::cardShowing() const
{
    const QWidget *sendButton = m_window.findChild<QWidget *>(QStringLiteral("cmd_SendNow"));
    // isVisibleTo judges visibility relative to the window, so it works before the window itself
    // is shown.
    return sendButton && sendButton->isVisibleTo(&m_window);
}

bool CardKeeper::thankYouShowing() const
{
    const QWidget *thanks = m_window.findChild<QWidget *>(QStringLiteral("lbl_Thankyou"));
    return thanks && thanks->isVisibleTo(&m_window);
}

bool CardKeeper::entryPageShowing() const
{
    const QWidget *viewCard = m_window.findChild<QWidget *>(QStringLiteral("cmd_OK"));
    return viewCard && viewCard->isVisibleTo(&m_window);
}

void CardKeeper::addEntryPageChoices(QActionGroup *choices)
{
    // Without these choices, the entry page gets neither a menu nor a tooltip.
    m_entryPageChoices = choices;
}

// The menu holds the steps the page offers.
void CardKeeper::showMenu(const QPoint &position)
{
    // clear() empties the menu, but the step actions belong to the keeper and survive it.
    m_menu->clear();
    if (entryPageShowing() && m_entryPageChoices) {
        m_menu->addSection(forms::translate("CardKeeper", "Language of the Card"));
        m_menu->addActions(m_entryPageChoices->actions());
        m_menu->popup(m_window.mapToGlobal(position));
        return;
    }
    if (!cardShowing() && !thankYouShowing())
        return;
    bool lineFirst = false;
    for (const Step &step : m_steps) {
        if (!step.action) {
            // The separator is only noted here and is added before the next offered step, if the
            // menu already has something in it. So the thank-you page, offering only New Card,
            // shows no separator.
            lineFirst = !m_menu->isEmpty();
        } else if (step.offered()) {
            if (std::exchange(lineFirst, false))
                m_menu->addSeparator();
            m_menu->addAction(step.action);
        }
    }
    m_menu->popup(m_window.mapToGlobal(position));
}

// Where the keyboard's focus is, or else in the middle of the window.
void CardKeeper::showMenuFromTheKeyboard()
{
    const QWidget *focus = m_window.focusWidget();
    // The position is mapped into window coordinates because showMenu maps from the window to the
    // screen.
    const QPoint at =
        focus && focus->isVisible() ? focus->mapTo(&m_window, focus->rect().center()) : m_window.rect().center();
    showMenu(at);
}

// A tip over the card and the thank-you page says where their steps are.
bool CardKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_window || event->type() != QEvent::ToolTip)
        return false;
    const auto *help = static_cast<QHelpEvent *>(event);
    if (cardShowing())
        QToolTip::showText(help->globalPos(),
                           forms::translate("CardKeeper",
                                            "Right-click, or press the Menu key, to save, copy, print "
                                            "or email the card, to edit its texts or to make a new card."),
                           &m_window);
    else if (thankYouShowing())
        QToolTip::showText(help->globalPos(),
                           forms::translate("CardKeeper", "Right-click, or press the Menu key, to make a new card."),
                           &m_window);
    else if (entryPageShowing() && m_entryPageChoices)
        QToolTip::showText(help->globalPos(),
                           forms::translate("CardKeeper",
                                            "Right-click, or press the Menu key, to choose the language "
                                            "of the card."),
                           &m_window);
    else
        return false;
    // Returning true consumes the tooltip event so that no other tip replaces this one.
    return true;
}

void CardKeeper::saveAs()
{
    QString filter;
    const QString chosen = QFileDialog::getSaveFileName(&m_window, forms::translate("CardKeeper", "Save Card As"),
                                                        proposedPath(m_window), cardFormatFilters(), &filter);
    // A cancelled dialog returns an empty name, and nothing is saved.
    if (chosen.isEmpty())
        return;
    if (const std::optional<QString> problem = saveCardShown(withExtension(chosen, filter)))
        QMessageBox::warning(&m_window, QGuiApplication::applicationDisplayName(), asSentence(*problem));
}

std::optional<QString> CardKeeper::saveCardShown(const QString &fileName) const
{
    // The wait cursor stays while the card is drawn, encoded and written, and is restored when the
    // function returns.
    const BusyCursor busy;
    CardPage card(typedCardTexts(m_window));
    return saveCard(card, fileName);
}

void CardKeeper::copy()
{
    const CardPage card(typedCardTexts(m_window));
    copyCardToClipboard(card);
}

void CardKeeper::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape); // the card is wider than tall
    // Without a printer the card can only go to a file: the dialog offers the
    // card's own name beside where it is saved, as a PDF.
    const QFileInfo proposed(proposedPath(m_window));
    printer.setDocName(proposed.completeBaseName());
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        printer.setOutputFileName(proposed.dir().filePath(proposed.completeBaseName() + QStringLiteral(".pdf")));
    QPrintDialog dialog(&printer, &m_window);
    dialog.setWindowTitle(forms::translate("CardKeeper", "Print Card"));
    // A cancelled dialog ends here, and no card is drawn.
    if (dialog.exec() != QDialog::Accepted)
        return;
    const BusyCursor busy;
    const CardPage card(typedCardTexts(m_window));
    printCard(card, printer);
}
