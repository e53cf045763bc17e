#pragma once

#include "core/Types.h"

#include <cstdint>
#include <memory>
#include <vector>

class TCanvas;

// A raster picture of 32 bits per pixel. A pixel is 0xAARRGGBB, so that its bytes in memory are blue, green,
// red and a fourth byte that carries no colour. Rows are stored top row first, Width() pixels each, without
// padding. Whatever a canvas writes has the fourth byte 0xFF (opaque), so that a surface drawn only through
// its canvas can be shown as it is.
class TBitmap {
public:
    TBitmap();
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }

    // A new picture of the given size with every pixel 0; a size of 0 in either direction gives no pixels.
    void SetSize(std::int32_t width, std::int32_t height);
    // Replaces the picture with the given pixels, which must number width * height.
    void Assign(std::int32_t width, std::int32_t height, std::vector<std::uint32_t> pixels);

    std::uint32_t* ScanLine(std::int32_t y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const std::uint32_t* ScanLine(std::int32_t y) const {
        return pixels_.data() + static_cast<std::size_t>(y) * width_;
    }
    const std::uint32_t* Bits() const { return pixels_.data(); }

    // The canvas that draws on this bitmap; it lives as long as the bitmap.
    TCanvas& Canvas();

private:
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::vector<std::uint32_t> pixels_;
    std::unique_ptr<TCanvas> canvas_;
};

// The opaque pixel value that stores a colour.
constexpr std::uint32_t PixelFromColor(TColor colorValue) {
    const auto color = static_cast<std::uint32_t>(colorValue);
    return 0xFF000000u | ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}
