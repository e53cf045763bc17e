/*
 * Looks a tag up in a fixed table: tag 1 gives clRed, while -1 or 8 gives no value instead of
 * reading outside it.
 */
#include "drawing/PenColors.h"

#include <array>

namespace {
// Indexed by the colour command's Tag.
constexpr std::array<TColor, 8> kPenColors = {clBlack, clRed,     clLime, clYellow,
                                              clBlue,  clFuchsia, clAqua, clWhite};
} // namespace

std::optional<TColor> PenColorForTag(std::int32_t tag) {
    if (tag < 0 || tag >= static_cast<std::int32_t>(kPenColors.size()))
        return std::nullopt;
    return kPenColors[static_cast<std::size_t>(tag)];
}
