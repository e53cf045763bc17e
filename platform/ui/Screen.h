#pragma once

// The primary monitor: its whole area, not the work area and not the desktop of all monitors.
struct TScreen {
    static int Width();
    static int Height();
    // The logical density, as the desktop sets it.
    static int PixelsPerInch();
};
