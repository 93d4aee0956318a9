/*
 * Runs event handlers so that a RuntimeError they raise goes to a replaceable reporter. By default
 * the reporter prints one line to stderr, shows a critical message box over the active window and
 * ends the event loop with status 1. A failure is also recorded in a flag that start reads after
 * Load.
 */
#include "application.h"

#include <QIcon>
#include <QLoggingCategory>
#include <QMessageBox>

#include <cstdio>

namespace forms {

// Set before the reporter runs and never cleared, so one failed handler marks the whole run.
static bool s_errorReported = false;

static void reportAndEnd(const RuntimeError &error)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), error.what());
    QMessageBox::critical(QApplication::activeWindow(), QGuiApplication::applicationDisplayName(), error.message());
    QCoreApplication::exit(1);
}

static ErrorReporter &reporter()
{
    static ErrorReporter current = reportAndEnd;
    return current;
}

ErrorReporter setErrorReporter(ErrorReporter replacement)
{
    // Returning the old reporter lets a caller put it back after it is done.
    return std::exchange(reporter(), std::move(replacement));
}

void runHandler(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const RuntimeError &error) {
        s_errorReported = true;
        reporter()(error);
    }
}

bool errorReported()
{
    return s_errorReported;
}

void describeApplication()
{
    QApplication::setApplicationName(QStringLiteral("Tallowin"));
    QApplication::setApplicationVersion(QStringLiteral(TALLOWIN_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("tallowin"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/forms/icon.ico")));
}

void hideToolkitMessages()
{
    // The rule turns every logging category off.
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
}

} // namespace forms
