#include "drawing/Ellipse.h"

#include "core/ErrorMessages.h"
#include "core/Exceptions.h"
#include "drawing/Canvas.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Rounds half to even (the default rounding mode) and checks that the result fits 32 bits.
std::int32_t ToPixel(double value) {
    const double rounded = std::nearbyint(value);
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
          rounded <= std::numeric_limits<std::int32_t>::max()))
        throw ERangeError(kRangeErrorMessage);
    return static_cast<std::int32_t>(rounded);
}

} // namespace

std::vector<TPoint> EllipsePoints(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    // Sums and differences of two 32-bit values fit 64 bits; halved they are exact doubles.
    const double cx = (std::int64_t{x1} + x2) / 2.0;
    const double cy = (std::int64_t{y1} + y2) / 2.0;
    const double rx = std::abs(std::int64_t{x2} - x1) / 2.0;
    const double ry = std::abs(std::int64_t{y2} - y1) / 2.0;
    // The angle runs in extended precision and is stored back as a double after each step; these exact rules
    // make the outline 1257 points long.
    constexpr long double kLimit = 6.2832L;
    constexpr long double kStep = 0.005L;
    std::vector<TPoint> points;
    points.reserve(1257);
    for (double t = 0; t < kLimit; t = static_cast<double>(t + kStep)) {
        const auto x = static_cast<double>(std::cos(static_cast<long double>(t)) * rx + cx);
        const auto y = static_cast<double>(std::sin(static_cast<long double>(t)) * ry + cy);
        points.push_back({ToPixel(x), ToPixel(y)});
    }
    return points;
}

void DrawEllipse(TCanvas& canvas, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    const auto points = EllipsePoints(x1, y1, x2, y2);
    canvas.MoveTo(points.front().X, points.front().Y);
    for (std::size_t i = 1; i < points.size(); ++i)
        canvas.LineTo(points[i].X, points[i].Y);
}
