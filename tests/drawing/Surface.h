#pragma once

#include "drawing/Bitmap.h"
#include "drawing/Canvas.h"

#include <set>
#include <utility>

inline constexpr std::uint32_t kWhitePixel = PixelFromColor(clWhite);

// Makes the bitmap the given size and white all over.
inline TCanvas& WhiteSurface(TBitmap& bitmap, std::int32_t width, std::int32_t height) {
    bitmap.SetSize(width, height);
    bitmap.Canvas().FillRect({0, 0, width, height});
    return bitmap.Canvas();
}

using PixelSet = std::set<std::pair<std::int32_t, std::int32_t>>;

// The (x, y) of every pixel inside the given rectangle of the bitmap that is not white.
inline PixelSet Painted(const TBitmap& bitmap, const TRect& area) {
    PixelSet painted;
    for (std::int32_t y = area.Top; y < area.Bottom; ++y)
        for (std::int32_t x = area.Left; x < area.Right; ++x)
            if (bitmap.ScanLine(y)[x] != kWhitePixel)
                painted.insert({x, y});
    return painted;
}

inline PixelSet Painted(const TBitmap& bitmap) {
    return Painted(bitmap, {0, 0, bitmap.Width(), bitmap.Height()});
}
