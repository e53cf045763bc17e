"""The toolbar on desktops above 120 dpi, 144 (150 %) and 192 (200 %), on a laptop screen of 2560 x 1600: its
buttons, separators and icons grow by dpi / 96 beside menu text that has grown with the density, the icons are the
pictures drawn for their size (24 and 32 pixels), shown pixel for pixel, and the larger buttons answer a click to
their corners. At 192 dpi also with every scaling variable of Qt's set, which the program clears, so that nothing
is scaled twice."""

from harness import BLUE, RED, WHITE, run
from mainwindow import X11ProgramSession, icons_not_as_drawn
import test_scale_variables
from x11session import X11Session


def colour_box(screen, colour, area):
    """Left, top, width and height of the pixels of one colour in the area (left, top, width, height)."""
    left, top, width, height = area
    found = [(x, y) for y in range(top, top + height) for x in range(left, left + width) if screen.at(x, y) == colour]
    xs, ys = [x for x, _ in found], [y for _, y in found]
    if not found:
        return None
    return min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1


class ScaledToolbarChecks:
    """For a session class that gives the desktop's dpi, the toolbar's height (the density rule's), the button's
    size, the size the icons are drawn at and the size of the red swatch's red."""

    screen = (2560, 1600)

    def strip(self):
        """The toolbar on the screen: left, top, width, height."""
        left, top = self.window.toolbar_corner()
        return left, top, self.window.client()[2], self.toolbar_height

    def test_1_icons_are_drawn_for_their_size_at_the_buttons_pitch(self):
        w = self.window
        self.assertEqual(w.button_size(), self.button)
        # The pointer stays off the toolbar, so that no button is lit.
        w.x.move(*w.toolbar_button("open", corner=(0, 300)))
        screen = w.x.screenshot()
        w.shot("toolbar")
        red = colour_box(screen, RED, self.strip())
        self.assertEqual(red[2:], self.red, "the red swatch's red")
        for colour in (RED, (0, 255, 0), (255, 255, 0), BLUE):
            left, top, width, height = colour_box(screen, colour, self.strip())
            self.assertTrue(all(screen.at(x, y) == colour for x in range(left, left + width)
                                for y in range(top, top + height)), f"{colour} unblurred")
        green, yellow, blue = (colour_box(screen, c, self.strip())[0] for c in ((0, 255, 0), (255, 255, 0), BLUE))
        self.assertEqual((yellow - green, blue - yellow), (self.button[0], self.button[0]), "the buttons' pitch")
        self.assertEqual(icons_not_as_drawn(screen, *w.toolbar_corner(), w.dpi, self.drawn), [])

    def test_2_a_width_and_a_colour_pressed_at_the_corners_of_their_new_size(self):
        # Each press lands one pixel inside a corner of where the button must be: a button of the design's size
        # would miss the far one, and the line after it would be thin and black.
        w = self.window
        width, height = self.button
        w.press_button("width8", corner=(width - 2, height - 2))
        w.press_button("red", corner=(1, 1))
        w.draw([(40, 60), (300, 60)])
        screen = w.screen_showing(170, 60, RED)
        w.shot("drawn")
        column = [w.pixel(screen, 170, y) for y in range(50, 71)]
        self.assertEqual(column.count(RED), 8, "an 8-pixel red line")
        self.assertEqual(column[0], WHITE)
        self.assertEqual(column[-1], WHITE)


class Toolbar144Session(ScaledToolbarChecks, X11ProgramSession):
    # Tahoma's text is 21 pixels high at 144 dpi against 13 at 96: the strip is 29 * 21 / 13.
    resources = "Xft.dpi:\t144"
    toolbar_height = 47
    button, drawn, red = (35, 33), 24, (16, 18)


class Toolbar192Session(ScaledToolbarChecks, X11ProgramSession):
    # 27 pixels of text at 192 dpi.
    resources = "Xft.dpi:\t192"
    toolbar_height = 60
    button, drawn, red = (46, 44), 32, (20, 24)


class Toolbar192ScaleVariablesSession(Toolbar192Session):
    environment = test_scale_variables.ScaleVariablesSession.environment


if __name__ == "__main__":
    run(X11Session.TOOLS, "the end-to-end tests")
