"""The window on the screens people have: two monitors with the primary on either side, KDE's and GNOME's window
managers, one that answers late, a panel along the top, and maximise and restore. The window is centred on the
primary monitor by its outer size, made to fit the work area where it must, and at most 900 x 900 when maximised."""

import os
import re
import signal
import time

from harness import run, wait_for
from mainwindow import X11ProgramSession
from x11session import X11Session

MAXIMUM = 900


class ScreenSession(X11ProgramSession):
    """The program with Qt telling which screens it found, so that a session checks the layout it means to test."""

    environment = {"QT_LOGGING_RULES": "qt.qpa.screen.debug=true"}
    printed = (r"qt\.qpa\.screen: ",)

    def settled_outer(self):
        """The outer geometry once it has stopped changing: where the window manager tells the frame only after
        mapping, the window is placed once more then."""
        seen = []

        def settled():
            seen.append(self.window.outer())
            return len(seen) > 6 and len(set(seen[-6:])) == 1
        wait_for(settled, "the window to stand still", timeout=10)
        return seen[-1]

    def qt_screens(self):
        """(name, left, top, width, height, primary) for each screen Qt added, from its own log."""
        with open(os.path.join(self.files, "stderr.log"), encoding="utf-8") as log:
            text = log.read()
        return [(name, int(left), int(top), int(width), int(height), primary == "true")
                for name, width, height, left, top, primary in re.findall(
                    r'adding QXcbScreen\([^,]*, name="([^"]*)", geometry=(\d+)x(\d+)\+(-?\d+)\+(-?\d+).*'
                    r'\(Primary: (\w+) \)', text)]

    def assert_centred_on_primary(self):
        name, width, height, left, top = next(m for m in self.monitors if m[0].startswith("*"))
        outer = self.settled_outer()
        self.assertEqual(self.window.client()[2], 884, "the designed width")
        self.assertEqual(outer[:2], (left + (width - outer[2]) // 2, top + (height - outer[3]) // 2),
                         f"centred on {name} at ({left}, {top})")
        self.assertEqual(outer, self.first_outer, "placed once")

    def double_click_title(self):
        left, top, _, _ = self.window.outer()
        self.x.move(left + 300, top + self.x.frame_extents(self.window.id)[2] // 2)
        self.x.run("xdotool", "click", "--repeat", "2", "--delay", "80", "1")
        time.sleep(0.3)

    def wm_state(self):
        return self.x.run("xprop", "-id", self.window.id, "_NET_WM_STATE")


class TwoMonitors:
    """The checks, for a session class with two monitors side by side on one Xvfb screen."""

    def test_1_qt_sees_the_monitors(self):
        expected = sorted((name.lstrip("*"), left, top, width, height, name.startswith("*"))
                          for name, width, height, left, top in self.monitors)
        self.assertEqual(sorted(self.qt_screens()), expected)

    def test_2_the_window_is_centred_on_the_primary(self):
        self.window.shot("start")
        self.assert_centred_on_primary()


class PrimaryOnTheLeft(TwoMonitors, ScreenSession):
    screen = (3200, 1080)
    monitors = (("*left", 1280, 1024, 0, 0), ("right", 1920, 1080, 1280, 0))


class PrimaryOnTheRight(TwoMonitors, ScreenSession):
    screen = (3200, 1080)
    monitors = (("*right", 1280, 1024, 1920, 0), ("left", 1920, 1080, 0, 0))


class DockedLaptop(TwoMonitors, ScreenSession):
    """A laptop's small panel on the left and the external monitor, the primary, to its right."""
    screen = (3286, 1080)
    monitors = (("laptop", 1366, 768, 0, 0), ("*external", 1920, 1080, 1366, 0))


class FrameCounted:
    """The checks, for a session class whose window manager tells the frame only once it has framed the window."""

    def test_the_frame_counts_in_the_placement(self):
        outer = self.settled_outer()
        self.window.shot("placed")
        _, _, frame_top, _ = self.x.frame_extents(self.window.id)
        self.assertGreater(frame_top, 0, "a caption bar")
        width, height = self.x.width, self.x.height
        if outer[3] < height:
            self.assertEqual(outer[:2], ((width - outer[2]) // 2, (height - outer[3]) // 2), "centred")
        else:
            self.assertEqual(outer[1:4:2], (0, height), "as high as the screen, from its top")
            self.assertEqual(outer[0], (width - outer[2]) // 2, "centred across")
        self.assertLessEqual(outer[2], MAXIMUM)
        self.assertLessEqual(outer[3], MAXIMUM)


class KWin1280x1024(FrameCounted, ScreenSession):
    window_manager = "kwin_x11"


class KWin1366x768(FrameCounted, ScreenSession):
    window_manager = "kwin_x11"
    screen = (1366, 768)


class BusyWindowManager(FrameCounted):
    """openbox stopped for 400 ms just as the program starts: it answers the question of the frame too late."""

    @classmethod
    def before_program(cls):
        os.kill(cls.x.window_manager.pid, signal.SIGSTOP)

    @classmethod
    def program_started(cls):
        time.sleep(0.4)
        os.kill(cls.x.window_manager.pid, signal.SIGCONT)


class BusyOpenbox1280x1024(BusyWindowManager, ScreenSession):
    pass


class BusyOpenbox1024x600(BusyWindowManager, ScreenSession):
    screen = (1024, 600)


class PanelAtTheTop(ScreenSession):
    """A dock 40 pixels high along the top of a small screen: the window fits below it."""
    screen = (1024, 600)

    @classmethod
    def before_program(cls):
        panel = cls.start(["xlogo", "-geometry", "1024x40+0+0"], env=cls.x.env)
        panel_id = cls.x.find_window("^xlogo$", panel)
        cls.x.run("xprop", "-id", panel_id, "-f", "_NET_WM_STRUT_PARTIAL", "32c", "-set", "_NET_WM_STRUT_PARTIAL",
                  "0,0,40,0,0,0,0,0,0,1023,0,0")
        wait_for(lambda: "0, 40, 1024, 560" in cls.x.run("xprop", "-root", "_NET_WORKAREA"), "the work area")

    def test_the_window_fits_below_the_panel(self):
        self.window.shot("start")
        self.assertEqual(self.settled_outer(), (69, 40, 886, 560))
        self.assertEqual(self.window.outer(), self.first_outer, "placed once")


class MaximiseAndRestore:
    """The checks, for a session class: maximised, the window stands at the work area's top-left corner, at most
    900 x 900; restored, it is back exactly as it was. The title bar is double-clicked twice, 0.3 s apart."""

    def test_maximise_and_restore(self):
        normal = self.settled_outer()
        for attempt in range(3):
            with self.subTest(attempt=attempt):
                self.double_click_title()
                maximised = self.settled_outer()
                if attempt == 0:
                    self.window.shot("maximised")
                self.assertEqual(maximised[:2], (0, 0), "at the top-left corner")
                self.assertEqual(maximised[2:], self.maximised_size)
                self.double_click_title()
                self.assertEqual(self.settled_outer(), normal, "restored as it was")
                self.assertNotIn("MAXIMIZED", self.wm_state())


class OpenboxMaximise1366x768(MaximiseAndRestore, ScreenSession):
    screen = (1366, 768)
    # openbox drops the borders of a maximised window: its client is as wide as the normal one may be.
    maximised_size = (898, 768)


class MutterMaximise1366x768(MaximiseAndRestore, ScreenSession):
    window_manager = "mutter"
    screen = (1366, 768)
    maximised_size = (MAXIMUM, 768)


class MutterMaximise1920x1080(MaximiseAndRestore, ScreenSession):
    window_manager = "mutter"
    screen = (1920, 1080)
    maximised_size = (MAXIMUM, MAXIMUM)


class MutterSmallScreen(ScreenSession):
    """mutter maximises a new window that covers four fifths of the work area; this one starts normal."""
    window_manager = "mutter"
    screen = (1024, 600)

    def test_the_window_starts_normal_and_fitted(self):
        outer = self.settled_outer()
        self.window.shot("start")
        self.assertNotIn("MAXIMIZED", self.wm_state())
        self.assertEqual(outer, ((1024 - outer[2]) // 2, 0, outer[2], 600))
        self.assertEqual(self.window.client()[2], 884, "the designed width")


if __name__ == "__main__":
    run(X11Session.TOOLS + ("xrandr", "xlogo", "kwin_x11", "mutter", "dbus-run-session"), "the screen tests")
