#pragma once

#include <cstdint>
#include <limits>

// The ends of the 32-bit coordinates, where the drawing rules must hold as well as anywhere.
inline constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
