"""X displays, and what a person does with them: look, move, click, type. One that runs already (Xwayland's), or a
private X server with a window manager."""

import os
import re
import subprocess
import time

from harness import Ppm, stop, wait_for


class X11Display:
    """An X display that runs already, reached through the environment given (its DISPLAY)."""

    def __init__(self, env):
        self.env = env

    def run(self, *args, check=True):
        return subprocess.run(args, env=self.env, check=check, capture_output=True, text=True, timeout=30).stdout

    def managed(self):
        """Whether a window manager has taken the display."""
        return "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.run("xprop", "-root", check=False)

    # Windows

    def find_window(self, name_regex, process=None, timeout=20.0):
        """A visible window by its name; when the process that is to show it ends first, at once an error."""
        def search():
            if process and process.poll() is not None:
                raise RuntimeError(f"{process.args[0]} ended with code {process.returncode}")
            out = self.run("xdotool", "search", "--onlyvisible", "--name", name_regex, check=False).split()
            return out[-1] if out else None
        return wait_for(search, f"a window named {name_regex!r}", timeout)

    def find_dialog(self, owner_id, timeout=20.0):
        """A visible window that the window manager keeps above the owner: a dialog or a message box."""
        owner = int(owner_id)

        def search():
            for window in self.run("xdotool", "search", "--onlyvisible", "--name", ".", check=False).split():
                transient = self.run("xprop", "-id", window, "WM_TRANSIENT_FOR", check=False)
                match = re.search(r"window id # (0x[0-9a-f]+)", transient)
                if match and int(match.group(1), 16) == owner:
                    return window
            return None
        return wait_for(search, "a dialog of the window", timeout)

    def find_other_window(self, pid, known, timeout=20.0):
        """A visible window of the process that is none of the known ones."""
        def search():
            out = self.run("xdotool", "search", "--onlyvisible", "--pid", str(pid), check=False).split()
            return next((window for window in out if window not in known), None)
        return wait_for(search, "another window of the program", timeout)

    def shown(self, window_id):
        """Whether the window is on the screen: neither destroyed nor hidden."""
        info = subprocess.run(["xwininfo", "-id", window_id], env=self.env, capture_output=True, text=True)
        return info.returncode == 0 and "IsViewable" in info.stdout

    def title(self, window_id):
        return self.run("xdotool", "getwindowname", window_id).rstrip("\n")

    def window_class(self, window_id):
        """The instance and class names of WM_CLASS."""
        return tuple(re.findall(r'"([^"]*)"', self.run("xprop", "-id", window_id, "WM_CLASS")))

    def client_geometry(self, window_id):
        """Left, top, width, height of the window inside its frame, in screen pixels."""
        info = self.run("xwininfo", "-id", window_id)
        value = lambda key: int(re.search(key + r":\s+(-?\d+)", info).group(1))
        return value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height")

    def frame_extents(self, window_id):
        """Left, right, top, bottom of the frame that the window manager draws around the window."""
        out = self.run("xprop", "-id", window_id, "_NET_FRAME_EXTENTS")
        numbers = re.findall(r"\d+", out.split("=", 1)[1]) if "=" in out else []
        return tuple(int(n) for n in numbers) if len(numbers) == 4 else (0, 0, 0, 0)

    def outer_geometry(self, window_id):
        x, y, w, h = self.client_geometry(window_id)
        left, right, top, bottom = self.frame_extents(window_id)
        return x - left, y - top, w + left + right, h + top + bottom

    def activate(self, window_id):
        self.run("xdotool", "windowactivate", "--sync", window_id, check=False)
        self.run("xdotool", "windowfocus", "--sync", window_id, check=False)

    # Input, as a person gives it: one event at a time, with a pause so that the server does not merge moves.

    def move(self, x, y):
        self.run("xdotool", "mousemove", "--sync", str(x), str(y))
        time.sleep(0.05)

    def press(self, button=1):
        self.run("xdotool", "mousedown", str(button))
        time.sleep(0.05)

    def release(self, button=1):
        self.run("xdotool", "mouseup", str(button))
        time.sleep(0.05)

    def click(self, x, y, button=1):
        self.move(x, y)
        self.press(button)
        self.release(button)

    def drag(self, points):
        self.move(*points[0])
        self.press()
        for point in points[1:]:
            self.move(*point)
        self.release()

    def key(self, *keys):
        self.run("xdotool", "key", "--clearmodifiers", *keys)
        time.sleep(0.1)

    def type(self, text):
        self.run("xdotool", "type", "--delay", "20", text)
        time.sleep(0.1)

    # Looking

    def screenshot(self, path=None, area=None):
        """The whole screen as (width, height, rows of (r, g, b) bytes). When a path is given it is saved there
        as PNG too, cut to the area (left, top, width, height) if one is given."""
        if path:
            crop = ["-crop", "{2}x{3}+{0}+{1}".format(*area)] if area else []
            self.run("import", "-window", "root", *crop, path)
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.env, check=True,
                              capture_output=True, timeout=30).stdout
        return Ppm(data)


class X11Session(X11Display):
    """Xvfb with a window manager on it: openbox, or KDE's kwin_x11 or GNOME's mutter, each in a session bus of its
    own as on their desktops. Resources, such as "Xft.dpi: 120", are on the screen before any program starts.
    Monitors, (name, width, height, left, top) with the primary's name starting with "*", split the one screen as
    RandR monitors. Whatever has started is stopped again when the start fails half way."""

    TOOLS = ("Xvfb", "openbox", "xdotool", "xwininfo", "xprop", "import")
    WINDOW_MANAGERS = {
        "openbox": ["openbox", "--sm-disable"],
        # Without DISPLAY in the bus's activation environment, kwin waits some 40 s for its shortcut service.
        "kwin_x11": ["dbus-run-session", "--", "sh", "-c",
                     "dbus-update-activation-environment DISPLAY && exec kwin_x11 --replace"],
        "mutter": ["dbus-run-session", "--", "sh", "-c",
                   "dbus-update-activation-environment DISPLAY && exec mutter --x11 --replace"],
    }

    def __init__(self, width=1280, height=1024, resources=None, monitors=(), window_manager="openbox"):
        self.width, self.height = width, height
        self.processes = []
        try:
            self._start(resources, monitors, window_manager)
        except BaseException:
            self.close()
            raise

    def _start(self, resources, monitors, window_manager):
        read_end, write_end = os.pipe()
        self.processes.append((subprocess.Popen(
            # No reset when the last client leaves: it would drop the resources, and a window manager that
            # connects during the reset fails to start.
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{self.width}x{self.height}x24", "-dpi", "96",
             "-noreset", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL), False))
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.env = dict(os.environ, DISPLAY=":" + number, QT_QPA_PLATFORM="xcb")
        self.env.pop("WAYLAND_DISPLAY", None)
        if resources:
            # What xrdb -merge would leave on an empty screen: the resource property of the root window.
            self.run("xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER", resources + "\n")
        for name, width, height, left, top in monitors:
            # The one output of Xvfb goes to the primary; the size in millimetres is any that gives 96 dpi.
            self.run("xrandr", "--setmonitor", name, f"{width}/{width * 254 // 960}x{height}/{height * 254 // 960}"
                     f"+{left}+{top}", "screen" if name.startswith("*") else "none")
        # The kwin and mutter sessions lead process groups of their own, with their buses in them.
        group = window_manager != "openbox"
        wm = subprocess.Popen(self.WINDOW_MANAGERS[window_manager], env=self.env, start_new_session=group,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append((wm, group))
        self.window_manager = wm

        def managing():
            if wm.poll() is not None:
                raise RuntimeError(f"{window_manager} ended with code {wm.returncode}")
            return self.managed()
        wait_for(managing, "the window manager")

    def close(self):
        for process, group in reversed(self.processes):
            stop(process, group)
