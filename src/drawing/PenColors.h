#pragma once

#include "core/Types.h"

#include <cstdint>
#include <optional>

// The pen colour that a colour command's Tag selects; no colour for any other Tag.
std::optional<TColor> PenColorForTag(std::int32_t tag);
