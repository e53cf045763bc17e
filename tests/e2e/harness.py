"""What every end-to-end session shares: the program under test, the processes a session starts and stops, waiting,
and screenshots as pixels."""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

BINARY = os.environ.get("RUPOPAMU_BINARY", "")
SHOTS = os.environ.get("RUPOPAMU_SCREENSHOTS", os.path.join(tempfile.gettempdir(), "rupopamu-e2e"))

WHITE, BLACK, RED, BLUE, GREEN = (255, 255, 255), (0, 0, 0), (255, 0, 0), (0, 0, 255), (0, 255, 0)


def stop(process, group=False):
    """Ends a process this session started: politely first, then for sure. With group, also whatever it started
    in turn: the process leads a process group of its own then."""
    if not group:
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        return
    # The leader stays unreaped until the whole group is killed, so that its number names no other group.
    try:
        os.killpg(process.pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    end = time.monotonic() + 5
    while time.monotonic() < end and not os.waitid(os.P_PID, process.pid, os.WEXITED | os.WNOHANG | os.WNOWAIT):
        time.sleep(0.05)
    time.sleep(0.2)
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    process.wait()


def wait_for(condition, what, timeout=20.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        result = condition()
        if result:
            return result
        time.sleep(0.05)
    raise AssertionError("timed out waiting for " + what)


class SessionCase(unittest.TestCase):
    """One user session per class. Whatever its set-up starts is stopped at the end even when the set-up fails half
    way: unittest skips tearDownClass then, but it still runs the class clean-ups."""

    @classmethod
    def start(cls, args, group=False, **options):
        """Starts a process for this session; with group, in a process group of its own, which ends with it."""
        process = subprocess.Popen(args, start_new_session=group, **options)
        cls.addClassCleanup(stop, process, group)
        return process

    @classmethod
    def start_program(cls, args, env, printed, expected=()):
        """Starts the program under test with its standard error going to the file printed. Once the session is
        over and the program has ended, a line there that matches none of the expected patterns fails the
        session: a warning the program prints, Qt's among them, is a fault until it is explained."""
        cls.addClassCleanup(cls._check_printed, printed, [re.compile(pattern) for pattern in expected])
        with open(printed, "w") as log:
            return cls.start(args, env=env, stderr=log)

    @staticmethod
    def _check_printed(printed, expected):
        with open(printed, encoding="utf-8", errors="replace") as f:
            lines = [line for line in f.read().splitlines() if line]
        unexpected = [line for line in lines if not any(pattern.match(line) for pattern in expected)]
        if unexpected:
            raise AssertionError("the program printed:\n" + "\n".join(unexpected))

    @classmethod
    def folder(cls):
        """A folder of this session's own that goes away with it."""
        path = tempfile.mkdtemp(prefix="rupopamu-e2e-")
        cls.addClassCleanup(shutil.rmtree, path, ignore_errors=True)
        return path

    @classmethod
    def shots_folder(cls):
        """Where this session leaves its screenshots for a person to look at."""
        path = os.path.join(SHOTS, cls.__name__)
        os.makedirs(path, exist_ok=True)
        return path


def program_environment(display, files, **extra):
    """The program's environment on a display: a fixed language, Qt's settings (the file dialog keeps its recent
    folders there) kept out of the home, a runtime folder as every desktop session has one (unless the display
    brings its own), and no session bus unless the session brings one: the developer's own bus must not see the
    program, and none is to be launched behind the test's back."""
    env = dict(display, LC_ALL="C.UTF-8", XDG_CONFIG_HOME=os.path.join(files, "config"),
               DBUS_SESSION_BUS_ADDRESS="disabled:")
    if "XDG_RUNTIME_DIR" not in env:
        runtime = os.path.join(files, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env["XDG_RUNTIME_DIR"] = runtime
    env.update(extra)
    return env


def run(needed_tools, what):
    """Runs the tests of the calling script, or skips them (exit code 77) when a tool they need is missing."""
    if not BINARY:
        sys.exit("set RUPOPAMU_BINARY to the program to test")
    missing = [tool for tool in needed_tools if not shutil.which(tool)]
    if missing:
        print(f"SKIPPED: {what} need {', '.join(missing)}")
        sys.exit(77)
    unittest.main(verbosity=2)


class Ppm:
    """A screenshot as pixels: a binary PPM with 8 bits per channel."""

    def __init__(self, data):
        fields, rest = [], data
        while len(fields) < 4:
            rest = rest.lstrip()
            token, rest = re.match(rb"(\S+)(.*)", rest, re.S).groups()
            fields.append(token)
        assert fields[0] == b"P6" and fields[3] == b"255"
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = rest[1:]

    @classmethod
    def from_file(cls, path):
        return cls(subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True,
                                  timeout=30).stdout)

    def at(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])

    def white_area(self):
        """Left, top, width and height of the first white rectangle at least 100 pixels wide, top to bottom: the
        picture while it is blank. Its width is measured along its middle row, its height along its middle
        column, so that the toolbar above it cannot shorten either."""
        run = b"\xff" * 300
        for y in range(0, self.height, 4):
            row = self.pixels[y * self.width * 3:(y + 1) * self.width * 3]
            start = row.find(run)
            while start >= 0 and start % 3:
                start = row.find(run, start + 1)
            if start >= 0:
                return self._rectangle_around(start // 3 + 50, y)
        return None

    def _rectangle_around(self, x, y):
        def extent(position, limit, step, pixel):
            while 0 <= position + step < limit and pixel(position + step) == WHITE:
                position += step
            return position

        top = extent(y, self.height, -1, lambda row: self.at(x, row))
        bottom = extent(y, self.height, 1, lambda row: self.at(x, row))
        middle = (top + bottom) // 2
        left = extent(x, self.width, -1, lambda column: self.at(column, middle))
        right = extent(x, self.width, 1, lambda column: self.at(column, middle))
        return left, top, right - left + 1, bottom - top + 1
