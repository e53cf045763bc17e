"""A private Wayland compositor: weston's headless backend at an output scale, with its own socket and runtime
folder, and screenshots of its output at device resolution; on request with Xwayland and weston's own X window
manager. It has no seat, so nothing can be typed or clicked."""

import glob
import os
import re
import shutil
import subprocess
import tempfile

from harness import Ppm, stop, wait_for
from x11session import X11Display

# Where X servers put their sockets; weston binds Xwayland's there but does not make the folder.
X11_SOCKETS = "/tmp/.X11-unix"

CONFIG = """\
[core]
idle-time=0

[shell]
startup-animation=none
locking=false
panel-position=none
background-color=0xff406080
"""


class WestonSession:
    TOOLS = ("weston", "weston-screenshooter", "convert")
    XWAYLAND_TOOLS = ("Xwayland", "xprop", "xwininfo", "xdotool")

    def __init__(self, scale, width, height, xwayland=False):
        """width and height are the output's size in device pixels. With xwayland, x11 is the X display that
        weston serves through Xwayland, with a window manager on it."""
        self.scale = scale
        self.folder = tempfile.mkdtemp(prefix="rupopamu-weston-")
        os.chmod(self.folder, 0o700)
        self.weston = None
        try:
            self._start(width, height, xwayland)
        except BaseException:
            self.close()
            raise

    def _start(self, width, height, xwayland):
        config = os.path.join(self.folder, "weston.ini")
        with open(config, "w") as f:
            f.write(CONFIG)
        socket = f"rupopamu-e2e-{os.getpid()}-{self.scale}"
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.folder, WAYLAND_DISPLAY=socket,
                        QT_QPA_PLATFORM="wayland", QT_IM_MODULE="none")
        # Without an X display Qt cannot fall back to X11 behind the test's back.
        self.env.pop("DISPLAY", None)
        options = []
        if xwayland:
            if not os.path.isdir(X11_SOCKETS):
                os.makedirs(X11_SOCKETS)
                os.chmod(X11_SOCKETS, 0o1777)
            options.append("--xwayland")
        # The headless backend takes the output's size in logical pixels. The noop renderer cannot be read back:
        # pixman can. --debug lets weston-screenshooter in.
        with open(os.path.join(self.folder, "weston.log"), "w") as log:
            self.weston = subprocess.Popen(
                ["weston", "--backend=headless-backend.so", "--use-pixman", f"--socket={socket}",
                 f"--scale={self.scale}", f"--width={width // self.scale}", f"--height={height // self.scale}",
                 "--debug", f"--config={config}", *options],
                env=self.env, stdout=log, stderr=subprocess.STDOUT)

        def listening():
            if self.weston.poll() is not None:
                raise RuntimeError(f"weston ended with code {self.weston.returncode}: {self.log()}")
            return os.path.exists(os.path.join(self.folder, socket))
        wait_for(listening, "weston's socket")
        if xwayland:
            self._join_xwayland()

    def _join_xwayland(self):
        """weston picks the X display and names it in its log. It starts Xwayland, and its window manager with
        it, when the first X client connects: here, the one that waits for the window manager."""
        def display():
            if self.weston.poll() is not None:
                raise RuntimeError(f"weston ended with code {self.weston.returncode}: {self.log()}")
            match = re.search(r"xserver listening on display (:\d+)", self.log())
            return match and match.group(1)
        env = dict(self.env, DISPLAY=wait_for(display, "Xwayland's display"), QT_QPA_PLATFORM="xcb")
        # An X11 client only: Qt looks for no Wayland and needs no way around the seat that is missing.
        for name in ("WAYLAND_DISPLAY", "QT_IM_MODULE"):
            env.pop(name)
        self.x11 = X11Display(env)
        wait_for(self.x11.managed, "weston's X window manager")

    def log(self):
        with open(os.path.join(self.folder, "weston.log")) as f:
            return f.read()

    def close(self):
        if self.weston:
            stop(self.weston)
        shutil.rmtree(self.folder, ignore_errors=True)

    def screenshot(self, keep_as=None):
        """The whole output in device pixels. weston-screenshooter writes its file into its working folder."""
        folder = tempfile.mkdtemp(dir=self.folder)
        subprocess.run(["weston-screenshooter"], cwd=folder, env=self.env, check=True, capture_output=True,
                       timeout=30)
        (path,) = glob.glob(os.path.join(folder, "*.png"))
        if keep_as:
            shutil.copy(path, keep_as)
        screen = Ppm.from_file(path)
        shutil.rmtree(folder)
        return screen
