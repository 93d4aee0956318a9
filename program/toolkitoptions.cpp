#include "toolkitoptions.h"

#include <array>

// clang-format off
static constexpr std::array Options{
    ToolkitOption{"platform", "NAME", "the window system: wayland, xcb, offscreen, ...", true},
    ToolkitOption{"platformpluginpath", "PATH", "where to look for window system plugins", true},
    ToolkitOption{"platformtheme", "NAME", "the desktop theme to follow"},
    ToolkitOption{"plugin", "NAME", "an extra input plugin to load"},
    ToolkitOption{"display", "DISPLAY", "the X display to open the window on", true},
    ToolkitOption{"qwindowgeometry", "GEOMETRY", "the window's size and place, as WIDTHxHEIGHT+X+Y"},
    ToolkitOption{"geometry", "GEOMETRY", "the same, on X11"},
    ToolkitOption{"qwindowtitle", "TITLE", "the window's title"},
    ToolkitOption{"title", "TITLE", "the same, on X11"},
    ToolkitOption{"qwindowicon", "FILE", "the window's icon"},
    ToolkitOption{"icon", "FILE", "the same, on X11"},
    ToolkitOption{"name", "NAME", "the application name the window system sees"},
    ToolkitOption{"style", "STYLE", "the widget style: fusion, windows, ..."},
    ToolkitOption{"stylesheet", "FILE", "a style sheet to apply"},
    ToolkitOption{"reverse", nullptr, "lay the window out right to left"},
    ToolkitOption{"session", "ID", "restore the session with this identifier"},
    ToolkitOption{"widgetcount", nullptr, "print how many widgets were left at the end"},
    ToolkitOption{"qmljsdebugger", "PORT", "the QML debugger's port"},
    ToolkitOption{"nograb", nullptr, "never grab the mouse or the keyboard"},
    ToolkitOption{"dograb", nullptr, "grab even when run under a debugger"},
    ToolkitOption{"visual", "ID", "the X visual to use"},
};
// clang-format on

std::span<const ToolkitOption> toolkitOptions()
{
    return Options;
}
