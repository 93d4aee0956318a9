#include "application.h"

#include <QIcon>
#include <QMessageBox>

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

bool displayAvailable()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    std::fprintf(stderr, "tallowin: no display to open the window on (DISPLAY is not set); "
                         "start it from a desktop session\n");
    return false;
}

void describeApplication()
{
    QApplication::setApplicationName(QStringLiteral("Tallowin"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tallowin"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/forms/icon-16.png"));
    icon.addFile(QStringLiteral(":/forms/icon-32.png"));
    QApplication::setWindowIcon(icon);
}

} // namespace forms
