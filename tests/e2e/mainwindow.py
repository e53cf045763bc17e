"""The program's main window under X11, used as a person would: through the screen, the mouse and the keyboard; and
the session that starts the program for it."""

import functools
import os
import re
import shutil
import subprocess
import time

from harness import BINARY, BLACK, WHITE, Ppm, SessionCase, program_environment, wait_for
from x11session import X11Session

# The toolbar from left to right: each button by the name the tests use and what screen readers call it, each
# separator by its width. The buttons are 23 x 22 at the toolbar's top up to 120 dpi; above, every width and the
# height grow by dpi / 96 (toolbar_extent).
TOOLBAR = [("open", "既存のファイルを開く"), ("save", "ファイルに上書き保存"), 27,
           ("clear", "ぜんぶ けす"), ("empty", "からのボタン"), ("ellipse", "つぎにひだりうえとみぎした2てんクリック"), 25,
           ("width1", "ふとさ１"), ("width2", "ふとさ２"), ("width4", "ふとさ４"), ("width8", "ふとさ８"), 20,
           ("black", "くろ"), ("red", "あか"), ("green", "みどり"), ("yellow", "き"), ("blue", "あお"),
           ("magenta", "むらさき"), ("cyan", "みずいろ"), ("white", "しろ")]
BUTTON_WIDTH, BUTTON_HEIGHT = 23, 22
# The number of each button's icon in resources/icons/<size>/NN.png; the empty button has none.
ICON_NUMBER = {"open": 0, "save": 1, "clear": 3, "ellipse": 4, "width1": 6, "width2": 7, "width4": 8, "width8": 9,
               "black": 11, "red": 12, "green": 13, "yellow": 14, "blue": 15, "magenta": 16, "cyan": 17, "white": 18}
ICONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "icons")
FACE = (240, 240, 240)


def toolbar_extent(extent, dpi=96):
    """A designed width or height of the toolbar in device pixels on a desktop of dpi, halves rounded up."""
    return extent if dpi <= 120 else (2 * extent * dpi + 96) // 192


def button_lefts(dpi=96):
    """Left edges of the buttons in device pixels, by name, in the toolbar's order."""
    lefts, left = {}, 0
    for place in TOOLBAR:
        if isinstance(place, int):
            left += toolbar_extent(place, dpi)
        else:
            lefts[place[0]] = left
            left += toolbar_extent(BUTTON_WIDTH, dpi)
    return lefts


# Left edges of the buttons at 96 and 120 dpi.
BUTTON_LEFT = button_lefts()


def drawn_icon(size, number):
    """An icon as drawn at a size, on the toolbar's light face: its rows as RGB bytes."""
    path = os.path.join(ICONS, str(size), f"{number:02d}.png")
    flat = subprocess.run(["convert", path, "-background", "#%02x%02x%02x" % FACE, "-flatten", "-depth", "8",
                           "ppm:-"], check=True, capture_output=True, timeout=30).stdout
    picture = Ppm(flat)
    return [picture.pixels[y * size * 3:(y + 1) * size * 3] for y in range(size)]


def icons_not_as_drawn(screen, left, top, dpi, size):
    """The buttons, by name, whose icon the screen does not show as drawn at the size, pixel for pixel, in the middle
    of the button (give or take the rounding of the middle), for the toolbar's top-left corner at (left, top)."""
    width, height = toolbar_extent(BUTTON_WIDTH, dpi), toolbar_extent(BUTTON_HEIGHT, dpi)

    def shown_at(rows, x, y):
        starts = (((y + n) * screen.width + x) * 3 for n in range(size))
        return all(screen.pixels[start:start + size * 3] == row for start, row in zip(starts, rows))

    missing = []
    for name, button_left in button_lefts(dpi).items():
        if name not in ICON_NUMBER:
            continue
        rows = drawn_icon(size, ICON_NUMBER[name])
        x, y = left + button_left + (width - size) // 2, top + (height - size) // 2
        if not any(shown_at(rows, x + dx, y + dy) for dx in range(-2, 3) for dy in range(-2, 3)):
            missing.append(name)
    return missing


CAPTION = "るぽぱむ"


class MainWindow:
    def __init__(self, x, window_id, pid, shots, toolbar_height):
        self.x, self.id, self.pid, self.shots = x, window_id, pid, shots
        self.toolbar_height = toolbar_height
        self.shot_number = 0
        self._origin = None

    def shot(self, name):
        """Saves the screen, and the window alone beside it, for a person to look at."""
        self.shot_number += 1
        base = os.path.join(self.shots, f"{self.shot_number:02d}-{name}")
        self.x.screenshot(base + "-window.png", self.x.outer_geometry(self.id))
        return self.x.screenshot(base + ".png")

    def client(self):
        return self.x.client_geometry(self.id)

    def outer(self):
        return self.x.outer_geometry(self.id)

    def title(self):
        return self.x.title(self.id)

    @property
    def origin(self):
        """The screen position of the picture's top-left pixel: the first white row below the toolbar. Found once,
        while the picture is still all white: the window stays where it is for the whole session."""
        if self._origin is None:
            x, y, width, height = self.client()
            screen = self.x.screenshot()
            column = x + width - 20
            for row in range(y, y + height):
                if screen.at(column, row) == WHITE and screen.at(column, row + 5) == WHITE:
                    self._origin = x, row
                    break
            else:
                raise AssertionError("no white picture area found")
        return self._origin

    @functools.cached_property
    def dpi(self):
        """The desktop's density as the program reads it on X11: Xft.dpi, or 96 where the desktop gives none."""
        resources = self.x.run("xprop", "-root", "RESOURCE_MANAGER", check=False)
        match = re.search(r"Xft\.dpi:(?:\\t|\s)*(\d+)", resources)
        return int(match.group(1)) if match else 96

    def button_size(self):
        return toolbar_extent(BUTTON_WIDTH, self.dpi), toolbar_extent(BUTTON_HEIGHT, self.dpi)

    def toolbar_corner(self):
        """The screen position of the toolbar's top-left pixel."""
        x, surface_top = self.origin
        return x, surface_top - self.toolbar_height

    def toolbar_button(self, name, corner=None):
        """A point on a button, by default its middle; corner counts from the button's top-left pixel."""
        if corner is None:
            corner = tuple(extent // 2 for extent in self.button_size())
        left, top = self.toolbar_corner()
        return left + button_lefts(self.dpi)[name] + corner[0], top + corner[1]

    def press_button(self, name, corner=None):
        self.x.click(*self.toolbar_button(name, corner))

    def draw(self, points):
        ox, oy = self.origin
        self.x.drag([(ox + px, oy + py) for px, py in points])

    def click_surface(self, px, py):
        ox, oy = self.origin
        self.x.click(ox + px, oy + py)

    def pixel(self, screen, px, py):
        ox, oy = self.origin
        return screen.at(ox + px, oy + py)

    def screen_showing(self, px, py, colour, timeout=5.0):
        """The screen once the picture shows the colour at (px, py): the program repaints a moment after the
        input. When it never does, the last screen, so that the checks after it tell what is there."""
        end = time.monotonic() + timeout
        while True:
            screen = self.x.screenshot()
            if self.pixel(screen, px, py) == colour or time.monotonic() > end:
                return screen
            time.sleep(0.05)

    def answer_dialog(self, path, shot=None):
        """Types the path into the file dialog that has just been asked for, accepts it with Return, and waits
        until the dialog has gone."""
        dialog = self.x.find_dialog(self.id)
        self.x.activate(dialog)
        if shot:
            self.shot(shot)
        self.x.type(path)
        self.x.key("Return")
        wait_for(lambda: not self.x.shown(dialog), "the file dialog to close")

    def open_with_ctrl_o(self, path):
        self.x.activate(self.id)
        self.x.key("ctrl+o")
        self.answer_dialog(path)

    def save_as(self, path):
        """Saves through the save button: the first save of the session asks for the file's name."""
        self.press_button("save")
        self.answer_dialog(path)
        self.wait_for_title(" - " + path)

    def wait_for_title(self, suffix):
        return wait_for(lambda: self.title().endswith(suffix), f"caption ending in {suffix}")

    def error_box(self, shot=None):
        """The message box that reports an error, once it shows; returns its title and closes it with Return."""
        box = self.x.find_other_window(self.pid, [self.id])
        title = self.x.title(box)
        if shot:
            self.shot(shot)
        self.x.activate(box)
        self.x.key("Return")
        wait_for(lambda: not self.x.shown(box), "the error box to close")
        return title


class X11ProgramSession(SessionCase):
    """The program on a screen of its own with a window manager. A session class may change the screen, the X
    resources, the program's environment and arguments, and the file name it runs under."""

    screen = (1280, 1024)
    resources = None
    monitors = ()
    window_manager = "openbox"
    environment = {}
    arguments = ()
    binary_name = None
    toolbar_height = 29
    # Patterns of lines the program may print on standard error in this session; any other line fails it.
    printed = ()

    @classmethod
    def setUpClass(cls):
        cls.files = cls.folder()
        cls.x = X11Session(*cls.screen, resources=cls.resources, monitors=cls.monitors,
                           window_manager=cls.window_manager)
        cls.addClassCleanup(cls.x.close)
        cls.before_program()
        binary = BINARY
        if cls.binary_name:
            binary = os.path.join(cls.files, cls.binary_name)
            shutil.copy(BINARY, binary)
        env = program_environment(cls.x.env, cls.files, **cls.program_variables())
        cls.program = cls.start_program([binary, *cls.arguments], env, os.path.join(cls.files, "stderr.log"),
                                        cls.printed)
        cls.program_started()
        window_id = cls.x.find_window(f"^{CAPTION}$", cls.program)
        # Where the window stands as soon as it shows: it must never move afterwards.
        cls.first_outer = cls.x.outer_geometry(window_id)
        cls.window = MainWindow(cls.x, window_id, cls.program.pid, cls.shots_folder(), cls.toolbar_height)
        cls.x.activate(window_id)
        time.sleep(0.5)

    @classmethod
    def before_program(cls):
        """What the session does on the screen before the program starts."""

    @classmethod
    def program_started(cls):
        """What the session does as soon as the program has started, before its window shows."""

    @classmethod
    def program_variables(cls):
        """Variables for the program beyond the display's, once the display runs."""
        return cls.environment

    def assert_placed_once_centred(self):
        """The window appeared centred by its outer size and has not moved since."""
        left, top, width, height = self.window.outer()
        self.assertEqual((left, top, width, height), self.first_outer, "the window stands where it appeared")
        self.assertEqual((left, top), ((self.x.width - width) // 2, (self.x.height - height) // 2),
                         f"centred on a {self.x.width} x {self.x.height} screen")

    def assert_one_pixel_line(self, screen, y, x_range, colour=BLACK):
        """A horizontal line one pixel high on the picture, as the screen shows it."""
        for px in x_range:
            column = [self.window.pixel(screen, px, y + dy) for dy in (-1, 0, 1)]
            self.assertEqual(column, [WHITE, colour, WHITE], f"across the line at ({px}, {y})")
