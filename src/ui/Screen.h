#pragma once

// The primary monitor: its whole area, not the work area and not the desktop of all monitors, in device
// pixels.
struct TScreen {
    static int Width();
    static int Height();
    // The density the desktop asks for, in device pixels per inch: X11's logical density (Xft.dpi), or 96 per
    // step of a Wayland output scale (192 at scale 2).
    static int PixelsPerInch();
};
