"""The real program under a real X server with a window manager, driven only with the mouse and the keyboard.

The tests run in order and share one running program, as a person's session would: each step starts from where
the one before left the picture.
"""

import os

from bmp import Bmp32, write_bmp24
from harness import BLACK, BLUE, GREEN, RED, WHITE, run
from mainwindow import CAPTION, X11ProgramSession
from x11session import X11Session


class ProgramSession(X11ProgramSession):
    def test_1_window_is_centred_within_its_limits(self):
        w = self.window
        w.shot("start")
        self.assertEqual(w.title(), CAPTION)
        left, top, width, height = w.outer()
        self.assertEqual(w.client()[2], 884, "the window keeps its designed width")
        self.assertLessEqual(width, 900)
        self.assertLessEqual(height, 900)
        self.assertGreater(self.x.frame_extents(w.id)[2], 0, "the window manager draws a frame")
        self.assert_placed_once_centred()
        self.assertIsNotNone(w.origin)

    def test_2_drawing_with_the_toolbar(self):
        w = self.window
        w.draw([(40, 40), (120, 40), (120, 90)])
        w.press_button("red")
        w.press_button("width8")
        w.draw([(40, 200), (240, 200)])
        w.press_button("ellipse")
        w.click_surface(300, 100)
        w.click_surface(500, 300)
        w.press_button("blue")
        w.press_button("width1")
        w.press_button("empty")
        w.draw([(40, 400), (100, 400)])
        w.screen_showing(70, 400, BLUE)
        screen = w.shot("drawn")
        self.assertEqual(w.pixel(screen, 40, 40), BLACK)
        self.assertEqual(w.pixel(screen, 80, 40), BLACK)
        self.assertEqual(w.pixel(screen, 120, 60), BLACK)
        self.assertEqual(w.pixel(screen, 80, 41), WHITE, "the black pen is one pixel wide")
        for dy in (-4, -1, 0, 3):
            self.assertEqual(w.pixel(screen, 140, 200 + dy), RED, "the red band is eight pixels wide")
        self.assertEqual(w.pixel(screen, 140, 200 + 5), WHITE)
        # The ellipse's extremes touch the rectangle's sides.
        for px, py in ((500, 200), (300, 200), (400, 100), (400, 300)):
            self.assertEqual(w.pixel(screen, px, py), RED, (px, py))
        self.assertEqual(w.pixel(screen, 400, 200), WHITE)
        self.assertEqual(w.pixel(screen, 70, 400), BLUE)
        self.assertEqual(w.pixel(screen, 70, 401), WHITE, "back to one pixel")

    def test_3_save_writes_the_picture(self):
        w = self.window
        path = os.path.join(self.files, "drawing.bmp")
        w.press_button("save")
        w.answer_dialog(path, shot="save-dialog")
        w.wait_for_title(" - " + path)
        self.assertEqual(w.title(), CAPTION + " - " + path)
        saved = Bmp32(path)
        self.assertEqual(saved.length, 54 + saved.width * saved.height * 4)
        self.assertEqual(saved.file_size, saved.length)
        # The surface is made at the picture area's size before the size limits can shrink the window.
        self.assertEqual((saved.width, saved.height), (884, 813))
        self.assertEqual(saved.at(40, 40), BLACK)
        self.assertEqual(saved.at(120, 89), BLACK)
        self.assertEqual(saved.at(120, 90), WHITE, "the stroke's last point is not set")
        self.assertEqual(saved.at(140, 203), RED)
        self.assertEqual(saved.at(140, 205), WHITE)
        self.assertEqual(saved.at(500, 200), RED)
        self.assertEqual(saved.at(300, 200), RED)
        self.assertEqual(saved.at(70, 400), BLUE)
        self.assertEqual(saved.at(870, 800), WHITE)

    def test_4_clear_wipes(self):
        w = self.window
        w.press_button("clear")
        w.screen_showing(40, 40, WHITE)
        screen = w.shot("cleared")
        for px, py in ((40, 40), (140, 200), (500, 200), (70, 400)):
            self.assertEqual(w.pixel(screen, px, py), WHITE)
        w.draw([(10, 10), (30, 10)])
        self.assertEqual(w.pixel(w.screen_showing(20, 10, BLACK), 20, 10), BLACK,
                         "Clear puts the pen back to black")

    def test_5_open_puts_the_picture_top_left(self):
        w = self.window
        path = os.path.join(self.files, "prepared.bmp")
        write_bmp24(path, 60, 40, lambda x, y: GREEN if x < 30 else BLUE)
        w.open_with_ctrl_o(path)
        w.wait_for_title(" - " + path)
        w.screen_showing(0, 0, GREEN)
        screen = w.shot("opened")
        self.assertEqual(w.pixel(screen, 0, 0), GREEN)
        self.assertEqual(w.pixel(screen, 10, 10), GREEN, "the open replaced the black line")
        self.assertEqual(w.pixel(screen, 59, 39), BLUE)
        self.assertEqual(w.pixel(screen, 60, 20), WHITE)
        self.assertEqual(w.pixel(screen, 20, 40), WHITE)

    def test_6_open_error_is_reported_and_the_program_goes_on(self):
        w = self.window
        w.open_with_ctrl_o(os.path.join(self.files, "missing.bmp"))
        self.assertEqual(w.error_box(shot="open-error"), "rupopamu", "the box is titled with the program's name")
        self.assertIsNone(self.program.poll())
        self.assertTrue(w.title().endswith("prepared.bmp"), "a failed open keeps the caption")
        w.draw([(200, 20), (260, 20)])
        self.assertEqual(w.pixel(w.screen_showing(230, 20, BLACK), 230, 20), BLACK)

    def test_7_closing_ends_the_program_with_code_0(self):
        self.x.activate(self.window.id)
        self.x.key("alt+F4")
        self.assertEqual(self.program.wait(20), 0)


if __name__ == "__main__":
    run(X11Session.TOOLS, "the end-to-end tests")
