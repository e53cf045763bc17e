"""The program started the way a desktop might start it: with every scaling and density variable of Qt's that the
program clears set, Qt's own window-geometry argument, and the binary copied under another file name. None of it
changes the window; the file name only titles the error box.

Left set on their own at 96 dpi, QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS would scale the window, and QT_FONT_DPI
would lay it out for 120 dpi, 1156 pixels wide instead of 884. The rest would not change it here:
QT_ENABLE_HIGHDPI_SCALING=1 scales only at another density (the density session sees that), QT_USE_PHYSICAL_DPI and
QT_SCALE_FACTOR_ROUNDING_POLICY act only on a scaling that the program turns off, QT_WAYLAND_FORCE_DPI only on Wayland
(the Wayland sessions see it), and Qt 6 reads neither QT_AUTO_SCREEN_SCALE_FACTOR nor QT_DEVICE_PIXEL_RATIO. The window
tests check that the program clears every one of them."""

import os

from bmp import Bmp32
from harness import BLACK, WHITE, run
from mainwindow import CAPTION, X11ProgramSession
from x11session import X11Session


class ScaleVariablesSession(X11ProgramSession):
    # Each with a value that scales the window or changes its density where Qt acts on it.
    environment = {
        "QT_ENABLE_HIGHDPI_SCALING": "1",
        "QT_SCALE_FACTOR": "2",
        "QT_SCREEN_SCALE_FACTORS": "2",
        "QT_AUTO_SCREEN_SCALE_FACTOR": "1",
        "QT_SCALE_FACTOR_ROUNDING_POLICY": "Round",
        "QT_DEVICE_PIXEL_RATIO": "2",
        "QT_USE_PHYSICAL_DPI": "1",
        "QT_FONT_DPI": "120",
        "QT_WAYLAND_FORCE_DPI": "192",
    }
    arguments = ("-qwindowgeometry", "600x500+0+0")
    binary_name = "Paint.Tool.bin"

    def test_1_names_ignore_the_file_name(self):
        w = self.window
        w.shot("start")
        self.assertEqual(w.title(), CAPTION)
        self.assertEqual(self.x.window_class(w.id), ("rupopamu", "rupopamu"), "WM_CLASS instance and class")

    def test_2_window_as_at_96_dpi(self):
        w = self.window
        self.assertEqual(w.client()[2], 884, "neither the scale factors nor the geometry argument size the window")
        _, _, width, height = w.outer()
        self.assertLessEqual(width, 900)
        self.assertLessEqual(height, 900)
        self.assert_placed_once_centred()

    def test_3_a_stroke_is_one_pixel_on_the_screen_and_in_the_file(self):
        w = self.window
        w.draw([(40, 40), (120, 40), (120, 90)])
        screen = w.screen_showing(80, 40, BLACK)
        w.shot("drawn")
        self.assert_one_pixel_line(screen, 40, range(41, 120, 13))
        self.assertEqual(w.pixel(screen, 121, 60), WHITE, "the upright part is one pixel wide too")
        path = os.path.join(self.files, "drawing.bmp")
        w.save_as(path)
        saved = Bmp32(path)
        self.assertEqual((saved.width, saved.height), (884, 813))
        for px in range(41, 120, 13):
            self.assertEqual([saved.at(px, y) for y in (39, 40, 41)], [WHITE, BLACK, WHITE], px)
        self.assertEqual([saved.at(x, 60) for x in (119, 120, 121)], [WHITE, BLACK, WHITE])

    def test_4_the_error_box_is_titled_with_the_file_name(self):
        w = self.window
        w.open_with_ctrl_o(os.path.join(self.files, "missing.bmp"))
        self.assertEqual(w.error_box(shot="open-error"), "Paint")
        self.assertIsNone(self.program.poll())


if __name__ == "__main__":
    run(X11Session.TOOLS, "the end-to-end tests")
