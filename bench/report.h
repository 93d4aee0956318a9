// The benchmark's figures as tab-separated lines: a section's title, then
// its figures, each with its text and the number that ratios are taken of.
// Runs on several platforms are then printed side by side.
#pragma once

#include <QString>
#include <QtNumeric>

namespace report {

void section(const QString &title);
void figure(const QString &label, const QString &text, double value = qQNaN());

// Prints the recorded runs, named by platform, as one table per section.
int printSideBySide(const QStringList &namedRuns);

} // namespace report
