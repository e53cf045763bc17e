"""A private Wayland compositor: weston's headless backend at an output scale, with its own socket and runtime
folder, and screenshots of its output at device resolution. It has no seat, so nothing can be typed or clicked."""

import glob
import os
import shutil
import subprocess
import tempfile

from harness import Ppm, stop, wait_for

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

    def __init__(self, scale, width, height):
        """width and height are the output's size in device pixels."""
        self.scale = scale
        self.folder = tempfile.mkdtemp(prefix="rupopamu-weston-")
        os.chmod(self.folder, 0o700)
        self.weston = None
        try:
            self._start(width, height)
        except BaseException:
            self.close()
            raise

    def _start(self, width, height):
        config = os.path.join(self.folder, "weston.ini")
        with open(config, "w") as f:
            f.write(CONFIG)
        socket = f"rupopamu-e2e-{os.getpid()}-{self.scale}"
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.folder, WAYLAND_DISPLAY=socket,
                        QT_QPA_PLATFORM="wayland", QT_IM_MODULE="none")
        # Without an X display Qt cannot fall back to X11 behind the test's back.
        self.env.pop("DISPLAY", None)
        # The headless backend takes the output's size in logical pixels. The noop renderer cannot be read back:
        # pixman can. --debug lets weston-screenshooter in.
        with open(os.path.join(self.folder, "weston.log"), "w") as log:
            self.weston = subprocess.Popen(
                ["weston", "--backend=headless-backend.so", "--use-pixman", f"--socket={socket}",
                 f"--scale={self.scale}", f"--width={width // self.scale}", f"--height={height // self.scale}",
                 "--debug", f"--config={config}"],
                env=self.env, stdout=log, stderr=subprocess.STDOUT)

        def listening():
            if self.weston.poll() is not None:
                raise RuntimeError(f"weston ended with code {self.weston.returncode}: {self.log()}")
            return os.path.exists(os.path.join(self.folder, socket))
        wait_for(listening, "weston's socket")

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
