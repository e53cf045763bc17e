/*
 * Rejects negative tags before the cast to an unsigned index.
 */
#include "drawing/PenColors.h"

std::optional<TColor> PenColorForTag(std::int32_t tag) {
    if (tag < 0 || tag >= static_cast<std::int32_t>(kPenColors.size()))
        return std::nullopt;
    return kPenColors[static_cast<std::size_t>(tag)];
}
