/*
 * Replaces a bitmap's size and pixels together, so that they keep matching, and creates its canvas
 * on the first request.
 */
#include "drawing/Bitmap.h"

#include "drawing/Canvas.h"

#include <cassert>

// Defined here because destroying the unique_ptr needs TCanvas to be a complete type.
TBitmap::TBitmap() = default;
TBitmap::~TBitmap() = default;

void TBitmap::SetSize(std::int32_t width, std::int32_t height) {
    if (width <= 0 || height <= 0)
        width = height = 0;
    Assign(width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height));
}

void TBitmap::Assign(std::int32_t width, std::int32_t height, std::vector<std::uint32_t> pixels) {
    assert(pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
}

TCanvas& TBitmap::Canvas() {
    if (!canvas_)
        canvas_ = std::make_unique<TCanvas>(*this);
    return *canvas_;
}
