#pragma once

#include <cstdint>

// A colour as 0x00BBGGRR: red in the low byte. A type of its own, so that a colour is never taken for a
// pixel (0xFFRRGGBB) or a number, nor a pixel for a colour.
enum class TColor : std::uint32_t {};

constexpr TColor clBlack{0x000000};
constexpr TColor clRed{0x0000FF};
constexpr TColor clLime{0x00FF00};
constexpr TColor clYellow{0x00FFFF};
constexpr TColor clBlue{0xFF0000};
constexpr TColor clFuchsia{0xFF00FF};
constexpr TColor clAqua{0xFFFF00};
constexpr TColor clWhite{0xFFFFFF};

struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// The pixels with Left <= x < Right and Top <= y < Bottom.
struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};
