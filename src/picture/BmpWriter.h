#pragma once

#include "picture/BmpFormat.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

class TBitmap;

// The bitmap's 32-bit BMP file as the pieces it is written in: the file header, the info header, and the
// pixel array, which is the bitmap's own memory, its rows already bottom row first. None for an empty bitmap.
// The pieces point into the bitmap, which must stay as it is while they are used.
class BmpFilePieces {
public:
    explicit BmpFilePieces(const TBitmap& bitmap);
    BmpFilePieces(const BmpFilePieces&) = delete;
    BmpFilePieces& operator=(const BmpFilePieces&) = delete;

    std::span<const std::span<const std::uint8_t>> Pieces() const { return {pieces_.data(), count_}; }

private:
    std::array<std::uint8_t, kBmpFileHeaderSize + kBmpInfoHeaderSize> headers_{};
    std::array<std::span<const std::uint8_t>, 3> pieces_;
    std::size_t count_ = 0;
};

// Writes the bitmap as a 32-bit BMP file; the file that was there survives every failure.
// Raises EFCreateError or EWriteError.
void SaveBitmapToFile(const TBitmap& bitmap, const std::string& fileName);
