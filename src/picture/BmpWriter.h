#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TBitmap;

// Writes the bitmap as a 32-bit BMP file; the file that was there survives every failure.
// Raises EFCreateError or EWriteError.
void SaveBitmapToFile(const TBitmap& bitmap, const std::string& fileName);
// The bytes of that file: a 54-byte header and the rows bottom row first; nothing for an empty bitmap.
std::vector<std::uint8_t> EncodeBitmap(const TBitmap& bitmap);
