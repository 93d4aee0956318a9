#include "displayprobe.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <wayland-client-core.h>
#include <xcb/xcb.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace forms {

static void quietly(const char *, va_list) { }

static bool waylandAnswers()
{
    wl_log_set_handler_client(quietly); // the reason is ours to tell, in one line
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return false;
    wl_display_disconnect(display);
    return true;
}

static bool xAnswers()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

static bool platformGivenOnCommandLine(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    return false;
}

static bool noDisplay(const QStringList &tried)
{
    std::fprintf(stderr, "tallowin: no display to open the window on: %s; start it from a desktop session\n",
                 qPrintable(tried.join(QStringLiteral("; "))));
    return false;
}

static QString waylandTried()
{
    return QStringLiteral("the Wayland display \"%1\" does not answer").arg(qEnvironmentVariable("WAYLAND_DISPLAY"));
}

static QString xTried()
{
    return QStringLiteral("the X display \"%1\" does not answer").arg(qEnvironmentVariable("DISPLAY"));
}

// The user's own choice of platform: only the two window systems can be
// asked beforehand; any other platform is the toolkit's to open.
static bool chosenPlatformAnswers(const QByteArray &platform)
{
    if (platform == "wayland" && !waylandAnswers())
        return noDisplay({waylandTried()});
    if (platform == "xcb" && !xAnswers())
        return noDisplay({xTried()});
    return true;
}

bool chooseDisplay(int argc, char *argv[])
{
    if (platformGivenOnCommandLine(argc, argv))
        return true;
    if (const QByteArray chosen = qgetenv("QT_QPA_PLATFORM"); !chosen.isEmpty())
        return chosenPlatformAnswers(chosen);
    // A socket handed over by the compositor serves one connection only.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return true;

    QStringList tried;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        if (waylandAnswers()) {
            qputenv("QT_QPA_PLATFORM", "wayland");
            return true;
        }
        tried << waylandTried();
    }
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
        if (xAnswers()) {
            qputenv("QT_QPA_PLATFORM", "xcb");
            return true;
        }
        tried << xTried();
    }
    if (tried.isEmpty())
        tried << QStringLiteral("neither WAYLAND_DISPLAY nor DISPLAY is set");
    return noDisplay(tried);
}

} // namespace forms
