#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TBitmap;

// A BMP file described field by field, so that a test can build any header, sound or not. Fields that reading
// ignores are written as a writer would: bfSize the length, bfOffBits the start of the pixels, the rest 0.
struct BmpFixture {
    std::uint32_t HeaderSize = 40; // 12 is the core header
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::uint16_t Planes = 1;
    std::uint16_t BitCount = 24;
    std::uint32_t Compression = 0;
    std::uint32_t SizeImage = 0;
    std::uint32_t ColorsUsed = 0;
    std::vector<std::uint32_t> Masks{};  // after a header shorter than 52 bytes, else in its mask fields
    std::vector<std::uint32_t> Colors{}; // 0x00RRGGBB; 3 bytes each after a core header, else 4
    std::vector<std::uint8_t> Pixels{};  // the pixel array as stored
};

std::vector<std::uint8_t> BuildBmp(const BmpFixture& fixture);

// A picture as rows of values, top row first: colour indexes for 1, 4 and 8 bits, else stored pixel values.
using PixelRows = std::vector<std::vector<std::uint32_t>>;
// The bitmap's pixels, top row first.
PixelRows RowsOf(const TBitmap& bitmap);

// Uncompressed rows, bottom row first unless topDown, each filled up to a multiple of 4 bytes.
std::vector<std::uint8_t> PackRows(const PixelRows& rows, unsigned bitCount, bool topDown = false);
// A BI_RLE8 (bitCount 8) or BI_RLE4 (4) stream of indexes, bottom row first: encoded runs where an index
// repeats, absolute runs elsewhere, an end of line after each row and an end of bitmap after the last.
std::vector<std::uint8_t> EncodeRle(const PixelRows& rows, unsigned bitCount);

// One small picture in every header kind, bit count and compression that reading knows.
struct BmpSample {
    std::string Name;
    BmpFixture Fixture;
    PixelRows Expected; // pixel values, top row first
};
std::vector<BmpSample> BmpSamples();
