#!/usr/bin/python3
"""In a real window, on X11 or on Wayland (whichever the environment names),
as a person would: the names and the message given on the command line fill
the entry page, and on the card page Ctrl+S and Enter in the save dialog keep
the card under its proposed name in Pictures, the very file the command line
writes for the same texts; Ctrl+P and Enter print it, with no printer to a
PDF of the same name beside it.

    tst_keepcard.py PROGRAM

Run it under dbus-run-session inside with-xvfb.sh or with-weston.sh."""

import os
import subprocess
import sys
import tempfile

import screens
from screenreader import INVITATION, Atspi, Program, TestFailure, check, wait_until

TEXTS = ["--to", "Ann & Bob", "--from", "Zoë", "--message", "Many happy returns!"]


def whole_pdf(path):
    """The printer writes its file as it goes: the PDF is whole once it reads."""
    return subprocess.run(["pdfinfo", path], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0


def wait_for_focus(window):
    """Keys go to the window in front, which a window becomes a moment after
    it shows; a dialog that closes hands the focus back a moment later."""
    wait_until(lambda: window.get_state_set().contains(Atspi.StateType.ACTIVE),
               f'the window "{window.get_name()}" has the focus')


def keep_and_print(executable, screen, home):
    environment = {"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config")}
    kept = os.path.join(home, "Pictures", "Birthday card for Ann & Bob.gif")
    printed = os.path.join(home, "Pictures", "Birthday card for Ann & Bob.pdf")
    program = Program(executable, TEXTS, extra_environment=environment)
    try:
        program.find_window()
        program.press("View Card")
        wait_until(lambda: any(c.get_name() == INVITATION for c in program.controls()), "the invitation shows")
        program.press(INVITATION)
        wait_until(lambda: any(c.get_name() == "Send it now" for c in program.controls()), "the card shows")

        wait_for_focus(program.window)
        screen.key("ctrl+s")
        wait_for_focus(program.wait_for_top_level("Save Card As"))
        screen.key("Return")
        wait_until(lambda: os.path.exists(kept), f"Ctrl+S and Enter keep the card at {kept}")

        wait_for_focus(program.window)
        screen.key("ctrl+p")
        wait_for_focus(program.wait_for_top_level("Print Card"))
        screen.key("Return")  # to the file the print dialog offers when there is no printer
        wait_until(lambda: whole_pdf(printed), "Ctrl+P and Enter print the card")
        text = subprocess.run(["pdftotext", printed, "-"], capture_output=True, text=True, check=True).stdout
        check("Dear Ann & Bob" in text, f"the printed card has no text: {text!r}")

        program.close_window(screen)
    finally:
        program.stop()

    saved = os.path.join(home, "from-the-command-line.gif")
    subprocess.run([executable, *TEXTS, "--save", saved], check=True, env=dict(os.environ, **environment))
    with open(kept, "rb") as window_file, open(saved, "rb") as command_line_file:
        check(window_file.read() == command_line_file.read(), "the window kept another card than the command line")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    screen = screens.current_screen()
    print(f"on {screen.name}")
    with tempfile.TemporaryDirectory() as home:
        os.mkdir(os.path.join(home, "Pictures"))
        try:
            keep_and_print(sys.argv[1], screen, home)
        except TestFailure as failure:
            print(f"FAIL ({screen.name}): {failure}", file=sys.stderr)
            sys.exit(1)
    print("PASS: the window keeps and prints the card the command line writes")


if __name__ == "__main__":
    main()
