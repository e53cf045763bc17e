#pragma once

#include "core/Types.h"

#include <cstdint>
#include <memory>
#include <vector>

class TCanvas;

// A raster picture of 32 bits per pixel, held as a BMP file holds its pixel array: rows bottom row first,
// Width() pixels each without padding, and a pixel 0x00RRGGBB, so that its bytes in memory are blue, green,
// red and 0. Whatever a canvas writes keeps the fourth byte 0: the memory is a file's pixels as they stand.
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
    // Replaces the picture with the given pixels, bottom row first, which must number width * height.
    void Assign(std::int32_t width, std::int32_t height, std::vector<std::uint32_t> pixels);

    // Row y, counted from the top.
    std::uint32_t* ScanLine(std::int32_t y) { return pixels_.data() + RowOffset(y); }
    const std::uint32_t* ScanLine(std::int32_t y) const { return pixels_.data() + RowOffset(y); }
    // The pixels as they lie in memory, bottom row first.
    const std::uint32_t* Bits() const { return pixels_.data(); }

    // The canvas that draws on this bitmap; it lives as long as the bitmap.
    TCanvas& Canvas();

private:
    std::size_t RowOffset(std::int32_t y) const {
        return static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_);
    }

    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::vector<std::uint32_t> pixels_;
    std::unique_ptr<TCanvas> canvas_;
};

// The pixel value that stores a colour.
constexpr std::uint32_t PixelFromColor(TColor colorValue) {
    const auto color = static_cast<std::uint32_t>(colorValue);
    return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}
