#pragma once

#include "core/Types.h"

#include <cstdint>

class TBitmap;

// Sets the pixels of the line from `from` to `to` drawn with a pen of the given width, clipped to the bitmap.
// Width 0 or 1: one pixel per step along the major axis, the start pixel set and the end pixel not. Wider: a
// band of that width centred on the segment with round caps of the same diameter.
void DrawLine(TBitmap& bitmap, TPoint from, TPoint to, std::int32_t width, std::uint32_t pixel);

// How far beyond the segment's bounding box the pixels that DrawLine sets can lie: up to this many pixels to
// the left and above, and this many past the end pixels to the right and below.
std::int32_t LineReach(std::int32_t width);
