#include "application.h"

#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QRegularExpression>

#include <cstdio>

namespace forms {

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

// A local X display ":N" listens on a socket of its own; without it the
// toolkit would stop with a page of errors instead of one line.
static bool localDisplayListening(const QString &display)
{
    static const QRegularExpression local(QStringLiteral("^(unix)?:(\\d+)(\\.\\d+)?$"));
    const QRegularExpressionMatch match = local.match(display);
    return !match.hasMatch() || QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X") + match.captured(2));
}

static bool noDisplay(const QString &why)
{
    std::fprintf(stderr, "tallowin: %s; start it from a desktop session\n", qPrintable(why));
    return false;
}

bool displayAvailable()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        return noDisplay(QStringLiteral("no display to open the window on (DISPLAY is not set)"));
    if (!localDisplayListening(display))
        return noDisplay(QStringLiteral("the display %1 is not running").arg(display));
    return true;
}

void describeApplication()
{
    QApplication::setApplicationName(QStringLiteral("Tallowin"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tallowin"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/forms/icon.ico")));
}

} // namespace forms
