#include "displayprobe.h"

#include "platformplugins.h"
#include "printable.h"
#include "translate.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <wayland-client-core.h>
#include <xcb/xcb.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace forms {

namespace {

void quietly(const char *, va_list)
{ }

void say(const QString &line)
{
    std::fprintf(stderr, "%s\n", qPrintable(line));
}

bool waylandAnswers()
{
    wl_log_set_handler_client(quietly); // the reason is ours to tell, in one line
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return false;
    wl_display_disconnect(display);
    return true;
}

bool xAnswers(const QByteArray &displayName)
{
    xcb_connection_t *connection = xcb_connect(displayName.constData(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

// The value of a toolkit option such as -platform or -display (one dash or
// two, the value in the next word), or else of the environment variable.
QByteArray chosen(int argc, char *argv[], const char *option, const char *variable)
{
    for (int i = 1; i + 1 < argc; ++i) {
        const char *name = argv[i] + (std::strncmp(argv[i], "--", 2) == 0 ? 2 : 1);
        if (argv[i][0] == '-' && std::strcmp(name, option) == 0)
            return argv[i + 1];
    }
    return qgetenv(variable);
}

bool noDisplay(const QStringList &tried)
{
    say(translate("DisplayProbe", "tallowin: no display to open the window on: %1; start it from a desktop session")
            .arg(tried.join(QStringLiteral("; "))));
    return false;
}

QString waylandTried()
{
    const QString name = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? QStringLiteral("wayland-0")
                                                                        : qEnvironmentVariable("WAYLAND_DISPLAY");
    return forms::translate("DisplayProbe", "the Wayland display \"%1\" does not answer").arg(printable(name));
}

QString xTried(const QByteArray &displayName)
{
    if (displayName.isEmpty())
        return forms::translate("DisplayProbe", "no X display is named (DISPLAY is not set)");
    return forms::translate("DisplayProbe", "the X display \"%1\" does not answer")
        .arg(printable(QString::fromLocal8Bit(displayName)));
}

// The toolkit aborts with a page of errors when it has no plugin for any of
// the platforms chosen ("wayland;xcb" tries both; options follow a colon).
bool platformInstalled(const QByteArray &platform, const QByteArray &pluginFolder)
{
    const QString folder = QFile::decodeName(pluginFolder);
    for (const QByteArray &choice : platform.split(';')) {
        if (isPlatformInstalled(QString::fromLocal8Bit(choice.split(':').constFirst()), folder))
            return true;
    }
    say(translate("DisplayProbe", "tallowin: no window system named \"%1\" is installed; the installed ones are: %2")
            .arg(printable(QString::fromLocal8Bit(platform)), installedPlatforms(folder).join(QStringLiteral(", "))));
    return false;
}

// The user's own choice of platform: only the two window systems can be
// asked beforehand; any other platform is the toolkit's to open.
bool chosenPlatformAnswers(const QByteArray &platform, const QByteArray &xDisplay, const QByteArray &pluginFolder)
{
    if (!platformInstalled(platform, pluginFolder))
        return false;
    // The toolkit takes the name in any case.
    if (platform.toLower() == "wayland" && !waylandAnswers())
        return noDisplay({waylandTried()});
    if (platform.toLower() == "xcb" && !xAnswers(xDisplay))
        return noDisplay({xTried(xDisplay)});
    return true;
}

} // namespace

bool chooseDisplay(int argc, char *argv[])
{
    const QByteArray xDisplay = chosen(argc, argv, "display", "DISPLAY");
    if (const QByteArray platform = chosen(argc, argv, "platform", "QT_QPA_PLATFORM"); !platform.isEmpty())
        return chosenPlatformAnswers(platform, xDisplay,
                                     chosen(argc, argv, "platformpluginpath", "QT_QPA_PLATFORM_PLUGIN_PATH"));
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
    if (!xDisplay.isEmpty()) {
        if (xAnswers(xDisplay)) {
            qputenv("QT_QPA_PLATFORM", "xcb");
            return true;
        }
        tried << xTried(xDisplay);
    }
    if (tried.isEmpty())
        tried << forms::translate("DisplayProbe", "neither WAYLAND_DISPLAY nor DISPLAY is set");
    return noDisplay(tried);
}

} // namespace forms
