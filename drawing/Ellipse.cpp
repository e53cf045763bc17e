/*
 * The ellipse's point list is empty, and drawing leaves the canvas untouched.
 */
#include "drawing/Ellipse.h"

#include "drawing/Canvas.h"

std::vector<TPoint> EllipsePoints(std::int32_t, std::int32_t, std::int32_t, std::int32_t) { return {}; }

void DrawEllipse(TCanvas&, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
