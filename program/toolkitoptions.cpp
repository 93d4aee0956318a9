/*
 * Holds the toolkit's own command-line options as one static table, in the order listed. Each
 * entry has the word that stands for its value in the help (null for a switch), a help line and a
 * flag. The help lines are only marked with QT_TRANSLATE_NOOP under the "ToolkitOptions" context,
 * so each entry stores the English text, and whatever shows it must translate it in that same
 * context. Three entries set the flag: platform, platformpluginpath and display. toolkitOptions
 * hands out the whole table read-only.
 */
#include "toolkitoptions.h"

#include <QtGlobal>

#include <array>

// clang-format off
static constexpr std::array Options{
    ToolkitOption{"platform", "NAME", QT_TRANSLATE_NOOP("ToolkitOptions", "the window system: wayland, xcb, offscreen, ..."), true},
    ToolkitOption{"platformpluginpath", "PATH", QT_TRANSLATE_NOOP("ToolkitOptions", "where to look for window system plugins"), true},
    ToolkitOption{"platformtheme", "NAME", QT_TRANSLATE_NOOP("ToolkitOptions", "the desktop theme to follow")},
    ToolkitOption{"plugin", "NAME", QT_TRANSLATE_NOOP("ToolkitOptions", "an extra input plugin to load")},
    ToolkitOption{"display", "DISPLAY", QT_TRANSLATE_NOOP("ToolkitOptions", "the X display to open the window on"), true},
    ToolkitOption{"qwindowgeometry", "GEOMETRY", QT_TRANSLATE_NOOP("ToolkitOptions", "the window's size and place, as WIDTHxHEIGHT+X+Y")},
    ToolkitOption{"geometry", "GEOMETRY", QT_TRANSLATE_NOOP("ToolkitOptions", "the same, on X11")},
    ToolkitOption{"qwindowtitle", "TITLE", QT_TRANSLATE_NOOP("ToolkitOptions", "the window's title")},
    ToolkitOption{"title", "TITLE", QT_TRANSLATE_NOOP("ToolkitOptions", "the same, on X11")},
    ToolkitOption{"qwindowicon", "FILE", QT_TRANSLATE_NOOP("ToolkitOptions", "the window's icon")},
    ToolkitOption{"icon", "FILE", QT_TRANSLATE_NOOP("ToolkitOptions", "the same, on X11")},
    ToolkitOption{"name", "NAME", QT_TRANSLATE_NOOP("ToolkitOptions", "the application name the window system sees")},
    ToolkitOption{"style", "STYLE", QT_TRANSLATE_NOOP("ToolkitOptions", "the widget style: fusion, windows, ...")},
    ToolkitOption{"stylesheet", "FILE", QT_TRANSLATE_NOOP("ToolkitOptions", "a style sheet to apply")},
    ToolkitOption{"reverse", nullptr, QT_TRANSLATE_NOOP("ToolkitOptions", "lay the window out right to left")},
    ToolkitOption{"session", "ID", QT_TRANSLATE_NOOP("ToolkitOptions", "restore the session with this identifier")},
    ToolkitOption{"widgetcount", nullptr, QT_TRANSLATE_NOOP("ToolkitOptions", "print how many widgets were left at the end")},
    ToolkitOption{"qmljsdebugger", "PORT", QT_TRANSLATE_NOOP("ToolkitOptions", "the QML debugger's port")},
    ToolkitOption{"nograb", nullptr, QT_TRANSLATE_NOOP("ToolkitOptions", "never grab the mouse or the keyboard")},
    ToolkitOption{"dograb", nullptr, QT_TRANSLATE_NOOP("ToolkitOptions", "grab even when run under a debugger")},
    ToolkitOption{"visual", "ID", QT_TRANSLATE_NOOP("ToolkitOptions", "the X visual to use")},
};
// clang-format on

std::span<const ToolkitOption> toolkitOptions()
{
    // The span views the static array itself, so it stays valid for the whole run and never needs
    // freeing.
    return Options;
}
