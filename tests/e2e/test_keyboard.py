"""The menus from the keyboard as on every desktop, and Ctrl+O after every road through them: one program takes all
the roads, one after the other, as a child would in one sitting."""

import subprocess
import time

from harness import WHITE, run, wait_for
from mainwindow import X11ProgramSession
from x11session import X11Session

# Keys and clicks that lead into the menus and out again; "title", "picture" and "width item" are mouse clicks.
ROADS = [
    ("nothing", []),
    ("Escape", ["Escape"]),
    ("Shift+F10, Escape", ["shift+F10", "Escape"]),
    ("Menu key, L", ["Menu", "l"]),
    ("Alt+F, Escape", ["alt+f", "Escape"]),
    ("Alt+F, Escape, Escape", ["alt+f", "Escape", "Escape"]),
    ("Alt+W, 1", ["alt+w", "1"]),
    ("Alt+C, Down, Return", ["alt+c", "Down", "Return"]),
    ("Alt alone", ["alt"]),
    ("F10", ["F10"]),
    ("F10, Right, Down, Escape, Escape", ["F10", "Right", "Down", "Escape", "Escape"]),
    ("File menu clicked open, Escape", ["title", "Escape"]),
    ("File menu clicked open and shut", ["title", "title"]),
    ("File menu clicked open, then the picture", ["title", "picture"]),
    ("a width chosen with the mouse", ["width item"]),
    ("Alt+Tab away and back", ["alt+Tab", "alt+Tab"]),
]


class KeyboardSession(X11ProgramSession):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # Another window to switch to and back from.
        cls.other = cls.start(["xlogo"], env=cls.x.env, stderr=subprocess.DEVNULL)
        cls.other_id = cls.x.find_window("^xlogo$", cls.other)
        cls.x.activate(cls.window.id)

    def menu_bar(self):
        """The menu bar's strip: between the client area's top and the toolbar."""
        x, y, width, _ = self.window.client()
        return x, y, width, self.window.origin[1] - self.toolbar_height - y

    def strip(self, area):
        screen = self.x.screenshot()
        left, top, width, height = area
        return [screen.at(px, py) for py in range(top, top + height) for px in range(left, left + width)]

    def take(self, step):
        w = self.window
        x, y, _, height = self.menu_bar()
        if step == "title":
            self.x.click(x + 20, y + height // 2)
        elif step == "picture":
            w.click_surface(600, 600)
        elif step == "width item":
            self.x.click(x + 110, y + height // 2)
            time.sleep(0.3)
            # The first item of the width menu, just below its title.
            self.x.click(x + 130, y + height + 10)
        else:
            self.x.key(step)
        time.sleep(0.2)

    def test_1_f10_and_a_lone_alt_highlight_the_first_title_and_escape_leaves(self):
        self.x.activate(self.window.id)
        x, y, width, height = self.menu_bar()
        first_title = (x, y, 60, height)
        idle = self.strip(first_title)
        for keys in (["F10"], ["alt"]):
            self.x.key(*keys)
            time.sleep(0.3)
            self.window.shot("menu-bar-" + keys[0])
            self.assertNotEqual(self.strip(first_title), idle, f"{keys[0]} highlights the first title")
            self.x.key("Escape")
            wait_for(lambda: self.strip(first_title) == idle, f"{keys[0]}, Escape: the title back as it was",
                     timeout=5)

    def test_2_a_click_on_the_picture_gives_the_keyboard_back_from_the_menu_bar(self):
        w = self.window
        self.x.activate(w.id)
        bar = self.menu_bar()
        idle = self.strip(bar)
        self.x.key("F10")
        time.sleep(0.3)
        self.assertNotEqual(self.strip(bar), idle, "F10 highlights the first title")
        w.click_surface(600, 600)
        time.sleep(0.3)
        self.x.key("Down")
        time.sleep(0.5)
        w.shot("f10-picture-down")
        # Compared whole: a list of pixels that differs would take the difference printer minutes.
        self.assertTrue(self.strip(bar) == idle, "no title stays highlighted")
        others = self.x.run("xdotool", "search", "--onlyvisible", "--pid", str(w.pid), check=False).split()
        self.assertEqual([window for window in others if window != w.id], [], "Down opened no menu")

    def test_3_ctrl_o_opens_the_dialog_after_every_road(self):
        w = self.window
        self.x.activate(w.id)
        for name, steps in ROADS:
            with self.subTest(road=name):
                for step in steps:
                    self.take(step)
                self.x.key("ctrl+o")
                dialog = self.x.find_dialog(w.id, timeout=5)
                self.x.activate(dialog)
                self.x.key("Escape")
                wait_for(lambda: not self.x.shown(dialog), "the dialog to close")
                time.sleep(0.2)
        self.assertEqual(w.pixel(w.screen_showing(600, 600, WHITE), 600, 600), WHITE,
                         "a click on the picture that closed a menu drew nothing")


if __name__ == "__main__":
    run(X11Session.TOOLS + ("xlogo",), "the keyboard tests")
