#pragma once

#include <cstdint>
#include <vector>

class TBitmap;

// The bytes that a save of the bitmap puts in its file, its pieces one after the other.
std::vector<std::uint8_t> SavedBytes(const TBitmap& bitmap);
