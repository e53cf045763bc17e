"""The program as assistive technology sees it through AT-SPI, on a session bus of its own: the names of the toolbar
buttons and the menu items, the picture area, and a button pressed through its action."""

import importlib.util
import os
import subprocess
import warnings

from harness import BLACK, WHITE, run, wait_for
from mainwindow import BUTTON_HEIGHT, BUTTON_LEFT, BUTTON_WIDTH, CAPTION, TOOLBAR, X11ProgramSession
from x11session import X11Session

# What screen readers call the toolbar's places from left to right; None for a separator.
NAMES = [None if isinstance(place, int) else place[1] for place in TOOLBAR]


def descendants(accessible):
    for child in accessible:
        if child is not None:
            yield child
            yield from descendants(child)


class AccessibilitySession(X11ProgramSession):
    @classmethod
    def program_variables(cls):
        # The accessibility bus runs before the program starts, as on a desktop: the program joins it at its start.
        bus = cls.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], group=True, env=cls.x.env,
                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        address = bus.stdout.readline().strip()
        os.environ.update(DBUS_SESSION_BUS_ADDRESS=address, DISPLAY=cls.x.env["DISPLAY"])
        import pyatspi
        cls.pyatspi = pyatspi
        # pyatspi calls interfaces of libatspi that libatspi itself calls deprecated.
        warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")
        # Asking for the desktop starts the accessibility bus.
        pyatspi.Registry.getDesktop(0)
        return {"DBUS_SESSION_BUS_ADDRESS": address, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}

    @classmethod
    def setUpClass(cls):
        super().setUpClass()

        def frame():
            for application in cls.pyatspi.Registry.getDesktop(0):
                for child in application or []:
                    if child is not None and child.name == CAPTION:
                        return child
            return None
        cls.frame = wait_for(frame, "the window on the accessibility bus")

    def find(self, role):
        return [node for node in descendants(self.frame) if node.getRole() == role]

    def extents(self, accessible):
        box = accessible.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    def toolbar(self):
        """The toolbar's places: the parent of the Open button."""
        buttons = self.find(self.pyatspi.ROLE_PUSH_BUTTON)
        self.assertTrue(buttons, "the toolbar has buttons")
        return buttons[0].parent

    def test_1_toolbar_buttons_are_named_by_their_hints(self):
        places = [child for child in self.toolbar()]
        self.assertEqual(len(places), len(NAMES), [place.name for place in places])
        names = [place.name for place, name in zip(places, NAMES) if name]
        self.assertEqual(names, [name for name in NAMES if name])

    def test_2_toolbar_buttons_stand_at_their_places(self):
        left, top, _, _ = self.extents(self.toolbar())
        buttons = [place for place, name in zip(self.toolbar(), NAMES) if name]
        for button, name in zip(buttons, BUTTON_LEFT):
            self.assertEqual(self.extents(button), (left + BUTTON_LEFT[name], top, BUTTON_WIDTH, BUTTON_HEIGHT),
                             name)

    def test_3_the_picture_area_is_an_image(self):
        images = self.find(self.pyatspi.ROLE_IMAGE)
        self.assertEqual([image.name for image in images], ["えをかくところ"])
        self.assertEqual(self.extents(images[0]), (*self.window.origin, 884, 813))

    def test_4_menu_items_carry_no_shortcut_text(self):
        items = [item.name for item in self.find(self.pyatspi.ROLE_MENU_ITEM)]
        self.assertTrue([name for name in items if name.startswith("開く")], items)
        self.assertEqual([name for name in items if "\t" in name or "Ctrl" in name], [])

    def test_5_clear_pressed_through_its_action(self):
        w = self.window
        w.draw([(40, 40), (120, 40)])
        self.assertEqual(w.pixel(w.screen_showing(80, 40, BLACK), 80, 40), BLACK)
        clear = list(self.toolbar())[NAMES.index("ぜんぶ けす")]
        action = clear.queryAction()
        press = [action.getName(i) for i in range(action.nActions)].index("Press")
        action.doAction(press)
        screen = w.screen_showing(80, 40, WHITE)
        w.shot("cleared")
        self.assertEqual([w.pixel(screen, px, 40) for px in (40, 80, 119)], [WHITE] * 3)


def main():
    # Only looked for here: imported, it would join whatever session bus the environment names.
    if not importlib.util.find_spec("pyatspi"):
        print("SKIPPED: the accessibility tests need pyatspi (python3-pyatspi) for this Python")
        raise SystemExit(77)
    run(X11Session.TOOLS + ("dbus-daemon",), "the accessibility tests")


if __name__ == "__main__":
    main()
