#pragma once

#include "core/Types.h"

#include <cstdint>
#include <vector>

class TCanvas;

// The 1257 points of the outline inscribed in the rectangle spanned by the corners (x1, y1) and (x2, y2),
// starting at its rightmost point and running clockwise on screen.
std::vector<TPoint> EllipsePoints(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

// Draws that outline with the canvas's pen: a MoveTo to the first point and a LineTo to each later one.
void DrawEllipse(TCanvas& canvas, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
