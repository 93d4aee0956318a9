"""The built program seen through the accessibility bus, as a screen reader
sees it: its window, the controls showing on it, their names and texts, and
the actions a screen reader performs on them."""

import os
import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# The name a screen reader gives the one button left after the curtain.
INVITATION = "Click here to view Birthday Card now !"


class TestFailure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise TestFailure(message)


def wait_until(condition, what, seconds=15.0):
    """Asks again and again until the condition holds; returns its value."""
    deadline = time.monotonic() + seconds
    last_error = None
    while time.monotonic() < deadline:
        try:
            value = condition()
            if value:
                return value
        except gi.repository.GLib.Error as error:  # a control went away while asked
            last_error = error
        time.sleep(0.05)
    raise TestFailure(f"timed out after {seconds:.0f} s waiting until {what}"
                      + (f" (last error: {last_error})" if last_error else ""))


def role_and_name(control):
    return (control.get_role_name(), control.get_name())


def text_of(control):
    return Atspi.Text.get_text(control, 0, -1)


def action_names(control):
    return [Atspi.Action.get_action_name(control, i) for i in range(Atspi.Action.get_n_actions(control))]


class Program:
    """The program started with its accessibility always on."""

    def __init__(self, executable, arguments=(), extra_environment=None, stderr=None):
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        environment.update(extra_environment or {})
        self.process = subprocess.Popen([executable, *arguments], env=environment, stderr=stderr)
        self.window = None
        self.application = None

    def wait_for_top_level(self, title, role=None):
        """A window of the program's with this title, once it shows; any role
        (a dialog as well as a main window) unless one is given."""
        def application():
            desktop = Atspi.get_desktop(0)
            for index in range(desktop.get_child_count()):
                candidate = desktop.get_child_at_index(index)
                if candidate is not None and candidate.get_process_id() == self.process.pid:
                    return candidate
            check(self.process.poll() is None, f"the program ended with status {self.process.returncode} "
                  "before its window reached the accessibility bus")
            return None

        if self.application is None:
            self.application = wait_until(application, "the program shows up on the accessibility bus")

        def window():
            for index in range(self.application.get_child_count()):
                candidate = self.application.get_child_at_index(index)
                if candidate is not None and candidate.get_name() == title \
                        and (role is None or candidate.get_role() == role) \
                        and candidate.get_state_set().contains(Atspi.StateType.SHOWING):
                    return candidate
            return None

        return wait_until(window, f'the program shows a window "{title}"')

    def find_window(self, title="Birthday"):
        self.window = self.wait_for_top_level(title, Atspi.Role.FRAME)
        return self.window

    def controls(self):
        """The controls showing on the window, in the order the bus lists them."""
        found = []
        for index in range(self.window.get_child_count()):
            control = self.window.get_child_at_index(index)
            if control is not None:
                found.append(control)
        return found

    def showing(self):
        """Role and name of every control listed, sorted; a control listed
        but not saying that it shows (as for a moment while a page changes)
        is marked so."""
        listed = []
        for control in self.controls():
            if control.get_state_set().contains(Atspi.StateType.SHOWING):
                listed.append(role_and_name(control))
            else:
                listed.append(("not showing",) + role_and_name(control))
        return sorted(listed)

    def wait_for_page(self, expected, page):
        try:
            wait_until(lambda: self.showing() == sorted(expected), f"the {page} page shows")
        except TestFailure:
            raise TestFailure(f"the {page} page: expected the controls\n  {sorted(expected)}\n"
                              f"showing, found\n  {self.showing()}")

    def control(self, role, name):
        matches = [c for c in self.controls() if role_and_name(c) == (role, name)]
        check(len(matches) == 1, f"expected one {role} {name!r} on the window, found {len(matches)}")
        return matches[0]

    def press(self, name):
        button = self.control("push button", name)
        check("Press" in action_names(button), f"{name!r} offers no Press action: {action_names(button)}")
        check(Atspi.Action.do_action(button, action_names(button).index("Press")), f"pressing {name!r} failed")

    def fill(self, prompt, text):
        box = self.control("text", prompt)
        check(Atspi.EditableText.set_text_contents(box, text), f"the text box {prompt!r} refused {text!r}")
        wait_until(lambda: text_of(box) == text, f"the text box {prompt!r} holds {text!r}", seconds=5)

    def window_extents(self, control=None):
        """Where the control (default: the window) is, relative to the window's inner area."""
        # Measured on the screen and taken from the window's place there: the
        # toolkit's own window coordinates give wrong sizes on X11.
        window = Atspi.Component.get_extents(self.window, Atspi.CoordType.SCREEN)
        extents = Atspi.Component.get_extents(control or self.window, Atspi.CoordType.SCREEN)
        return (extents.x - window.x, extents.y - window.y, extents.width, extents.height)

    def close_window(self, screen, moment="", title="Birthday"):
        """Asks the window to close, as its close button does, until the
        program ends, successfully: with both cores busy, a request may come
        before the window can take it, or reach a message that came late."""
        for _ in range(12):
            try:
                screen.request_close(title)
            except subprocess.CalledProcessError:
                pass  # the window is gone already; the program is ending
            try:
                status = self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                continue
            check(status == 0, f"{moment}the program ended with status {status}")
            return
        raise TestFailure(f"{moment}the program did not end within a minute of asking its window to close")

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
