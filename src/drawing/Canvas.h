#pragma once

#include "core/Types.h"

#include <cstdint>
#include <functional>

class TBitmap;

class TPen {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }
    std::int32_t Width() const { return width_; }
    // A negative width is ignored.
    void SetWidth(std::int32_t width) {
        if (width >= 0)
            width_ = width;
    }

private:
    TColor color_ = clBlack;
    std::int32_t width_ = 1;
};

class TBrush {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }

private:
    TColor color_ = clWhite;
};

// Draws on one bitmap: lines with the pen, fills with the brush, copies from another canvas. Every operation
// takes any 32-bit coordinates and clips to the bitmap; none of them blends.
class TCanvas {
public:
    explicit TCanvas(TBitmap& bitmap) : bitmap_(bitmap) {}

    TPen Pen;
    TBrush Brush;
    // Called after every LineTo, FillRect and CopyRect, so that a view can repaint, with a rectangle of the
    // bitmap that holds every pixel the operation may have changed: the segment's box grown by the pen's
    // reach, or the visible destination. It is empty when the operation cannot change any pixel, as when it
    // lies wholly outside the bitmap.
    std::function<void(const TRect& changed)> OnChange;

    TPoint PenPos() const { return penPos_; }
    void MoveTo(std::int32_t x, std::int32_t y) { penPos_ = {x, y}; }
    // A line from the current position to (x, y): at width 0 or 1 the start pixel is set and the end pixel is
    // not; wider, a band of the pen's width centred on the segment with round caps. Then (x, y) is the
    // position.
    void LineTo(std::int32_t x, std::int32_t y);
    void FillRect(const TRect& rect);
    // The source rectangle of the source canvas's bitmap replaces the destination rectangle, scaled by
    // nearest neighbour where the sizes differ.
    void CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect);

    TBitmap& Bitmap() { return bitmap_; }
    const TBitmap& Bitmap() const { return bitmap_; }

private:
    void Changed(const TRect& changed) {
        if (OnChange)
            OnChange(changed);
    }

    TBitmap& bitmap_;
    TPoint penPos_;
};
