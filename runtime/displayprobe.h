// Before the toolkit opens a window, asks the window systems themselves
// whether they answer: the toolkit stops with a page of errors and a core
// dump when none does.
#pragma once

namespace forms {

// Picks the window system to open the window on: the Wayland display when it
// answers, otherwise the X display. Returns false, after saying in one line
// on stderr what was tried, when none answers. A platform or X display
// chosen by the user (QT_QPA_PLATFORM, -platform, -display) wins, when it
// answers.
[[nodiscard]] bool chooseDisplay(int argc, char *argv[]);

} // namespace forms
