#!/usr/bin/python3
"""The built program driven as a screen-reader user drives it, on X11 or on
Wayland (whichever the environment names), with the pixels checked on the
screen:

    tst_screenreader.py PROGRAM                        the whole flow, then close
    tst_screenreader.py PROGRAM --close-during-curtain the curtain over a window
                                                       filling the output, then a
                                                       close request mid-curtain

Run it under dbus-run-session inside with-xvfb.sh or with-weston.sh."""

import os
import sys
import tempfile
import time

import screens
import tst_handover
from screenreader import INVITATION, Atspi, Program, TestFailure, check, text_of, wait_until
from screens import BLACK, CYAN, LIGHT_GREEN, LIGHT_GREY, LIGHT_YELLOW, MAGENTA, ORANGE, RED

INNER_SIZE = (725, 565)
PROMPTS = {"recipient": "Name of Receipient :", "sender": "Name of Sender :",
           "message": "Enter text which you want appeared on the card :"}
SPECIAL_MESSAGE = "Happy Birthday!!  Hope you have a great year and more to come before you..."

# What a screen reader finds showing on each page (role, name).
ENTRY_PAGE = [
    ("label", "Welcome to Glimmerdew !! "),
    ("label", "Please enter the following in order to create a birthday card to your loved one."),
    ("label", PROMPTS["recipient"]), ("label", PROMPTS["sender"]), ("label", PROMPTS["message"]),
    ("text", PROMPTS["recipient"]), ("text", PROMPTS["sender"]), ("text", PROMPTS["message"]),
    ("push button", "View Card"),
    ("image", "A small heart"), ("image", "A small heart"), ("image", "A small flower"),
    ("image", "A border of blue flowers"),
]
INVITATION_PAGE = [("push button", INVITATION)]


def card_page(recipient, sender, message):
    return [
        ("label", "Dear " + recipient), ("label", "From " + sender), ("label", message),
        ("label", SPECIAL_MESSAGE),
        ("image", "A four-tier birthday cake"), ("image", "A gift box that bursts open with a teddy bear"),
        ("image", "A blue gift box"), ("image", "Two champagne glasses and a rose"),
        ("image", "Two turning stars"), ("image", "A cherub holding a heart"),
        ("push button", "Send it now"),
    ]


THANK_YOU_PAGE = [("label", "Thank You !! \u00a9 Glimmerdew"),
                  ("label", "The Card has been now sent to the receipient~~")]

# Texts a person might type, each read back exactly as typed.
ODD_TEXTS = ["Zoë Ωμέγα Юлия", "שלום مرحبا", "生日快乐 おめでとう 🎂🎉👨‍👩‍👧", "Tom & Jerry && &x", ""]
RECIPIENT, SENDER, MESSAGE = "Alice", "Bob & Co", "Many happy returns & 生日快乐 🎂"


class Window:
    """The program's window on the screen: its inner area, found from the
    pixels of the entry page, whose light grey reaches the four edges."""

    def __init__(self, screen, program):
        self.screen = screen
        self.program = program
        self.origin = None

    def locate(self):
        def inner_area():
            return screens.find_rectangle(self.screen.screenshot(), LIGHT_GREY, self.program.window_extents()[2:])

        area = wait_until(inner_area, f"the window's light grey inner area {self.program.window_extents()[2:]} shows")
        self.origin = area[:2]
        return area

    def on_screen(self, rect):
        return (rect[0] + self.origin[0], rect[1] + self.origin[1], rect[2], rect[3])

    def place_of(self, role, name):
        return self.on_screen(self.program.window_extents(self.program.control(role, name)))

    def inner(self):
        return self.on_screen(self.program.window_extents())

    def shot(self):
        return self.screen.screenshot()

    def wait_for_pixels(self, condition, what):
        wait_until(lambda: condition(self.shot()), what)
        return self.shot()


def keep_screenshot(image, window, page):
    folder = os.environ.get("SCREENSHOT_DIR")
    if folder and window.screen.name == "Wayland":
        inner = window.inner()
        image.crop((inner[0], inner[1], inner[0] + inner[2], inner[1] + inner[3])).save(
            os.path.join(folder, f"wayland-{page}.png"))


def check_keys_press_nothing(program, screen, control, page, expected):
    """Enter and Escape on the focused control leave the page as it is."""
    check(Atspi.Component.grab_focus(control), f"could not focus {control.get_name()!r}")
    wait_until(lambda: control.get_state_set().contains(Atspi.StateType.FOCUSED),
               f"{control.get_name()!r} has the focus")
    check(program.window.get_state_set().contains(Atspi.StateType.ACTIVE), "the window is not active")
    for key in ("Return", "KP_Enter", "Escape"):
        screen.key(key)
    time.sleep(0.5)  # nothing may happen: give the keys time to arrive
    check(program.showing() == sorted(expected), f"Enter or Escape changed the {page} page: {program.showing()}")


def entry_page(program, window):
    program.wait_for_page(ENTRY_PAGE, "entry")
    check(window.program.window_extents()[2:] == INNER_SIZE,
          f"the window's inner area is {window.program.window_extents()[2:]}, not {INNER_SIZE}")
    area = window.locate()
    print(f"  inner area on the screen: {area}")
    beside = window.shot()
    right_of, below = (area[0] + area[2], area[1], 1, area[3]), (area[0], area[1] + area[3], area[2], 1)
    check(not screens.only(beside, right_of, LIGHT_GREY) and not screens.only(beside, below, LIGHT_GREY),
          f"the light grey goes on beyond the inner area {area}")
    shown = window.wait_for_pixels(lambda s: screens.count(s, window.place_of("label", ENTRY_PAGE[0][1]), MAGENTA) > 50,
                                   "the title shows in magenta")
    inner = window.inner()
    check(shown.getpixel((inner[0] + 5, inner[1] + 5)) == LIGHT_GREY, "the entry page is not light grey")
    check(screens.count(shown, window.place_of("label", ENTRY_PAGE[1][1]), RED) > 50, "the request is not red")
    check(screens.count(shown, window.place_of("label", PROMPTS["recipient"]), ORANGE) > 20, "the prompt is not orange")
    keep_screenshot(shown, window, "entry")

    defaults = {"recipient": "Receipient", "sender": "Sender", "message": "Please type in the Birthday Message ^_^"}
    for box, text in defaults.items():
        control = program.control("text", PROMPTS[box])
        check(text_of(control) == text, f"the {box} box does not start with {text!r}")
        check(control.get_state_set().contains(Atspi.StateType.EDITABLE), f"the {box} box is not editable")
    for text in ODD_TEXTS:
        for prompt in PROMPTS.values():
            program.fill(prompt, text)
    program.fill(PROMPTS["recipient"], RECIPIENT)
    program.fill(PROMPTS["sender"], SENDER)
    program.fill(PROMPTS["message"], MESSAGE)
    check_keys_press_nothing(program, window.screen, program.control("push button", "View Card"), "entry", ENTRY_PAGE)


def invitation_page(program, window):
    program.press("View Card")
    program.wait_for_page(INVITATION_PAGE, "invitation")
    invitation = window.place_of("push button", INVITATION)
    shown = window.wait_for_pixels(lambda s: screens.only(s, window.inner(), BLACK, invitation),
                                   "the window is black but for the invitation")
    check(screens.count(shown, invitation, BLACK) < screens.area_of(invitation) / 2, "the invitation is not drawn")
    keep_screenshot(shown, window, "invitation")
    check_keys_press_nothing(program, window.screen, program.control("push button", INVITATION), "invitation",
                             INVITATION_PAGE)


def card(program, window):
    program.press(INVITATION)
    program.wait_for_page(card_page(RECIPIENT, SENDER, MESSAGE), "card")
    special = window.place_of("label", SPECIAL_MESSAGE)
    shown = window.wait_for_pixels(lambda s: screens.count(s, special, LIGHT_YELLOW) > 100,
                                   "the birthday wish shows in light yellow")
    check(screens.count(shown, window.place_of("label", "Dear " + RECIPIENT), RED) > 50, "'Dear Alice' is not red")
    check(screens.count(shown, window.place_of("label", "From " + SENDER), RED) > 50, "'From Bob & Co' is not red")
    check(screens.count(shown, window.place_of("label", MESSAGE), LIGHT_GREEN) > 50, "the message is not light green")
    check(screens.count(shown, window.place_of("image", "A four-tier birthday cake"), BLACK) == 0,
          "the cake lost its own dark background")
    send = window.place_of("push button", "Send it now")
    check(screens.count(shown, send, BLACK) < screens.area_of(send) / 2, "'Send it now' is not drawn")
    described = program.control("push button", "Send it now").get_description()
    check("Edit Texts: Ctrl+E" in described and "New Card: Ctrl+N" in described and "Menu key" in described,
          f"a screen reader is told of the card's steps as {described!r}")
    keep_screenshot(shown, window, "card")

    star = window.place_of("image", "Two turning stars")
    box = (star[0], star[1], star[0] + star[2], star[1] + star[3])
    first = shown.crop(box)
    wait_until(lambda: window.shot().crop(box) != first, "the stars turn")
    return send


def thank_you_page(program, window, send):
    program.press("Send it now")
    program.wait_for_page(THANK_YOU_PAGE, "thank-you")
    shown = window.wait_for_pixels(lambda s: screens.count(s, window.place_of("label", THANK_YOU_PAGE[1][1]), CYAN) > 100,
                                   "the sent note shows in cyan")
    check(screens.count(shown, window.place_of("label", THANK_YOU_PAGE[0][1]), LIGHT_YELLOW) > 50,
          "the thanks are not light yellow")
    check(screens.only(shown, send, BLACK), "'Send it now' is still drawn")
    keep_screenshot(shown, window, "thankyou")


def texts_in_boxes(program):
    return {box: text_of(program.control("text", prompt)) for box, prompt in PROMPTS.items()}


def choose_first_from_menu(program, window, item):
    """On X11 Shift+F10 opens the card's menu, which the accessibility bus
    lists, and the item is pressed over the bus, as a screen reader presses
    it. On Wayland the bus does not list the pop-up: a right click opens it,
    and the keys choose its first item."""
    if window.screen.name != "X11":
        tst_handover.choose_from_menu(window.screen, program, "Down")
        window.screen.move_pointer(0, 0)  # away from the window, whose pixels are looked at
        return
    window.screen.key("shift+F10")

    def menu_item():
        for menu in (program.window.get_child_at_index(i) for i in range(program.window.get_child_count())):
            if menu is not None and menu.get_role() == Atspi.Role.POPUP_MENU:
                for entry in (menu.get_child_at_index(i) for i in range(menu.get_child_count())):
                    if entry is not None and entry.get_name() == item:
                        return entry
        return None

    entry = wait_until(menu_item, f"the card's menu offers {item!r}")
    check(Atspi.Action.do_action(entry, 0), f"pressing {item!r} failed")


def back_to_edit_texts(program, window):
    """Edit Texts from the card's menu: the entry page again, on its light
    grey, the texts as typed; View Card closes the curtain again and shows
    the same card."""
    choose_first_from_menu(program, window, "Edit Texts")
    program.wait_for_page(ENTRY_PAGE, "entry, by Edit Texts,")
    typed = {"recipient": RECIPIENT, "sender": SENDER, "message": MESSAGE}
    check(texts_in_boxes(program) == typed, f"the boxes hold {texts_in_boxes(program)}, not {typed}")
    shown = window.wait_for_pixels(lambda s: s.getpixel((window.inner()[0] + 5, window.inner()[1] + 5)) == LIGHT_GREY,
                                   "the entry page is light grey again")
    check(screens.count(shown, window.place_of("label", ENTRY_PAGE[0][1]), MAGENTA) > 50, "the title is not shown")
    invitation_page(program, window)
    return card(program, window)


def new_card_after_thanks(program, window):
    """Ctrl+N on the thank-you page: the entry page with its starting texts."""
    window.screen.key("ctrl+n")
    program.wait_for_page(ENTRY_PAGE, "entry, by New Card,")
    starting = {"recipient": "Receipient", "sender": "Sender", "message": "Please type in the Birthday Message ^_^"}
    check(texts_in_boxes(program) == starting, f"the boxes hold {texts_in_boxes(program)}, not {starting}")
    window.wait_for_pixels(lambda s: s.getpixel((window.inner()[0] + 5, window.inner()[1] + 5)) == LIGHT_GREY,
                           "the entry page is light grey again")


def check_wayland_requests(log_path):
    with open(log_path, encoding="utf-8", errors="replace") as log:
        requests = [line.strip() for line in log if "xdg_toplevel@" in line and "set_" in line]
    for wanted in ('set_title("Birthday")', 'set_app_id("tallowin")'):
        check(any(wanted in line for line in requests),
              f"the program never sent xdg_toplevel.{wanted}; its requests: {requests}")


def whole_flow(executable, screen):
    with tempfile.NamedTemporaryFile(prefix="tallowin-wayland-", suffix=".log") as log:
        wayland = screen.name == "Wayland"
        program = Program(executable, extra_environment={"WAYLAND_DEBUG": "client"} if wayland else {},
                          stderr=log if wayland else None)
        try:
            program.find_window()
            window = Window(screen, program)
            for step in (entry_page, invitation_page):
                print(f"{step.__name__.replace('_', ' ')}")
                step(program, window)
            print("card")
            card(program, window)
            print("back by Edit Texts, and on to the card again")
            send = back_to_edit_texts(program, window)
            print("thank you page")
            thank_you_page(program, window, send)
            print("New Card")
            new_card_after_thanks(program, window)
            program.close_window(screen)
        finally:
            program.stop()
        if wayland:
            check_wayland_requests(log.name)


def close_during_curtain(executable, screen):
    """Over a window filling the output, the curtain leaves only the
    invitation; closed while the curtain runs, the program ends cleanly."""
    program = Program(executable)
    try:
        program.find_window()
        window = Window(screen, program)
        program.wait_for_page(ENTRY_PAGE, "entry")
        area = window.locate()
        size = screen.screenshot().size
        print(f"  inner area {area} on an output of {size}")
        check(area == (0, 0) + size, f"the window {area} does not fill the output {size}")
        started = time.monotonic()
        program.press("View Card")
        program.wait_for_page(INVITATION_PAGE, "invitation")
        print(f"  the curtain took {time.monotonic() - started:.2f} s")
        invitation = window.place_of("push button", INVITATION)
        shown = window.wait_for_pixels(lambda s: screens.only(s, area, BLACK, invitation),
                                       "the whole window is black but for the invitation")
        check(screens.count(shown, invitation, BLACK) < screens.area_of(invitation) / 2, "the invitation is not drawn")
        keep_screenshot(shown, window, "kiosk-invitation")
        program.close_window(screen, "closed after the curtain, ")
    finally:
        program.stop()

    program = Program(executable)
    try:
        program.find_window()
        program.wait_for_page(ENTRY_PAGE, "entry")
        program.press("View Card")
        check(program.showing() != sorted(INVITATION_PAGE), "the curtain ended before the close request could be sent")
        program.close_window(screen, "closed during the curtain, ")
    finally:
        program.stop()


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    executable = sys.argv[1]
    screen = screens.current_screen()
    print(f"on {screen.name}")
    try:
        if "--close-during-curtain" in sys.argv[2:]:
            close_during_curtain(executable, screen)
        else:
            whole_flow(executable, screen)
    except TestFailure as failure:
        print(f"FAIL ({screen.name}): {failure}", file=sys.stderr)
        sys.exit(1)
    print("PASS")


if __name__ == "__main__":
    main()
