"""The toolbar on light and dark desktops: GTK's Adwaita:dark, qt6ct's dark palette and the Adwaita-Dark Qt style.
Menus and the window follow the desktop; the toolbar keeps the light face its icons were drawn for, so every icon
stands out from the face around it by the contrast that non-text graphics need (WCAG 2.1, 1.4.11: 3 : 1), at rest,
under the pointer and pressed, and the see-through centre of the white swatch reads as white."""

import collections
import os
import time

from harness import run, wait_for
from mainwindow import BUTTON_HEIGHT, BUTTON_LEFT, BUTTON_WIDTH, X11ProgramSession
from x11session import X11Session

ENOUGH = 3.0
# A colour that reads as white stands out from black at least as much as a light grey, (224, 224, 224), does.
WHITE_AGAINST_BLACK = 15.0
# Where a button shows its 16 x 16 icon: left and top within the button.
ICON_LEFT, ICON_TOP, ICON_SIZE = 3, 3, 16
ICON_BUTTONS = [name for name in BUTTON_LEFT if name != "empty"]
# The buttons that are also hovered and pressed: the thinnest bar, the black swatch and the white one.
PRESSED_BUTTONS = ("width1", "black", "white")


def luminance(colour):
    """WCAG 2.1 relative luminance of an sRGB colour."""
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    light, dark = sorted((luminance(a), luminance(b)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


def button_pixels(screen, left, top):
    """The face of the button whose top-left pixel is at (left, top) on the screen, and the icon's colours with how
    many of its pixels have each. The face is the commonest colour of the ring between the button's edge line, where
    a style draws its frame, and the icon; the icon is whatever in the icon's square differs from the face."""
    ring = collections.Counter(
        screen.at(left + x, top + y) for x in range(1, BUTTON_WIDTH - 1) for y in range(1, BUTTON_HEIGHT - 1)
        if not (ICON_LEFT <= x < ICON_LEFT + ICON_SIZE and ICON_TOP <= y < ICON_TOP + ICON_SIZE))
    face = ring.most_common(1)[0][0]
    icon = collections.Counter(
        screen.at(left + x, top + y) for x in range(ICON_LEFT, ICON_LEFT + ICON_SIZE)
        for y in range(ICON_TOP, ICON_TOP + ICON_SIZE))
    del icon[face]
    return face, icon


def icon_contrast(face, icon):
    """How far the icon stands out from the face: the strongest contrast of a colour that makes up at least a tenth of
    the icon, so that its outline or its fill counts and a stray pixel does not. The folder's white ground is as
    light as the face; its brown outline is what shows."""
    share = sum(icon.values()) / 10
    return max((contrast(face, colour) for colour, count in icon.items() if count >= share), default=1.0)


class ToolbarChecks:
    """The checks every session makes; a session class names the desktop through the program's environment."""

    screen = (1024, 960)
    dark = True
    theme = {}

    @classmethod
    def program_variables(cls):
        # Each session sets the theme variables that any of them sets, so that none comes from the environment the
        # tests run in.
        return dict({"QT_QPA_PLATFORMTHEME": "", "QT_STYLE_OVERRIDE": ""}, **cls.theme)

    def button_top_left(self, name):
        return self.window.toolbar_button(name, corner=(0, 0))

    def settled_screen(self):
        """The screen once two screenshots in a row agree on the buttons: some styles fade their looks in."""
        left, top = self.button_top_left("open")
        width = max(BUTTON_LEFT.values()) + BUTTON_WIDTH  # to the last button's right edge
        area = lambda screen: [screen.at(left + x, top + y) for x in range(width) for y in range(BUTTON_HEIGHT)]
        previous = [self.x.screenshot()]

        def settled():
            screen = self.x.screenshot()
            same = area(screen) == area(previous[0])
            previous[0] = screen
            return screen if same else None
        return wait_for(settled, "the toolbar to settle", timeout=5)

    def assert_readable(self, screen, names, state):
        measured = {}
        for name in names:
            face, icon = button_pixels(screen, *self.button_top_left(name))
            measured[name] = round(icon_contrast(face, icon), 1)
            self.assertGreaterEqual(measured[name], ENOUGH, f"{name} {state}: icon on a face of {face}")
        left, top = self.button_top_left("white")
        middle = screen.at(left + BUTTON_WIDTH // 2, top + BUTTON_HEIGHT // 2)
        self.assertGreaterEqual(contrast(middle, (0, 0, 0)), WHITE_AGAINST_BLACK,
                                f"the white swatch {state} shows {middle} in its middle")
        print(f"{type(self).__name__} {state}: {measured}")

    def test_1_menu_bar_follows_the_desktop(self):
        # It shows that the session's theme is in force: on a light desktop by mistake the checks below would pass.
        screen = self.window.shot("start")
        x, y, width, _ = self.window.client()
        menu_bar = screen.at(x + width - 10, y + 2)
        if self.dark:
            self.assertLess(luminance(menu_bar), 0.1, f"the menu bar is dark: {menu_bar}")
        else:
            self.assertGreater(luminance(menu_bar), 0.5, f"the menu bar is light: {menu_bar}")

    def test_2_every_icon_stands_out_at_rest(self):
        self.x.move(*self.window.toolbar_button("open", corner=(0, 200)))
        self.assert_readable(self.settled_screen(), ICON_BUTTONS, "at rest")

    def test_3_hovered_and_pressed_buttons_keep_the_light_face(self):
        w = self.window
        away = w.toolbar_button("open", corner=(0, 200))
        for name in PRESSED_BUTTONS:
            self.x.move(*w.toolbar_button(name))
            self.assert_readable(self.settled_screen(), [name], "hovered")
            self.x.press()
            screen = self.settled_screen()
            if name == "black":
                w.shot("black-pressed")
            self.assert_readable(screen, [name], "pressed")
            # Released off the button, the press runs no command.
            self.x.move(*away)
            self.x.release()
        # For a person to look at: the tip keeps the desktop's colours.
        self.x.move(*w.toolbar_button("black"))
        time.sleep(1)
        w.shot("black-tip")


class DefaultTheme(ToolbarChecks, X11ProgramSession):
    dark = False


class GtkAdwaitaDark(ToolbarChecks, X11ProgramSession):
    theme = {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}


class Qt6ctDarker(ToolbarChecks, X11ProgramSession):
    """qt6ct's own dark colour scheme with the Fusion style, as its configuration tool saves them."""

    theme = {"QT_QPA_PLATFORMTHEME": "qt6ct"}

    @classmethod
    def program_variables(cls):
        folder = os.path.join(cls.files, "config", "qt6ct")
        os.makedirs(folder)
        with open(os.path.join(folder, "qt6ct.conf"), "w") as conf:
            conf.write("[Appearance]\ncustom_palette=true\n"
                       "color_scheme_path=/usr/share/qt6ct/colors/darker.conf\nstyle=Fusion\n")
        return super().program_variables()


class AdwaitaDarkStyle(ToolbarChecks, X11ProgramSession):
    """GNOME's dark theme with the Adwaita-Dark Qt style, which paints hovered and pressed buttons in dark colours
    of its own whatever the palette says."""

    theme = {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark", "QT_STYLE_OVERRIDE": "Adwaita-Dark"}


if __name__ == "__main__":
    run(X11Session.TOOLS, "the dark theme tests")
