"""The program as a native Wayland client of weston at output scales 1, 2 and 3: what it tells the compositor, and
what the compositor shows. At scale s the desktop's density is 96 * s; the window is laid out in logical pixels, the
picture is shown one surface pixel per device pixel, and the toolbar's icons are the pictures drawn for its device
pixels."""

import os
import re
import time

from harness import BINARY, RED, SessionCase, program_environment, run, wait_for
from mainwindow import BUTTON_WIDTH, icons_not_as_drawn, toolbar_extent
from waylandsession import WestonSession

MESSAGE = re.compile(r"^\[\s*[\d.]+\]\s+(?:-> )?(\w+)@(\d+)\.(\w+)\((.*)\)$")
ARGUMENT = re.compile(r'"((?:[^"\\]|\\.)*)"|(?<![\w@])(-?\d+)(?![\w@])|(\w+@\d+)')


def arguments(text):
    """The arguments of one logged message: strings, numbers, and objects as "interface@id"."""
    values = []
    for match in ARGUMENT.finditer(text):
        string, number, obj = match.groups()
        values.append(string if string is not None else int(number) if number is not None else obj)
    return values


def toplevel_history(log):
    """What the client asked of its toplevel window, read from a WAYLAND_DEBUG log: its title and app_id, and at
    every commit of its surface after the first buffer: buffer scale, min size, max size and window geometry.
    Also every protocol error the compositor sent."""
    surface_of = {}  # xdg_surface id -> wl_surface id
    toplevel = xdg_surface = surface = None
    pending = {"scale": 1, "min": (0, 0), "max": (0, 0), "geometry": None}
    state = dict(pending)
    history = {"title": None, "app_id": None, "commits": [], "errors": []}
    has_buffer = False
    for line in log.splitlines():
        match = MESSAGE.match(line)
        if not match:
            continue
        interface, number, request, rest = match.groups()
        args = arguments(rest)
        if interface == "wl_display" and request == "error":
            history["errors"].append(line)
        elif interface == "xdg_wm_base" and request == "get_xdg_surface":
            surface_of[args[0].split("@")[1]] = args[1].split("@")[1]
        elif interface == "xdg_surface" and request == "get_toplevel" and toplevel is None:
            toplevel, xdg_surface, surface = args[0].split("@")[1], number, surface_of[number]
        elif interface == "xdg_toplevel" and number == toplevel:
            if request in ("set_title", "set_app_id"):
                history[request[4:]] = args[0]
            elif request in ("set_min_size", "set_max_size"):
                pending[request[4:7]] = tuple(args)
        elif interface == "xdg_surface" and number == xdg_surface and request == "set_window_geometry":
            pending["geometry"] = tuple(args[2:])
        elif interface == "wl_surface" and number == surface:
            if request == "set_buffer_scale":
                pending["scale"] = args[0]
            elif request == "attach":
                has_buffer = True
            elif request == "commit":
                state = dict(pending)
                if has_buffer:
                    history["commits"].append(state)
    return history


class WaylandChecks:
    """The checks, for a session class that gives scale, output (device pixels), picture (device pixels) and
    toolbar (its height in device pixels and the size its icons are drawn at), and may give the program variables
    of its own."""

    environment = {}

    @classmethod
    def setUpClass(cls):
        files = cls.folder()
        cls.weston = WestonSession(cls.scale, *cls.output)
        cls.addClassCleanup(cls.weston.close)
        cls.protocol = os.path.join(files, "protocol.log")
        env = program_environment(cls.weston.env, files, WAYLAND_DEBUG="1", **cls.environment)
        # Placing the window is not possible on Wayland, and not worth a message either: the program prints
        # nothing but the protocol.
        cls.program = cls.start_program([BINARY], env, cls.protocol, [MESSAGE.pattern])
        shot = os.path.join(cls.shots_folder(), "shown.png")

        def picture_shown():
            if cls.program.poll() is not None:
                raise RuntimeError(f"the program ended with code {cls.program.returncode}")
            area = cls.weston.screenshot(keep_as=shot).white_area()
            return area if area and area[2] > 100 else None
        # The picture is white until drawn on; once it shows, a second look makes sure it has settled.
        wait_for(picture_shown, "the window to show")
        time.sleep(0.5)
        cls.screen = cls.weston.screenshot(keep_as=shot)
        cls.history = toplevel_history(cls.stderr())

    @classmethod
    def stderr(cls):
        with open(cls.protocol, encoding="utf-8", errors="replace") as f:
            return f.read()

    def test_names(self):
        self.assertEqual(self.history["title"], "るぽぱむ")
        self.assertEqual(self.history["app_id"], "io.github.rupopamu")

    def test_the_picture_is_shown_one_surface_pixel_per_device_pixel(self):
        area = self.screen.white_area()
        self.assertEqual(area[2:], self.picture, f"the white picture at {area[:2]}, scale {self.scale}")

    def test_the_toolbar_shows_the_pictures_drawn_for_the_scale_pixel_for_pixel(self):
        # The density is 96 per step of the scale: the buttons' device pixels grow with it, and the icons are drawn
        # for them, not enlarged.
        dpi = 96 * self.scale
        height, drawn = self.toolbar
        left, picture_top, width, _ = self.screen.white_area()
        top = picture_top - height
        reds = [x for y in range(top, picture_top) for x in range(left, left + width) if self.screen.at(x, y) == RED]
        self.assertEqual(len(reds), (10 * self.scale) * (12 * self.scale), "the red swatch's red, unblurred")
        self.assertEqual(icons_not_as_drawn(self.screen, left, top, dpi, drawn), [])
        self.assertEqual(toolbar_extent(BUTTON_WIDTH, dpi), 23 * self.scale)

    def test_what_the_window_asks_of_the_compositor_holds_together(self):
        commits = self.history["commits"]
        self.assertTrue(commits, "the window committed a buffer")
        self.assertEqual(self.history["errors"], [], "no protocol error")
        self.assertIsNone(self.program.poll(), "the program runs on")
        for number, state in enumerate(commits):
            self.assertEqual(state["scale"], self.scale, f"buffer scale at commit {number}: {state}")
            self.assertIsNotNone(state["geometry"], f"window geometry at commit {number}")
            for axis in (0, 1):
                low, size, high = state["min"][axis], state["geometry"][axis], state["max"][axis]
                self.assertLessEqual(low, size, f"min size against geometry at commit {number}: {state}")
                if high:
                    self.assertLessEqual(size, high, f"geometry against max size at commit {number}: {state}")


class Scale1Session(WaylandChecks, SessionCase):
    scale, output, picture, toolbar = 1, (1280, 1024), (884, 813), (29, 16)


class Scale2Session(WaylandChecks, SessionCase):
    # 192 dpi: Tahoma's text is 27 pixels high, so the client is 1836 x 1749 device pixels with a toolbar of 60;
    # laid out in logical pixels (halves rounded up) that is 918 x 875 with a toolbar of 30.
    scale, output, picture, toolbar = 2, (2400, 2200), (1836, 1690), (60, 32)


class Scale3Session(WaylandChecks, SessionCase):
    # 288 dpi: 40 pixels of text, a client of 2720 x 2591 device pixels with a toolbar of 89: 907 x 864 and 30 in
    # logical pixels.
    scale, output, picture, toolbar = 3, (3000, 3000), (2721, 2502), (90, 48)


class ForcedDensitySession(WaylandChecks, SessionCase):
    # Some users set this for Qt programs; Qt's Wayland plugin would take it over the output scale's density, and
    # the window would lay itself out for 144 dpi, larger than the screen.
    scale, output, picture, toolbar = 1, (1280, 1024), (884, 813), (29, 16)
    environment = {"QT_WAYLAND_FORCE_DPI": "144"}


if __name__ == "__main__":
    run(WestonSession.TOOLS, "the Wayland tests")
