#pragma once

#include "core/Types.h"

#include <array>
#include <cstdint>
#include <optional>

// The pen colours, indexed by the colour command's Tag. The window's colour commands are checked against this
// table while compiling (src/app/MainFormTables.h): one command for each colour, its Tag the colour's index.
inline constexpr std::array kPenColors = {clBlack, clRed,     clLime, clYellow,
                                          clBlue,  clFuchsia, clAqua, clWhite};

// The pen colour that a colour command's Tag selects; no colour for any other Tag.
std::optional<TColor> PenColorForTag(std::int32_t tag);
