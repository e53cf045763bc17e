#pragma once

#include <array>
#include <cstdint>

// The BMP format's numbers and rules that the reader, the pixel decoders and the writer share.

// bfType: "BM" read as a little-endian 16-bit number.
inline constexpr std::uint16_t kBmpSignature = 0x4D42;

// BITMAPFILEHEADER, then the info header, whose first field (biSize) gives its own length.
inline constexpr std::uint32_t kBmpFileHeaderSize = 14;
// BITMAPCOREHEADER: 16-bit sizes, no compression and no masks.
inline constexpr std::uint32_t kBmpCoreHeaderSize = 12;
// BITMAPINFOHEADER; longer info headers begin as it does.
inline constexpr std::uint32_t kBmpInfoHeaderSize = 40;

// biCompression.
inline constexpr std::uint32_t kBiRgb = 0;
inline constexpr std::uint32_t kBiRle8 = 1;
inline constexpr std::uint32_t kBiRle4 = 2;
inline constexpr std::uint32_t kBiBitfields = 3;

// The pixel values (0x00RRGGBB) of the colour table's entries; indexes past its end are black.
using BmpColorTable = std::array<std::uint32_t, 256>;
// Red, green and blue masks of a 16- or 32-bit pixel.
using BmpMasks = std::array<std::uint32_t, 3>;

// The length in bytes of a stored row, filled up to a multiple of 4.
constexpr std::uint64_t BmpRowLength(std::uint64_t width, unsigned bitCount) {
    return (width * bitCount + 31) / 32 * 4;
}
