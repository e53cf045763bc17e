/*
 * Integer arithmetic that turns a window's designed sizes into sizes for a given density or text
 * height, and fits a window into a work area. Most scaling goes through one rounding routine, so
 * halves round alike for the form and the toolbar. The functions keep no state, and the scaled
 * design is returned as a copy.
 */
#include "ui/FormDesign.h"

#include <algorithm>
#include <cmath>

int MulDiv(int a, int b, int c) {
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    // Doubling before the division keeps the half as the lowest bit: 5 * 1 / 2 gives 5, then 2 + 1
    // = 3, and -5 gives -3. c must not be zero.
    const std::int64_t twice = 2 * product / c;
    // Round half away from zero: add the sign of the halved remainder.
    const std::int64_t quotient = twice / 2 + twice % 2;
    return static_cast<int>(quotient);
}

int FontHeightForDensity(const FormDesign& design, int pixelsPerInch) {
    return MulDiv(design.FontHeight, pixelsPerInch, design.PixelsPerInch);
}

int TahomaTextHeight(int characterHeight) {
    // 2048 units per em; the Windows ascent is 2049 units and the descent 423.
    constexpr std::int64_t kUnitsPerEm = 2048;
    constexpr std::int64_t kAscent = 2049;
    constexpr std::int64_t kDescent = 423;
    // Adding half a divisor rounds to nearest only for heights that aren't negative. At 13 pixels
    // the ascent gives 13 and the descent 3, so 16.
    const auto rounded = [](std::int64_t units, int pixels) {
        return static_cast<int>((2 * units * pixels + kUnitsPerEm) / (2 * kUnitsPerEm));
    };
    return rounded(kAscent, characterHeight) + rounded(kDescent, characterHeight);
}

FormDesign ScaledForTextHeight(const FormDesign& design, int textHeight) {
    const auto scale = [&](int size) { return MulDiv(size, textHeight, design.TextHeight); };
    FormDesign scaled = design;
    scaled.ClientWidth = scale(design.ClientWidth);
    scaled.ClientHeight = scale(design.ClientHeight);
    scaled.ToolBarHeight = scale(design.ToolBarHeight);
    scaled.Constraints = {scale(design.Constraints.MinWidth), scale(design.Constraints.MinHeight),
                          scale(design.Constraints.MaxWidth), scale(design.Constraints.MaxHeight)};
    // Recording the new height lets the result be scaled again; FontHeight and PixelsPerInch keep
    // their designed values.
    scaled.TextHeight = textHeight;
    return scaled;
}

namespace {
// The density the toolbar is drawn for, against the design's 96.
constexpr int kToolBarDesignDensity = 96;
int ToolBarDensity(int pixelsPerInch) {
    return pixelsPerInch > 120 ? pixelsPerInch : kToolBarDesignDensity;
}
} // namespace

int ToolBarExtent(int designed, int pixelsPerInch) {
    return MulDiv(designed, ToolBarDensity(pixelsPerInch), kToolBarDesignDensity);
}

int ToolBarIconSize(std::span<const int> drawnSizes, int designedSize, int pixelsPerInch) {
    // Both sides stay multiplied by 96, so no rounding decides the fit: 16 at 144 dpi admits 24
    // but not 32.
    const std::int64_t fits = static_cast<std::int64_t>(designedSize) * ToolBarDensity(pixelsPerInch);
    int picked = drawnSizes.empty() ? designedSize : drawnSizes.front();
    for (const int size : drawnSizes)
        if (static_cast<std::int64_t>(size) * kToolBarDesignDensity <= fits)
            picked = size;
    return picked;
}

int LogicalPixels(int devicePixels, double ratio) {
    // Floor sends negative halves up too: -3 at ratio 2 gives -1, where MulDiv would give -2.
    return static_cast<int>(std::floor(devicePixels / ratio + 0.5));
}

int LimitExtent(int extent, int minimum, int maximum) {
    if (extent > maximum)
        return maximum;
    if (extent < minimum)
        return minimum;
    return extent;
}

TRect FittedToWorkArea(const TRect& window, const TRect& workArea, const TSizeConstraints& limits) {
    const int width = window.Right - window.Left;
    const int height = window.Bottom - window.Top;
    const int areaWidth = workArea.Right - workArea.Left;
    const int areaHeight = workArea.Bottom - workArea.Top;
    // One extent too large is enough to recentre both.
    if (width <= areaWidth && height <= areaHeight)
        return window;
    const int fittedWidth = std::max(std::min(width, areaWidth), limits.MinWidth);
    const int fittedHeight = std::max(std::min(height, areaHeight), limits.MinHeight);
    // Where the minimum exceeds the area, the offset stays 0 and the window overhangs right,
    // keeping its left edge visible.
    const int left = workArea.Left + std::max(0, (areaWidth - fittedWidth) / 2);
    const int top = workArea.Top + std::max(0, (areaHeight - fittedHeight) / 2);
    return {left, top, left + fittedWidth, top + fittedHeight};
}
