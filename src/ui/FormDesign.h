#pragma once

#include "core/Types.h"

#include <cstdint>
#include <span>

// Limits of a window's outer size, frame included.
struct TSizeConstraints {
    int MinWidth = 0;
    int MinHeight = 0;
    int MaxWidth = 0;
    int MaxHeight = 0;
};

// The sizes a window was designed with, in device pixels, and the density and font height they were designed
// at. The font is Tahoma.
struct FormDesign {
    int ClientWidth = 0;
    int ClientHeight = 0;
    int ToolBarHeight = 0;
    TSizeConstraints Constraints;
    int PixelsPerInch = 96;
    int FontHeight = 0; // negative: the character height in pixels
    int TextHeight = 0;
};

// a * b / c, rounded to the nearest integer with halves away from zero; 64-bit in between.
int MulDiv(int a, int b, int c);

// The font height of a design shown at another density.
int FontHeightForDensity(const FormDesign& design, int pixelsPerInch);

// The height of a line of Tahoma text (ascent plus descent, each rounded to whole pixels) for a font whose
// characters are the given number of pixels high. Worked out from the font's published metrics, so the window
// has the same size whether Tahoma is installed or not.
int TahomaTextHeight(int characterHeight);

// The design with every size multiplied by textHeight / the designed text height.
FormDesign ScaledForTextHeight(const FormDesign& design, int textHeight);

// A designed extent of the toolbar (a button's width or height, a separator's width) at a density. Up to 120
// dpi the toolbar keeps its designed pixels; above, it grows by the factor density / 96 (rounded, halves away
// from zero), as the desktops the design comes from show a window that does not follow the density itself: a
// child's click must still find the buttons beside text that has grown with the density.
int ToolBarExtent(int designed, int pixelsPerInch);

// Of the sizes an icon is drawn at (ascending), the largest that fits the designed icon size at the toolbar's
// factor for the density; the smallest where none fits (the designed size where there is none). A drawn size
// is shown as it is, never scaled, which would blur it.
int ToolBarIconSize(std::span<const int> drawnSizes, int designedSize, int pixelsPerInch);

// Device pixels in the logical pixels of a device pixel ratio, halves rounded up.
int LogicalPixels(int devicePixels, double ratio);

// One outer extent within its limits; the maximum is tested first.
int LimitExtent(int extent, int minimum, int maximum);

// Where a window goes whose outer rectangle the desktop's work area cannot hold: each extent shrinks to the
// work area's, never below its minimum, and the window stands centred in the work area, its top-left corner
// inside it. A window that fits stays as it is.
TRect FittedToWorkArea(const TRect& window, const TRect& workArea, const TSizeConstraints& limits);
