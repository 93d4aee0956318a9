// The person's own mail program, as the desktop knows it, and the command
// that opens a new mail with the card in it.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QObject;
struct MailRequest;

struct MailProgram
{
    QString desktopId; // "thunderbird.desktop"; empty when the desktop names a command
    QStringList exec;  // the command that opens mailto: addresses, field codes (%u) kept
};

// Finds, and answers later, the program the desktop opens mailto: addresses
// with: in KDE the mail program chosen in its settings first, then what
// `xdg-mime query default x-scheme-handler/mailto` names. Nothing when none
// is set or its desktop entry cannot be read. `context` going away first
// drops the answer.
void findMailProgram(QObject *context, const std::function<void(std::optional<MailProgram>)> &found);

// The command that opens a new mail with the card in `program`, the way the
// program takes an attachment: Thunderbird's -compose, Claws Mail's and
// Sylpheed's --attach, a mailto: address with attach= for the others.
[[nodiscard]] QStringList composeCommand(const MailProgram &program, const MailRequest &mail);

// Whether the program is one known to attach the card the command gives it.
[[nodiscard]] bool attachesForCertain(const MailProgram &program);

// The words of a desktop entry's Exec, quotes and escapes undone.
[[nodiscard]] QStringList execWords(const QString &exec);
