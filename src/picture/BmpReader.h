#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class ByteSource;
class TBitmap;

// The largest picture that a file may ask for: its pixels would take more memory than this.
inline constexpr std::uint64_t kMaxPixelBytes = std::uint64_t{1} << 30;

// A picture read from BMP data: width x height pixels 0x00RRGGBB, bottom row first, as a TBitmap holds them.
struct DecodedBitmap {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::vector<std::uint32_t> Pixels;
};

// Reads BMP data: its headers, colour table and pixels, and no byte after them; empty data gives an empty
// picture. Raises EReadError for data that ends inside its headers, masks or colour table, EInvalidGraphic
// for data that is no picture we can build, and EOSError (lack of memory) for a picture whose pixels would
// need more than maxPixelBytes, without trying to allocate them, or when memory runs out.
DecodedBitmap DecodeBitmap(ByteSource& source, std::uint64_t maxPixelBytes);
// The same for data in memory.
DecodedBitmap DecodeBitmap(std::span<const std::uint8_t> data, std::uint64_t maxPixelBytes);

// Reads the BMP file into the bitmap. On failure raises EFOpenError, EReadError, EInvalidGraphic or EOSError,
// and the bitmap keeps the picture it had. Pictures whose pixels would need more than maxPixelBytes are
// refused as DecodeBitmap refuses them; the fuzzer lowers the limit so that none of its inputs takes long.
void LoadBitmapFromFile(TBitmap& bitmap, const std::string& fileName,
                        std::uint64_t maxPixelBytes = kMaxPixelBytes);
// The same for BMP data already in memory.
void LoadBitmapFromStream(TBitmap& bitmap, std::span<const std::uint8_t> data);
