"""The real program under a real X server with a window manager, driven only with the mouse and the keyboard.

The tests run in order and share one running program, as a person's session would: each step starts from where
the one before left the picture.
"""

import os
import subprocess
import sys
import tempfile
import time
import unittest

from bmp import Bmp32, write_bmp24
from x11session import Missing, X11Session, require_tools

BINARY = os.environ.get("RUPOPAMU_BINARY", "")
SHOTS = os.environ.get("RUPOPAMU_SCREENSHOTS", os.path.join(tempfile.gettempdir(), "rupopamu-e2e"))

# Left edges of the toolbar buttons that the tests press; every button is 23 x 22.
BUTTON_LEFT = {"open": 0, "save": 23, "clear": 73, "empty": 96, "ellipse": 119,
               "width1": 167, "width2": 190, "width4": 213, "width8": 236,
               "black": 279, "red": 302, "green": 325, "yellow": 348, "blue": 371,
               "magenta": 394, "cyan": 417, "white": 440}
TOOLBAR_HEIGHT = 29

WHITE, BLACK, RED, BLUE, GREEN = (255, 255, 255), (0, 0, 0), (255, 0, 0), (0, 0, 255), (0, 255, 0)


class ProgramSession(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        os.makedirs(SHOTS, exist_ok=True)
        cls.files = tempfile.mkdtemp(prefix="rupopamu-e2e-")
        cls.x = X11Session()
        # Qt's file dialog keeps its recent folders under the configuration folder: keep them out of the home.
        env = dict(cls.x.env, LC_ALL="C.UTF-8", XDG_CONFIG_HOME=os.path.join(cls.files, "config"))
        cls.program = subprocess.Popen([BINARY], env=env)
        cls.window = cls.x.find_window("^るぽぱむ$")
        cls.x.activate(cls.window)
        time.sleep(0.5)
        cls.shot_number = 0

    @classmethod
    def tearDownClass(cls):
        if cls.program.poll() is None:
            cls.program.kill()
            cls.program.wait()
        cls.x.close()

    def shot(self, name):
        """Saves the screen, and the main window alone beside it, for a person to look at."""
        type(self).shot_number += 1
        base = os.path.join(SHOTS, f"{self.shot_number:02d}-{name}")
        self.x.screenshot(base + "-window.png", self.x.outer_geometry(self.window))
        return self.x.screenshot(base + ".png")

    def client(self):
        return self.x.client_geometry(self.window)

    def surface_origin(self):
        """The screen position of the picture's top-left pixel: the first white row below the toolbar."""
        x, y, width, height = self.client()
        screen = self.x.screenshot()
        column = x + width - 20
        for row in range(y, y + height):
            if screen.at(column, row) == WHITE and screen.at(column, row + 5) == WHITE:
                return x, row
        self.fail("no white picture area found")

    @property
    def origin(self):
        """The picture's top-left pixel on the screen, found once while the picture is still all white: the window
        stays where it is for the whole session."""
        if not hasattr(type(self), "_origin"):
            type(self)._origin = self.surface_origin()
        return self._origin

    def toolbar_button(self, name):
        x, surface_top = self.origin
        return x + BUTTON_LEFT[name] + 11, surface_top - TOOLBAR_HEIGHT + 14

    def press_button(self, name):
        self.x.click(*self.toolbar_button(name))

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
        """Types the path into the file dialog that has just been asked for, and accepts it with Return."""
        dialog = self.x.find_dialog(self.window)
        self.x.activate(dialog)
        if shot:
            self.shot(shot)
        self.x.type(path)
        self.x.key("Return")

    def open_with_ctrl_o(self, path):
        self.x.activate(self.window)
        self.x.key("ctrl+o")
        self.answer_dialog(path)

    def wait_for_title(self, suffix):
        return self.x.wait_for(lambda: self.x.title(self.window).endswith(suffix), f"caption ending in {suffix}")

    def test_1_window_is_centred_within_its_limits(self):
        self.shot("start")
        self.assertEqual(self.x.title(self.window), "るぽぱむ")
        # The window manager tells the frame only once the window is mapped, and the program places the
        # window again then: give it a moment to settle.
        def centred():
            left, top, width, height = self.x.outer_geometry(self.window)
            return (left, top) == ((self.x.width - width) // 2, (self.x.height - height) // 2)
        try:
            self.x.wait_for(centred, "the window to stand centred", timeout=5)
        except AssertionError:
            pass
        left, top, width, height = self.x.outer_geometry(self.window)
        self.assertEqual(self.client()[2], 884, "the window keeps its designed width")
        self.assertLessEqual(width, 900)
        self.assertLessEqual(height, 900)
        self.assertGreater(self.x.frame_extents(self.window)[2], 0, "the window manager draws a frame")
        self.assertEqual(left, (self.x.width - width) // 2)
        self.assertEqual(top, (self.x.height - height) // 2)
        self.assertIsNotNone(self.origin)

    def test_2_drawing_with_the_toolbar(self):
        self.draw([(40, 40), (120, 40), (120, 90)])
        self.press_button("red")
        self.press_button("width8")
        self.draw([(40, 200), (240, 200)])
        self.press_button("ellipse")
        self.click_surface(300, 100)
        self.click_surface(500, 300)
        self.press_button("blue")
        self.press_button("width1")
        self.press_button("empty")
        self.draw([(40, 400), (100, 400)])
        self.screen_showing(70, 400, BLUE)
        screen = self.shot("drawn")
        self.assertEqual(self.pixel(screen, 40, 40), BLACK)
        self.assertEqual(self.pixel(screen, 80, 40), BLACK)
        self.assertEqual(self.pixel(screen, 120, 60), BLACK)
        self.assertEqual(self.pixel(screen, 80, 41), WHITE, "the black pen is one pixel wide")
        for dy in (-4, -1, 0, 3):
            self.assertEqual(self.pixel(screen, 140, 200 + dy), RED, "the red band is eight pixels wide")
        self.assertEqual(self.pixel(screen, 140, 200 + 5), WHITE)
        # The ellipse's extremes touch the rectangle's sides.
        for px, py in ((500, 200), (300, 200), (400, 100), (400, 300)):
            self.assertEqual(self.pixel(screen, px, py), RED, (px, py))
        self.assertEqual(self.pixel(screen, 400, 200), WHITE)
        self.assertEqual(self.pixel(screen, 70, 400), BLUE)
        self.assertEqual(self.pixel(screen, 70, 401), WHITE, "back to one pixel")

    def test_3_save_writes_the_picture(self):
        path = os.path.join(self.files, "drawing.bmp")
        self.press_button("save")
        self.answer_dialog(path, shot="save-dialog")
        self.wait_for_title(" - " + path)
        self.assertEqual(self.x.title(self.window), "るぽぱむ - " + path)
        saved = Bmp32(path)
        self.assertEqual(saved.length, 54 + saved.width * saved.height * 4)
        self.assertEqual(saved.file_size, saved.length)
        self.assertEqual((saved.width, saved.height), (884, self.surface_height()))
        self.assertEqual(saved.at(40, 40), BLACK)
        self.assertEqual(saved.at(120, 89), BLACK)
        self.assertEqual(saved.at(120, 90), WHITE, "the stroke's last point is not set")
        self.assertEqual(saved.at(140, 203), RED)
        self.assertEqual(saved.at(140, 205), WHITE)
        self.assertEqual(saved.at(500, 200), RED)
        self.assertEqual(saved.at(300, 200), RED)
        self.assertEqual(saved.at(70, 400), BLUE)
        self.assertEqual(saved.at(870, 800), WHITE)

    def surface_height(self):
        # The surface is made at the picture area's size before the size limits can shrink the window.
        return 813

    def test_4_clear_wipes(self):
        self.press_button("clear")
        self.screen_showing(40, 40, WHITE)
        screen = self.shot("cleared")
        for px, py in ((40, 40), (140, 200), (500, 200), (70, 400)):
            self.assertEqual(self.pixel(screen, px, py), WHITE)
        self.draw([(10, 10), (30, 10)])
        self.assertEqual(self.pixel(self.screen_showing(20, 10, BLACK), 20, 10), BLACK,
                         "Clear puts the pen back to black")

    def test_5_open_puts_the_picture_top_left(self):
        path = os.path.join(self.files, "prepared.bmp")
        write_bmp24(path, 60, 40, lambda x, y: GREEN if x < 30 else BLUE)
        self.open_with_ctrl_o(path)
        self.wait_for_title(" - " + path)
        self.screen_showing(0, 0, GREEN)
        screen = self.shot("opened")
        self.assertEqual(self.pixel(screen, 0, 0), GREEN)
        self.assertEqual(self.pixel(screen, 10, 10), GREEN, "the open replaced the black line")
        self.assertEqual(self.pixel(screen, 59, 39), BLUE)
        self.assertEqual(self.pixel(screen, 60, 20), WHITE)
        self.assertEqual(self.pixel(screen, 20, 40), WHITE)

    def test_6_open_error_is_reported_and_the_program_goes_on(self):
        missing = os.path.join(self.files, "missing.bmp")
        self.open_with_ctrl_o(missing)
        box = self.x.find_window("^rupopamu$")
        self.shot("open-error")
        self.x.activate(box)
        self.x.key("Return")
        self.x.wait_for(lambda: self.x.window_gone(box) or not self.x.run("xdotool", "search", "--onlyvisible",
                                                                          "--name", "^rupopamu$", check=False),
                        "the error box to close")
        self.assertIsNone(self.program.poll())
        self.assertTrue(self.x.title(self.window).endswith("prepared.bmp"), "a failed open keeps the caption")
        self.draw([(200, 20), (260, 20)])
        self.assertEqual(self.pixel(self.screen_showing(230, 20, BLACK), 230, 20), BLACK)

    def test_7_closing_ends_the_program_with_code_0(self):
        self.x.activate(self.window)
        self.x.key("alt+F4")
        self.assertEqual(self.program.wait(20), 0)


def main():
    if not BINARY:
        sys.exit("set RUPOPAMU_BINARY to the program to test")
    try:
        require_tools()
    except Missing as missing:
        print(f"SKIPPED: the end-to-end tests need an X server and xdotool ({missing})")
        sys.exit(77)
    unittest.main(verbosity=2)


if __name__ == "__main__":
    main()
