#include "cardkeeper.h"

#include "busycursor.h"
#include "cardclipboard.h"
#include "cardfile.h"
#include "cardfilename.h"
#include "cardformat.h"
#include "cardpage.h"
#include "cardprinting.h"
#include "frm_birthday.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace {

// In the Pictures folder, or at home when there is none.
QString proposedPath(const frm_Birthday &window)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).filePath(proposedCardFileName(typedCardTexts(window).recipient.value_or(QString())));
}

// A name typed without an extension takes the one of the chosen format.
QString withExtension(const QString &fileName, const QString &filter)
{
    return QFileInfo(fileName).suffix().isEmpty() ? fileName + extensionOfFilter(filter) : fileName;
}

QString asSentence(QString line)
{
    line[0] = line.at(0).toUpper();
    return line + u'.';
}

} // namespace

CardKeeper &CardKeeper::attachTo(frm_Birthday &window)
{
    return *new CardKeeper(window);
}

CardKeeper::CardKeeper(frm_Birthday &window)
    : QObject(&window)
    , m_window(window)
    , m_menu(new QMenu(&window))
{
    addStep(QStringLiteral("Save Card As\u2026"), QKeySequence::Save, [this] { saveAs(); });
    addStep(QStringLiteral("Copy Card"), QKeySequence::Copy, [this] { copy(); });
    addStep(QStringLiteral("Print Card\u2026"), QKeySequence::Print, [this] { print(); });
    m_window.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&m_window, &QWidget::customContextMenuRequested, this, &CardKeeper::showMenu);
}

void CardKeeper::addStep(const QString &text, const QKeySequence &shortcut, const std::function<void()> &step)
{
    auto *action = new QAction(text, this);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, [this, step] {
        if (cardShowing())
            step();
    });
    m_window.addAction(action);
    m_menu->addAction(action);
}

// The card page is the one page with the button that sends the card.
bool CardKeeper::cardShowing() const
{
    const QWidget *sendButton = m_window.findChild<QWidget *>(QStringLiteral("cmd_SendNow"));
    return sendButton && sendButton->isVisibleTo(&m_window);
}

void CardKeeper::showMenu(const QPoint &position)
{
    if (cardShowing())
        m_menu->popup(m_window.mapToGlobal(position));
}

void CardKeeper::saveAs()
{
    QString filter;
    const QString chosen = QFileDialog::getSaveFileName(&m_window, QStringLiteral("Save Card As"),
                                                        proposedPath(m_window), cardFormatFilters(), &filter);
    if (chosen.isEmpty())
        return;
    if (const std::optional<QString> problem = saveCardShown(withExtension(chosen, filter)))
        QMessageBox::warning(&m_window, QGuiApplication::applicationDisplayName(), asSentence(*problem));
}

std::optional<QString> CardKeeper::saveCardShown(const QString &fileName) const
{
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
    dialog.setWindowTitle(QStringLiteral("Print Card"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const BusyCursor busy;
    const CardPage card(typedCardTexts(m_window));
    printCard(card, printer);
}
