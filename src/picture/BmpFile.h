#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class TBitmap;

// Reads the BMP file into the bitmap. On failure raises EFOpenError, EReadError, EInvalidGraphic or EOSError,
// and the bitmap keeps the picture it had.
void LoadBitmapFromFile(TBitmap& bitmap, const std::string& fileName);
// The same for BMP data already in memory.
void LoadBitmapFromStream(TBitmap& bitmap, std::span<const std::uint8_t> data);

// Writes the bitmap as a 32-bit BMP file; the file that was there survives every failure.
// Raises EFCreateError or EWriteError.
void SaveBitmapToFile(const TBitmap& bitmap, const std::string& fileName);
// The bytes of that file: a 54-byte header and the rows bottom row first; nothing for an empty bitmap.
std::vector<std::uint8_t> EncodeBitmap(const TBitmap& bitmap);

// The length in bytes of a stored row, filled up to a multiple of 4.
std::uint64_t BmpRowLength(std::uint64_t width, unsigned bitCount);
