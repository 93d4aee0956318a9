"""The pixels of the whole screen, on X11 and on Wayland, and the questions a
test asks of them. Rectangles are (x, y, width, height)."""

import glob
import os
import subprocess
import tempfile

from PIL import Image, ImageChops

from screenreader import TestFailure, check

# The colours the card shows.
LIGHT_GREY = (224, 224, 224)
BLACK = (0, 0, 0)
RED = (255, 0, 0)
ORANGE = (255, 128, 0)
MAGENTA = (255, 0, 255)
LIGHT_GREEN = (128, 255, 128)
LIGHT_YELLOW = (255, 255, 128)
CYAN = (0, 255, 255)


def area_of(rect):
    return rect[2] * rect[3]


def intersection(a, b):
    left, top = max(a[0], b[0]), max(a[1], b[1])
    right, bottom = min(a[0] + a[2], b[0] + b[2]), min(a[1] + a[3], b[1] + b[3])
    return (left, top, max(0, right - left), max(0, bottom - top))


def count(image, rect, colour):
    """How many pixels of the rectangle have exactly this colour."""
    if area_of(rect) == 0:
        return 0
    region = image.crop((rect[0], rect[1], rect[0] + rect[2], rect[1] + rect[3]))
    return sum(n for n, found in region.getcolors(area_of(rect)) if found == colour)


def only(image, rect, colour, spared=(0, 0, 0, 0)):
    """Whether every pixel of the rectangle but those of the spared one has this colour."""
    inside_spared = intersection(rect, spared)
    return (count(image, rect, colour) - count(image, inside_spared, colour)
            == area_of(rect) - area_of(inside_spared))


def find_rectangle(image, colour, size):
    """Where a rectangle of this size first shows with all four edges in
    this colour, as (x, y, width, height), or None."""
    width, height = size
    bands = [band.point(lambda value, wanted=wanted: 255 if value == wanted else 0)
             for band, wanted in zip(image.split(), colour)]
    mask = ImageChops.multiply(ImageChops.multiply(bands[0], bands[1]), bands[2]).tobytes()
    stride = image.size[0]
    edge, side = b"\xff" * width, b"\xff" * height
    for y in range(image.size[1] - height + 1):
        row = mask[y * stride:(y + 1) * stride]
        x = row.find(edge)
        while x != -1:
            bottom = (y + height - 1) * stride + x
            if (mask[bottom:bottom + width] == edge
                    and mask[y * stride + x:(y + height) * stride:stride] == side
                    and mask[y * stride + x + width - 1:(y + height) * stride:stride] == side):
                return (x, y, width, height)
            x = row.find(edge, x + 1)
    return None


class X11Screen:
    name = "X11"

    def screenshot(self):
        from PIL import ImageGrab
        return ImageGrab.grab(xdisplay=os.environ["DISPLAY"]).convert("RGB")

    def key(self, keys):
        subprocess.run(["xdotool", "key", "--clearmodifiers", keys], check=True, timeout=15)

    def request_close(self, title):
        """Asks the window manager to close the window, as its close button does."""
        subprocess.run(["wmctrl", "-F", "-c", title], check=True, timeout=15)

    def move_pointer(self, x, y):
        subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True, timeout=15)

    def press_button(self, button):
        subprocess.run(["xdotool", "mousedown", str(self.BUTTONS[button])], check=True, timeout=15)

    def release_button(self, button):
        subprocess.run(["xdotool", "mouseup", str(self.BUTTONS[button])], check=True, timeout=15)

    BUTTONS = {"left": 1, "right": 3}


class WaylandScreen:
    """A weston started by with-weston.sh with the debug protocol on, for
    screenshots, and our test control module, for keys and close requests."""
    name = "Wayland"
    KEY_CODES = {"Return": [28], "KP_Enter": [96], "Escape": [1], "Up": [103], "Down": [108],  # evdev codes
                 "ctrl+s": [29, 31], "ctrl+p": [29, 25], "ctrl+e": [29, 18], "ctrl+n": [29, 49]}

    def screenshot(self):
        with tempfile.TemporaryDirectory() as folder:
            try:
                subprocess.run(["weston-screenshooter"], cwd=folder, check=True, timeout=20,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            except (subprocess.CalledProcessError, subprocess.TimeoutExpired) as error:
                raise TestFailure(f"weston-screenshooter failed ({error}); was weston started with --debug?")
            shots = glob.glob(os.path.join(folder, "*.png"))
            check(len(shots) == 1, f"weston-screenshooter wrote {shots}")
            with Image.open(shots[0]) as shot:
                return shot.convert("RGB")

    def control(self, command):
        path = os.path.join(os.environ["XDG_RUNTIME_DIR"], "weston-test-control")
        check(os.path.exists(path), f"{path} is missing: start weston with WESTON_MODULES=.../westontestcontrol.so")
        with open(path, "w", encoding="ascii") as pipe:
            pipe.write(command + "\n")

    def key(self, name):
        self.control("key " + " ".join(str(code) for code in self.KEY_CODES[name]))

    def request_close(self, title):
        """Has the compositor send the window a close request."""
        self.control("close")

    def place(self, title, x, y):
        """Puts the window's top left corner at this point of the screen."""
        self.control(f"place {x} {y} {title}")

    def move_pointer(self, x, y):
        self.control(f"move {x} {y}")

    def press_button(self, button):
        self.control(f"press {self.BUTTONS[button]}")

    def release_button(self, button):
        self.control(f"release {self.BUTTONS[button]}")

    BUTTONS = {"left": 272, "right": 273}  # evdev codes


def current_screen():
    if os.environ.get("WAYLAND_DISPLAY"):
        return WaylandScreen()
    check(os.environ.get("DISPLAY"), "neither WAYLAND_DISPLAY nor DISPLAY is set")
    return X11Screen()
