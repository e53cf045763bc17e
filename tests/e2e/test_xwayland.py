"""The program as an X11 client of weston through Xwayland, under weston's own X window manager, which tells no frame
extents and frames the window with a shadow of its own. Whatever that frame is, the window keeps its designed size
and the whole picture shows, at every start: the program is started a few times."""

import os
import time

from harness import BINARY, SessionCase, program_environment, run, stop, wait_for
from mainwindow import CAPTION
from waylandsession import WestonSession

STARTS = 5


class XwaylandSession(SessionCase):
    @classmethod
    def setUpClass(cls):
        cls.files = cls.folder()
        cls.weston = WestonSession(1, 1280, 1024, xwayland=True)
        cls.addClassCleanup(cls.weston.close)
        cls.starts = [cls.start_and_look(number) for number in range(STARTS)]

    @classmethod
    def start_and_look(cls, number):
        """Starts the program, waits for its picture to show and settle, and ends it again. Gives the window's
        client geometry and the white picture on the screen."""
        printed = os.path.join(cls.files, f"stderr-{number}.log")
        program = cls.start_program([BINARY], program_environment(cls.weston.x11.env, cls.files), printed)
        window = cls.weston.x11.find_window(f"^{CAPTION}$", program)
        shot = os.path.join(cls.shots_folder(), f"start-{number}.png")

        def picture_shown():
            area = cls.weston.screenshot(keep_as=shot).white_area()
            return area if area and area[2] > 100 else None
        wait_for(picture_shown, "the picture to show")
        time.sleep(0.5)
        picture = cls.weston.screenshot(keep_as=shot).white_area()
        client = cls.weston.x11.client_geometry(window)
        stop(program)
        return {"client": client, "picture": picture}

    def test_every_start_keeps_the_designed_size_and_shows_the_whole_picture(self):
        for number, start in enumerate(self.starts):
            with self.subTest(start=number):
                self.assertEqual(start["client"][2], 884, f"the client area's width: {start['client']}")
                self.assertEqual(start["picture"][2:], (884, 813), f"the white picture at {start['picture'][:2]}")


if __name__ == "__main__":
    run(WestonSession.TOOLS + WestonSession.XWAYLAND_TOOLS, "the Xwayland tests")
