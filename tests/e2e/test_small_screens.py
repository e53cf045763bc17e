"""The program on laptop screens too small for its window: the window is made to fit the screen, with its caption,
menu bar and toolbar on it, and drawing and saving are as exact as anywhere; the picture keeps the size it was made
with, its lower part out of sight."""

import os

from bmp import Bmp32
from harness import BLACK, RED, WHITE, run
from mainwindow import X11ProgramSession
from x11session import X11Session


class FittedChecks:
    """The checks, for a session class on a screen lower than the window."""

    def test_1_caption_menus_and_toolbar_are_on_the_screen(self):
        w = self.window
        w.shot("start")
        left, top, width, height = w.outer()
        self.assertEqual((left, top, width, height), self.first_outer, "placed once")
        self.assertEqual(height, self.x.height, "as high as the screen")
        self.assertEqual(top, 0)
        self.assertEqual(w.client()[2], 884, "the width fits, so it is the designed one")
        self.assertEqual(left, (self.x.width - width) // 2, "centred")
        self.assertGreater(self.x.frame_extents(w.id)[2], 0, "a caption bar above the menus")
        _, client_top, _, _ = w.client()
        self.assertGreater(w.origin[1] - self.toolbar_height, client_top, "the menu bar, then the toolbar")

    def test_2_drawing_and_saving_are_exact(self):
        w = self.window
        w.press_button("red")
        w.draw([(40, 40), (240, 40)])
        w.screen_showing(140, 40, RED)
        w.press_button("black")
        w.draw([(40, 300), (100, 300)])
        screen = w.screen_showing(70, 300, BLACK)
        w.shot("drawn")
        self.assert_one_pixel_line(screen, 40, range(41, 240, 33), RED)
        self.assert_one_pixel_line(screen, 300, range(41, 100, 19), BLACK)
        path = os.path.join(self.files, "drawing.bmp")
        w.save_as(path)
        saved = Bmp32(path)
        self.assertEqual((saved.width, saved.height), (884, 813), "the picture made at the designed size")
        self.assertEqual([saved.at(140, y) for y in (39, 40, 41)], [WHITE, RED, WHITE])
        self.assertEqual([saved.at(70, y) for y in (299, 300, 301)], [WHITE, BLACK, WHITE])
        self.assertEqual(saved.at(883, 812), WHITE)


class Screen1366x768(FittedChecks, X11ProgramSession):
    screen = (1366, 768)


class Screen1280x800(FittedChecks, X11ProgramSession):
    screen = (1280, 800)


class Screen1024x600(FittedChecks, X11ProgramSession):
    screen = (1024, 600)


if __name__ == "__main__":
    run(X11Session.TOOLS, "the end-to-end tests")
