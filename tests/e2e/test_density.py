"""The program on a desktop of 120 dots per inch: the window grows with the text of its font, while the pen, the
toolbar buttons and the square that Clear whitens keep their sizes in pixels."""

import os

from bmp import Bmp32
from harness import BLACK, BLUE, RED, WHITE, run, wait_for
from mainwindow import BUTTON_HEIGHT, BUTTON_WIDTH, CAPTION, X11ProgramSession
from x11session import X11Session

# Tahoma's text is 17 pixels high at 120 dpi against 13 at 96: every designed size times 17 / 13.
CLIENT_WIDTH = 1156
TOOLBAR_HEIGHT = 38
SURFACE = (1156, 1063)
MIN_OUTER, MAX_OUTER = (654, 523), (1177, 1177)


class DensitySession(X11ProgramSession):
    screen = (1600, 1400)
    resources = "Xft.dpi:\t120"
    toolbar_height = TOOLBAR_HEIGHT

    def test_1_window_follows_the_density(self):
        w = self.window
        w.shot("start")
        self.assertEqual(w.title(), CAPTION)
        self.assertEqual(w.client()[2], CLIENT_WIDTH)
        _, _, width, height = w.outer()
        self.assertLessEqual(width, MAX_OUTER[0])
        self.assertLessEqual(height, MAX_OUTER[1])
        self.assert_placed_once_centred()

    def test_2_buttons_keep_their_size_and_places_and_the_pen_its_width(self):
        # Each press lands one pixel inside a corner of where the button must be: a toolbar or a button of
        # another size or place would miss it, and the line after it would stay black.
        w = self.window
        w.press_button("red", corner=(1, 1))
        w.draw([(40, 40), (240, 40)])
        w.press_button("blue", corner=(BUTTON_WIDTH - 2, BUTTON_HEIGHT - 2))
        w.draw([(40, 60), (240, 60)])
        screen = w.screen_showing(140, 60, BLUE)
        w.shot("drawn")
        self.assert_one_pixel_line(screen, 40, range(41, 240, 33), RED)
        self.assert_one_pixel_line(screen, 60, range(41, 240, 33), BLUE)

    def test_3_clear_whitens_the_900_pixel_square_only(self):
        w = self.window
        w.press_button("black")
        for stroke in ([(850, 100), (1000, 100)], [(100, 850), (100, 1000)], [(400, 400), (500, 400)]):
            w.draw(stroke)
        w.screen_showing(100, 950, BLACK)
        w.press_button("clear")
        w.screen_showing(450, 400, WHITE)
        w.shot("cleared")
        path = os.path.join(self.files, "cleared.bmp")
        w.save_as(path)
        saved = Bmp32(path)
        self.assertEqual((saved.width, saved.height), SURFACE, "the picture area's size before the limits")
        for point, colour in (((899, 100), WHITE), ((900, 100), BLACK), ((999, 100), BLACK),
                              ((100, 899), WHITE), ((100, 900), BLACK), ((100, 999), BLACK),
                              ((450, 400), WHITE), ((140, 40), WHITE), ((140, 60), WHITE)):
            self.assertEqual(saved.at(*point), colour, point)

    def test_4_size_limits(self):
        w = self.window
        for asked, limit in (((200, 200), MIN_OUTER), ((1500, 1350), MAX_OUTER)):
            self.x.run("xdotool", "windowsize", w.id, *map(str, asked))
            try:
                wait_for(lambda: w.outer()[2:] == limit, f"the window to stop at {limit}", timeout=5)
            except AssertionError:
                pass
            self.assertEqual(w.outer()[2:], limit, f"asked for a client of {asked}")


if __name__ == "__main__":
    run(X11Session.TOOLS, "the end-to-end tests")
