#pragma once

#include "core/Types.h"

#include <cstdint>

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

// One outer extent within its limits; the maximum is tested first.
int LimitExtent(int extent, int minimum, int maximum);

// Where a window goes whose outer rectangle the desktop's work area cannot hold: each extent shrinks to the
// work area's, never below its minimum, and the window stands centred in the work area, its top-left corner
// inside it. A window that fits stays as it is.
TRect FittedToWorkArea(const TRect& window, const TRect& workArea, const TSizeConstraints& limits);
