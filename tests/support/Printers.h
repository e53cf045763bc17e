// How failures show the program's own types. Every test file includes this first (tests/CMakeLists.txt), so
// that no two files print a type differently: GoogleTest's printers are templates made anew in each file, and
// the link keeps only one of them.
#pragma once

#include "core/Types.h"

#include <cstdio>
#include <ostream>

// A colour as its value in hex, then its parts: "0x123456 (TColor: red 0x56, green 0x34, blue 0x12)".
inline void PrintTo(TColor color, std::ostream* out) {
    const auto value = static_cast<unsigned>(color);
    char text[64];
    std::snprintf(text, sizeof text, "0x%06X (TColor: red 0x%02X, green 0x%02X, blue 0x%02X)", value,
                  value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
    *out << text;
}
