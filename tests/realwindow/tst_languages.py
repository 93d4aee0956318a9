"""The whole flow in a real window in every language the program speaks,
driven as a screen reader drives it: the desktop's language names the
window, its prompts and its buttons; the card greets, signs and wishes in
it; the thanks are in it. Run on X11 or Wayland, whichever the session has.
Usage: tst_languages.py TALLOWIN TRANSLATIONS_DIR"""

import os
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

import screens
from screenreader import Program, TestFailure, wait_until

RECIPIENT = "Zoë & Σοφία"
SCREENSHOTS = ("de", "ru", "ar", "ja")  # the cards kept where SCREENSHOT_DIR says
SENDER = "Bo"


def texts_of(ts_file):
    """English text to its translation, per context, from a Qt Linguist file."""
    texts = {}
    if ts_file is None:
        return texts
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            texts[(name, message.findtext("source"))] = message.findtext("translation") or message.findtext("source")
    return texts


def run_language(executable, code, ts_file, screen):
    texts = texts_of(ts_file)

    def window_text(source):
        return texts.get(("frm_Birthday", source), source)

    def card_pattern(source, name):
        return texts.get(("CardWords", source), source).replace("%1", name)

    def press(name):
        wait_until(lambda: ("push button", name) in program.showing(), f"the button {name!r} shows in {code}")
        program.press(name)

    program = Program(executable, extra_environment={"LANGUAGE": code, "LANG": f"{code}.UTF-8",
                                                     "LC_ALL": "", "LC_MESSAGES": ""})
    try:
        program.find_window(window_text("Birthday"))
        program.fill(window_text("Name of Receipient :"), RECIPIENT)
        program.fill(window_text("Name of Sender :"), SENDER)
        press(window_text("View Card"))
        press(window_text("Click here to view Birthday Card now !"))
        greeting = card_pattern("Dear %1", RECIPIENT)
        wish = window_text("Happy Birthday!!  Hope you have a great year and more to come before you...")
        card = [("label", greeting), ("label", card_pattern("From %1", SENDER)), ("label", wish),
                ("push button", window_text("Send it now"))]
        wait_until(lambda: all(shown in program.showing() for shown in card), f"the card shows in {code}")
        if code in SCREENSHOTS:
            keep_screenshot(screen, program, code, "card", (0, 0, 0))
        press(window_text("Send it now"))
        thanks = [("label", window_text("Thank You !! © Glimmerdew")),
                  ("label", window_text("The Card has been now sent to the receipient~~"))]
        wait_until(lambda: all(shown in program.showing() for shown in thanks), f"the thanks show in {code}")
        program.close_window(screen, f"{code}: ", window_text("Birthday"))
    finally:
        program.stop()


def keep_screenshot(screen, program, code, page, background):
    """The page as it shows, cut from the screen at the window's inner area,
    whose background reaches its four edges; kept where SCREENSHOT_DIR says."""
    if not os.environ.get("SCREENSHOT_DIR"):
        return
    size = program.window_extents()[2:]

    def page_area():
        image = screen.screenshot()
        area = screens.find_rectangle(image, background, size)
        return area and image.crop((area[0], area[1], area[0] + area[2], area[1] + area[3]))

    wait_until(page_area, f"the {page} page shows whole").save(
        os.path.join(os.environ["SCREENSHOT_DIR"], f"{page}-{code}-{screen.name.lower()}.png"))


def languages(executable):
    """The codes of the languages the program speaks, as its help names them."""
    help_text = subprocess.run([executable, "--help"], env=dict(os.environ, LANG="C.UTF-8", LANGUAGE=""),
                               capture_output=True, text=True, check=True, timeout=60).stdout
    line = next(line for line in help_text.splitlines() if line.startswith("Languages of the card: "))
    return line[len("Languages of the card: "):].split(", ")


def main():
    executable, translations = sys.argv[1], sys.argv[2]
    screen = screens.current_screen()
    codes = languages(executable)
    failures = 0
    for code in codes:
        ts_file = os.path.join(translations, f"tallowin_{code}.ts")
        try:
            run_language(executable, code, ts_file if code != "en" else None, screen)
            print(f"PASS: {code} on {screen.name}")
        except TestFailure as failure:
            failures += 1
            print(f"FAIL: {code} on {screen.name}: {failure}")
    print(f"{len(codes) - failures} passed, {failures} failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
