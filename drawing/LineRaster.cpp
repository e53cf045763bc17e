#include "drawing/LineRaster.h"

#include "drawing/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Products of two 32-bit spans need more than 64 bits.
using Wide = __int128;

Wide CeilDivide(Wide numerator, Wide denominator) {
    return (numerator + denominator - 1) / denominator;
}

// One direction of a thin line: where it starts, how far it goes, how many pixels the bitmap has that way and
// how far apart in memory two neighbouring pixels are that way.
struct Axis {
    std::int64_t start;
    std::int64_t delta;
    std::int64_t limit;
    std::int64_t stride;

    std::int64_t Sign() const { return delta < 0 ? -1 : 1; }
    // The counts k >= 0 for which start + Sign() * k lies inside the bitmap, as an inclusive range.
    std::pair<Wide, Wide> InsideCounts() const {
        if (Sign() > 0)
            return {-start, limit - 1 - start};
        return {start - (limit - 1), start};
    }
};

// Step i (0 <= i < n, n the major length, m the minor length) sets the pixel at major offset i and minor
// offset floor((2im + n) / 2n): the ideal line rounded to the nearest pixel. The steps inside the bitmap are
// found in closed form, so the work never depends on how much of the line lies outside.
void DrawThinLine(TBitmap& bitmap, TPoint from, TPoint to, std::uint32_t pixel) {
    const std::int64_t dx = std::int64_t{to.X} - from.X;
    const std::int64_t dy = std::int64_t{to.Y} - from.Y;
    if (dx == 0 && dy == 0)
        return;
    const Axis horizontal{from.X, dx, bitmap.Width(), 1};
    const Axis vertical{from.Y, dy, bitmap.Height(), bitmap.Width()};
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const Axis& major = xMajor ? horizontal : vertical;
    const Axis& minor = xMajor ? vertical : horizontal;
    const std::int64_t n = std::abs(major.delta);
    const std::int64_t m = std::abs(minor.delta);

    auto [first, last] = major.InsideCounts();
    first = std::max<Wide>(first, 0);
    last = std::min<Wide>(last, n - 1);
    const auto [minorLow, minorHigh] = minor.InsideCounts();
    if (minorHigh < 0)
        return;
    if (m == 0) {
        if (minorLow > 0)
            return;
    } else {
        // offset(i) >= k exactly when i >= (2k - 1) n / 2m; offset(i) <= k exactly when i < (2k + 1) n / 2m.
        // The wide divisions are needed only where the line crosses a minor edge.
        if (minorLow > 0)
            first = std::max(first, CeilDivide((2 * minorLow - 1) * n, 2 * m));
        if (m > minorHigh)
            last = std::min(last, CeilDivide((2 * minorHigh + 1) * n, 2 * m) - 1);
    }
    if (first > last)
        return;

    std::int64_t minorOffset = 0;
    std::int64_t error = n;
    if (first > 0) {
        const Wide numerator = 2 * first * m + n;
        minorOffset = static_cast<std::int64_t>(numerator / (2 * n));
        error = static_cast<std::int64_t>(numerator % (2 * n));
    }
    const std::int64_t majorStep = major.Sign() * major.stride;
    const std::int64_t minorStep = minor.Sign() * minor.stride;
    std::int64_t index = (major.start + major.Sign() * static_cast<std::int64_t>(first)) * major.stride +
                         (minor.start + minor.Sign() * minorOffset) * minor.stride;
    std::uint32_t* const pixels = bitmap.ScanLine(0);
    for (auto count = static_cast<std::int64_t>(last - first) + 1; count > 0; --count) {
        pixels[index] = pixel;
        index += majorStep;
        error += 2 * m;
        if (error >= 2 * n) {
            error -= 2 * n;
            index += minorStep;
        }
    }
}

// A segment swept by a disc, in coordinates relative to the line's start pixel, so that the pixels of a line
// do not depend on where it lies. Pixel centres lie on whole coordinates; a pixel is covered when its centre
// lies within the radius of the segment. An even width moves the segment half a pixel up and to the left, so
// that a straight band covers exactly `width` rows or columns either way.
class Capsule {
  public:
    Capsule(std::int64_t dx, std::int64_t dy, std::int32_t width)
        : a_(-Shift(width)), bx_(dx - Shift(width)), by_(dy - Shift(width)), radius_(width / 2.0),
          dx_(static_cast<double>(dx)), dy_(static_cast<double>(dy)), length2_(dx_ * dx_ + dy_ * dy_),
          slope_(dy != 0 ? dx_ / dy_ : 0.0),
          stripHalf_(dy != 0 ? radius_ * std::sqrt(length2_) / std::abs(dy_) : 0.0),
          inverseSlope_(dx != 0 ? dy_ / dx_ : 0.0), slabWidth_(dx != 0 ? length2_ / dx_ : 0.0) {}

    double Top() const { return std::min(a_, by_) - radius_; }
    double Bottom() const { return std::max(a_, by_) + radius_; }

    // The covered x-interval of row y; empty when low > high. Each row is computed on its own, so clipping
    // away rows or columns never changes the pixels of the others.
    std::pair<double, double> Row(double y) const {
        double low = kInfinity;
        double high = -kInfinity;
        auto add = [&](double from, double to) {
            low = std::min(low, from);
            high = std::max(high, to);
        };
        for (const auto& [cx, cy] : {std::pair{a_, a_}, std::pair{bx_, by_}}) {
            const double t = y - cy;
            if (std::abs(t) <= radius_) {
                const double half = std::sqrt(radius_ * radius_ - t * t);
                add(cx - half, cx + half);
            }
        }
        if (length2_ > 0) {
            const auto [stripLow, stripHigh] = Strip(y - a_);
            const auto [slabLow, slabHigh] = Slab(y - a_);
            if (std::max(stripLow, slabLow) <= std::min(stripHigh, slabHigh))
                add(std::max(stripLow, slabLow), std::min(stripHigh, slabHigh));
        }
        return {low, high};
    }

  private:
    static double Shift(std::int32_t width) { return width % 2 == 0 ? 0.5 : 0.0; }

    static constexpr double kInfinity = std::numeric_limits<double>::infinity();
    static constexpr std::pair<double, double> kEmpty{kInfinity, -kInfinity};
    static constexpr std::pair<double, double> kAll{-kInfinity, kInfinity};

    // The points of the row within the radius of the segment's line; t is the row's distance below the start.
    // Rows lie between Top() and Bottom(), so every row is within the radius of a horizontal line.
    std::pair<double, double> Strip(double t) const {
        if (dy_ == 0)
            return kAll;
        const double centre = a_ + t * slope_;
        return {centre - stripHalf_, centre + stripHalf_};
    }
    // The points of the row whose projection onto the segment's line falls between its ends.
    std::pair<double, double> Slab(double t) const {
        if (dx_ == 0)
            return t * dy_ >= 0 && t * dy_ <= length2_ ? kAll : kEmpty;
        const double start = a_ - t * inverseSlope_;
        const double end = start + slabWidth_;
        return {std::min(start, end), std::max(start, end)};
    }

    // The start lies at (a_, a_), the end at (bx_, by_).
    double a_, bx_, by_, radius_, dx_, dy_, length2_, slope_, stripHalf_, inverseSlope_, slabWidth_;
};

void DrawWideLine(TBitmap& bitmap, TPoint from, TPoint to, std::int32_t width, std::uint32_t pixel) {
    const Capsule capsule(std::int64_t{to.X} - from.X, std::int64_t{to.Y} - from.Y, width);
    // The surface in the capsule's coordinates; all of these are whole numbers, exact as doubles.
    const double left = -static_cast<double>(from.X);
    const double right = bitmap.Width() - 1.0 - from.X;
    const double top = std::max(-static_cast<double>(from.Y), std::ceil(capsule.Top()));
    const double bottom = std::min(bitmap.Height() - 1.0 - from.Y, std::floor(capsule.Bottom()));
    for (double y = top; y <= bottom; ++y) {
        const auto [low, high] = capsule.Row(y);
        const double first = std::ceil(std::max(low, left));
        const double last = std::floor(std::min(high, right));
        if (first <= last) {
            std::uint32_t* const row = bitmap.ScanLine(static_cast<std::int32_t>(y + from.Y));
            std::fill(row + static_cast<std::int32_t>(first + from.X),
                      row + static_cast<std::int32_t>(last + from.X) + 1, pixel);
        }
    }
}

} // namespace

void DrawLine(TBitmap& bitmap, TPoint from, TPoint to, std::int32_t width, std::uint32_t pixel) {
    if (bitmap.Width() == 0 || bitmap.Height() == 0)
        return;
    if (width <= 1)
        DrawThinLine(bitmap, from, to, pixel);
    else
        DrawWideLine(bitmap, from, to, width, pixel);
}
