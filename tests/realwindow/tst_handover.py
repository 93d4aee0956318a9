#!/usr/bin/python3
"""In a real window, on X11 or on Wayland (whichever the environment names),
as a person would: on the card page the right-click menu's Email Card…
hands the animated card to the user's own mail program, and the card
dragged onto another window hands it over as a file and as an image.

The mail program is a stand-in that records what it is given, registered as
the default mailto handler through its own desktop entry. The texts hold
what could end a field of a mail or of a command, and each field the far end
reads must carry them exactly. Each case has a session bus of its own:
  direct     the stand-in, named as Evolution is, started by the program
             itself with a mailto: address that carries the card
  kde        the stand-in chosen in KDE's own settings, another program the
             default elsewhere; the person is told the card may be missing
  portal     inside a sandbox (a Snap): the real xdg-desktop-portal and its
             GTK back end (GNOME)
  xdg-email  inside a sandbox, no portal on the bus: xdg-email, from xdg-utils
  silent portal   inside a sandbox, a portal that never answers: xdg-email
             all the same, once the portal has had its time
  neither    no mail program, no portal and no xdg-email: a message offers
             Save Card As…
  drag       the card dragged onto a small drop target of the test
  drag, no file   the same where the cache cannot be written: the drag
             carries the picture, and the person is told why not the file

    tst_handover.py PROGRAM DROP-TARGET

Run it inside with-xvfb.sh or with-weston.sh."""

import itertools
import os
import subprocess
import sys
import tempfile
import time
import urllib.parse

import screens
from screenreader import INVITATION, Atspi, Program, TestFailure, check, wait_until

RECIPIENT = 'Zoë & Σοφία, "Bo" #1 \\c'
SENDER = "x',to='evil@example.com',x='"
MESSAGE = "C:\\new\\temp + & % # 'q' \"d\", done"
TEXTS = ["--to", RECIPIENT, "--from", SENDER, "--message", MESSAGE]
ATTACHMENT_NAME = "Birthday card for Zoë Σοφία Bo 1 c.gif"
MAYBE_WITHOUT_CARD = "The card was handed to your mail program."
SANDBOXED = ["portal", "xdg-email", "silent portal"]
SILENT_PORTAL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "silentportal.py")
ALWAYS = ["org.a11y.Bus", "ca.desrt.dconf"]
DROP_TARGET_COLOUR = (0, 255, 255)  # the drop target's window, all of it
PORTAL = ["org.freedesktop.portal.Desktop", "org.freedesktop.impl.portal.desktop.gtk",
          "org.freedesktop.impl.portal.PermissionStore"]
STAND_IN = """#!/bin/sh
# Records the mail it is asked to write, one argument a line.
printf '%s\\n' "$@" > "$0.record"
"""


def prepare(folder, case):
    """The private session: its bus's services, the stand-in mail program as
    the mailto handler, a home with a cache."""
    services = os.path.join(folder, "services")
    os.makedirs(services)
    for name in ALWAYS + (PORTAL if case == "portal" else []):
        os.symlink(f"/usr/share/dbus-1/services/{name}.service", os.path.join(services, f"{name}.service"))
    if case == "silent portal":
        with open(os.path.join(services, "silent-portal.service"), "w", encoding="utf-8") as service:
            service.write(f"[D-BUS Service]\nName=org.freedesktop.portal.Desktop\n"
                          f"Exec=/usr/bin/python3 {SILENT_PORTAL}\n")
    with open(os.path.join(folder, "bus.conf"), "w", encoding="utf-8") as conf:
        conf.write(f"""<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <servicedir>{services}</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
""")
    mailer = os.path.join(folder, "bin", stand_in_name(case))
    os.makedirs(os.path.dirname(mailer))
    with open(mailer, "w", encoding="utf-8") as script:
        script.write(STAND_IN)
    os.chmod(mailer, 0o755)
    applications = os.path.join(folder, "data", "applications")
    os.makedirs(applications)
    with open(os.path.join(applications, "tallowin-test-mail.desktop"), "w", encoding="utf-8") as entry:
        entry.write(f"[Desktop Entry]\nType=Application\nName=Test mail\nExec={mailer} %u\n"
                    "MimeType=x-scheme-handler/mailto;\n")
    os.makedirs(os.path.join(folder, "config"))
    default = "someone-else.desktop" if case == "kde" else "tallowin-test-mail.desktop"
    with open(os.path.join(folder, "config", "mimeapps.list"), "w", encoding="utf-8") as defaults:
        defaults.write(f"[Default Applications]\nx-scheme-handler/mailto={default}\n")
    with open(os.path.join(folder, "config", "emaildefaults"), "w", encoding="utf-8") as kde:
        kde.write("[Defaults]\nProfile=Default\n\n[PROFILE_Default]\nEmailClient=tallowin-test-mail.desktop\n")
    os.makedirs(os.path.join(folder, "home", "Pictures"))
    if case == "drag, no file":  # a file stands where the cache should be
        with open(os.path.join(folder, "cache"), "w", encoding="utf-8") as blocking:
            blocking.write("not a folder")
    desktop = {"portal": "GNOME", "kde": "KDE"}.get(case, "")
    return dict(os.environ, XDG_DATA_HOME=os.path.join(folder, "data"),
                XDG_CONFIG_HOME=os.path.join(folder, "config"), XDG_CACHE_HOME=os.path.join(folder, "cache"),
                HOME=os.path.join(folder, "home"), XDG_CURRENT_DESKTOP=desktop)


def stand_in_name(case):
    """Named as Evolution is, the stand-in is taken for a program known to
    read the card from the address."""
    return "evolution" if case == "direct" else "record-mail"


def open_card_page(program):
    program.find_window()
    program.press("View Card")
    wait_until(lambda: any(c.get_name() == INVITATION for c in program.controls()), "the invitation shows")
    program.press(INVITATION)
    wait_until(lambda: any(c.get_name() == "Send it now" for c in program.controls()), "the card shows")
    wait_until(lambda: program.window.get_state_set().contains(Atspi.StateType.ACTIVE), "the window has the focus")


CARD_SPOT = (300, 250)  # a point of the card page away from its button


def card_origin(screen, program):
    """Where the window's inner area stands on the screen."""
    if screen.name == "X11":
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.process.pid),
                                "--name", "^Birthday$"], capture_output=True, text=True).stdout.split()
        check(found, "the program's window is not on the X display")
        subprocess.run(["xdotool", "mousemove", "--window", found[0], "0", "0"], check=True, timeout=15)
        place = dict(line.split("=") for line in subprocess.run(
            ["xdotool", "getmouselocation", "--shell"], capture_output=True, text=True, check=True).stdout.split())
        return int(place["X"]), int(place["Y"])
    # On Wayland a window knows nothing of where it stands: the card page's
    # black edges show it. With both cores busy, the compositor may take its
    # time to show the page and to take each screenshot.
    found = wait_until(lambda: screens.find_rectangle(screen.screenshot(), (0, 0, 0), (725, 565)),
                       "the card page shows on the screen", seconds=60)
    return found[0], found[1]


def choose_email_card(screen, program):
    """A right click on the card, then the menu's last entry."""
    choose_from_menu(screen, program, "Up")  # from no entry to the last


def choose_from_menu(screen, program, key):
    """A right click on the card, then the entry the key leads to. The menu
    is a pop-up, which the accessibility bus does not list on Wayland: it
    shows on the screen, at the pointer."""
    x, y = card_origin(screen, program)
    screen.move_pointer(x + CARD_SPOT[0], y + CARD_SPOT[1])
    menu_area = (x + CARD_SPOT[0], y + CARD_SPOT[1], 100, 60)
    before = screen.screenshot()
    screen.press_button("right")
    screen.release_button("right")
    wait_until(lambda: screens.count(screen.screenshot(), menu_area, (0, 0, 0))
               < screens.count(before, menu_area, (0, 0, 0)) // 2, "the right-click menu shows")
    screen.key(key)
    screen.key("Return")


def card_as_saved(executable, environment, extension):
    """The card the command line writes for the same texts."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "card." + extension)
        subprocess.run([executable, *TEXTS, "--save", path], check=True, env=environment)
        with open(path, "rb") as saved:
            return saved.read()


def check_attachment(path, environment, executable):
    check(os.path.basename(path) == ATTACHMENT_NAME, f"the attachment is named {os.path.basename(path)!r}")
    cards = os.path.join(environment["XDG_CACHE_HOME"], "tallowin", "cards")
    check(os.path.dirname(os.path.dirname(path)) == cards, f"the attachment {path} is not in {cards}")
    check(os.stat(cards).st_mode & 0o077 == 0, "others can look into the attachment folder")
    with open(path, "rb") as attached:
        check(attached.read() == card_as_saved(executable, environment, "gif"),
              "the attachment is not the animated card the command line writes")


def check_mail(folder, environment, executable, case):
    record = os.path.join(folder, "bin", stand_in_name(case) + ".record")
    wait_until(lambda: os.path.exists(record) and os.path.getsize(record) > 0, "the mail program is asked to write",
               seconds=60)
    with open(record, encoding="utf-8") as lines:
        address = lines.read().strip()
    check(address.startswith("mailto:?"), f"the mail program got {address!r}, not a mail without an address")
    # The portal's back end adds the attachment's path last, as it is; the
    # program itself and xdg-email add it encoded, as attach=.
    fields, _, path = address[len("mailto:?"):].partition("&attachment=")
    check(bool(path) == (case == "portal"), f"the mail program got {address!r}, not by way of the case's {case}")
    fields = urllib.parse.parse_qs(fields)
    subject = f"Birthday card for {RECIPIENT}"
    check(fields.get("subject") == [subject], f"the subject is {fields.get('subject')}, not {[subject]}")
    body = [text.replace("\r\n", "\n") for text in fields.get("body", [])]  # a mailto: body breaks lines with CR LF
    check(body == [f"{MESSAGE}\n\nFrom {SENDER}"], f"the body is {body}")
    attached = [path] if path else [urllib.parse.unquote(urllib.parse.urlparse(url).path) for url in fields.get("attach", [])]
    check(len(attached) == 1 and set(fields) <= {"subject", "body", "attach"}, f"the mail carries {fields}")
    check_attachment(attached[0], environment, executable)


def descendants(accessible):
    for index in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(index)
        if child is not None:
            yield child
            yield from descendants(child)


def check_told_maybe_without_card(program, told):
    """The person is told when the card may not have reached the mail."""
    if told:
        message = program.wait_for_top_level("Tallowin", Atspi.Role.ALERT)
        shown = [(child.get_role_name(), child.get_name()) for child in descendants(message)]
        check(("label", MAYBE_WITHOUT_CARD) in shown and ("push button", "Save Card As…") in shown,
              f"the message shows {shown}")
    else:
        time.sleep(1)  # time enough for a message to show, were there one
        shown = [top.get_name() for top in descendants(program.application) if top.get_parent() == program.application
                 and top.get_state_set().contains(Atspi.StateType.SHOWING)]
        check(shown == ["Birthday"], f"the program shows {shown}")


def check_message_offers_saving(screen, program):
    message = program.wait_for_top_level("Tallowin", Atspi.Role.ALERT)
    shown = [(child.get_role_name(), child.get_name()) for child in descendants(message)]
    check(("label", "No mail program could be reached to send the card.") in shown, f"the message shows {shown}")
    save = [child for child in descendants(message) if (child.get_role_name(), child.get_name()) == ("push button",
                                                                                                    "Save Card As…")]
    check(len(save) == 1, f"the message offers {shown}")
    check(Atspi.Action.do_action(save[0], 0), "pressing Save Card As… failed")
    program.wait_for_top_level("Save Card As")
    screen.key("Escape")


def drag_card(screen, program, executable, environment, folder, with_file):
    dropped = os.path.join(folder, "dropped")
    os.mkdir(dropped)
    # On Wayland the seat gets its pointer at the first move, and a press sent
    # before the windows have taken the new pointer reaches none of them: the
    # pointer comes now, while the drop target starts.
    screen.move_pointer(0, 0)
    target = subprocess.Popen([os.environ["DROP_TARGET"], dropped], env=environment)
    try:
        place = wait_until(lambda: screens.find_rectangle(screen.screenshot(), DROP_TARGET_COLOUR, (240, 240)),
                           "the drop target shows")
        if screen.name == "Wayland":
            # The compositor puts new windows anywhere, and the press that
            # starts the drag raises the card's window over whatever it
            # covers: the two are put side by side.
            width = screen.screenshot().size[0]
            screen.place("Birthday", 10, 50)
            screen.place("drop target", width - 270, 50)
            place = wait_until(lambda: screens.find_rectangle(screen.screenshot(), DROP_TARGET_COLOUR, (240, 240))
                               if screens.find_rectangle(screen.screenshot(), DROP_TARGET_COLOUR, (240, 240))
                               and screens.find_rectangle(screen.screenshot(), DROP_TARGET_COLOUR,
                                                          (240, 240))[0] > width // 2 else None,
                               "the drop target stands beside the card")
        x, y = card_origin(screen, program)
        start = (x + CARD_SPOT[0], y + CARD_SPOT[1])
        end = (place[0] + 120, place[1] + 120)
        screen.move_pointer(*start)
        screen.press_button("left")
        screen.move_pointer(start[0] + (end[0] - start[0]) // 30, start[1] + (end[1] - start[1]) // 30)
        time.sleep(0.5)  # a person's hold before the card moves
        for step in range(2, 31):  # a person's drag: many small moves
            screen.move_pointer(start[0] + (end[0] - start[0]) * step // 30,
                                start[1] + (end[1] - start[1]) * step // 30)
            time.sleep(0.02)
        # The card is let go once its drag is over the target: with both
        # cores busy the drag may start late, and a pointer that keeps
        # moving brings it there.
        nudges = itertools.cycle([0, 4])

        def over_target():
            nudge = next(nudges)
            screen.move_pointer(end[0] + nudge, end[1] + nudge)
            time.sleep(0.05)
            return os.path.exists(os.path.join(dropped, "over"))

        wait_until(over_target, "the card's drag reaches the drop target", seconds=60)
        screen.release_button("left")
        wait_until(lambda: os.path.exists(os.path.join(dropped, "taken")), "the drop target takes the card")
    finally:
        target.kill()
        target.wait()
    with open(os.path.join(dropped, "formats"), encoding="utf-8") as listed:
        formats = listed.read().split()
    check("image/png" in formats, f"the drag carries {formats}")
    uri_list = os.path.join(dropped, "uri-list")
    files = []
    if os.path.exists(uri_list):
        with open(uri_list, encoding="utf-8") as uris:
            files = [line.strip() for line in uris.read().splitlines() if line.strip()]
    if with_file:
        check(len(files) == 1 and files[0].startswith("file://"), f"the drag carries the files {files}")
        check_attachment(urllib.parse.unquote(urllib.parse.urlparse(files[0]).path), environment, executable)
    else:
        check(files == [], f"the drag carries the files {files}")
    with open(os.path.join(dropped, "image.png"), "rb") as image:
        check(image.read() == card_as_saved(executable, environment, "png"),
              "the dragged image is not the card the command line writes")


def run_case(case, executable, folder):
    """Inside the case's own session bus."""
    screen = screens.current_screen()
    environment = dict(os.environ)
    if case == "neither":
        environment["PATH"] = os.path.join(folder, "bin")  # no xdg-mime and no xdg-email to be found
    if case in SANDBOXED:
        environment["SNAP"] = "/snap/tallowin/1"
    program = Program(executable, TEXTS, extra_environment=environment)
    try:
        open_card_page(program)
        if case.startswith("drag"):
            with_file = case == "drag"
            drag_card(screen, program, executable, os.environ, folder, with_file)
            if not with_file:
                message = program.wait_for_top_level("Tallowin", Atspi.Role.ALERT)
                shown = [child.get_name() for child in descendants(message)]
                check("The card was dragged as a still picture only." in shown
                      and any("could not be written" in text for text in shown), f"the message shows {shown}")
        else:
            choose_email_card(screen, program)
            if case == "neither":
                check_message_offers_saving(screen, program)
            else:
                check_mail(folder, os.environ, executable, case)
                check_told_maybe_without_card(program, told=case != "direct")
        wait_until(lambda: any(c.get_name() == "Send it now" for c in program.controls()), "the card stays")
        program.close_window(screen)
    finally:
        program.stop()


def main():
    if len(sys.argv) == 5 and sys.argv[1] == "--inside":
        _, _, case, executable, folder = sys.argv
        try:
            run_case(case, executable, folder)
        except TestFailure as failure:
            print(f"FAIL ({screens.current_screen().name}, {case}): {failure}", file=sys.stderr)
            sys.exit(1)
        return
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    executable = sys.argv[1]
    screen = screens.current_screen()
    cases = ["direct", "kde", "portal", "xdg-email", "silent portal", "neither", "drag", "drag, no file"]
    failed = []
    for case in cases:
        with tempfile.TemporaryDirectory() as folder:
            environment = prepare(folder, case)
            inside = subprocess.run(["dbus-run-session", "--config-file", os.path.join(folder, "bus.conf"), "--",
                                     sys.executable, __file__, "--inside", case, executable, folder],
                                    env=dict(environment, DROP_TARGET=sys.argv[2]), timeout=120)
            if inside.returncode != 0:
                failed.append(case)
            else:
                print(f"PASS ({screen.name}, {case})")
    if failed:
        sys.exit(f"FAIL ({screen.name}): {', '.join(failed)}")


if __name__ == "__main__":
    main()
