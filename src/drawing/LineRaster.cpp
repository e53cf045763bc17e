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
    std::int64_t Start;
    std::int64_t Delta;
    std::int64_t Limit;
    std::int64_t Stride;

    std::int64_t Sign() const { return Delta < 0 ? -1 : 1; }
    // The counts k >= 0 for which Start + Sign() * k lies inside the bitmap, as an inclusive range.
    std::pair<Wide, Wide> InsideCounts() const {
        if (Sign() > 0)
            return {-Start, Limit - 1 - Start};
        return {Start - (Limit - 1), Start};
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
    // Rows lie bottom row first: the pixel below is a row back in memory.
    const Axis vertical{from.Y, dy, bitmap.Height(), -std::int64_t{bitmap.Width()}};
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const Axis& major = xMajor ? horizontal : vertical;
    const Axis& minor = xMajor ? vertical : horizontal;
    const std::int64_t n = std::abs(major.Delta);
    const std::int64_t m = std::abs(minor.Delta);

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
            first = std::max(first, CeilDivide((2 * minorLow - 1) * n, 2 * Wide{m}));
        if (m > minorHigh)
            last = std::min(last, CeilDivide((2 * minorHigh + 1) * n, 2 * Wide{m}) - 1);
    }
    if (first > last)
        return;

    std::int64_t minorOffset = 0;
    std::int64_t error = n;
    if (first > 0) {
        const Wide numerator = 2 * first * m + n;
        minorOffset = static_cast<std::int64_t>(numerator / (2 * Wide{n}));
        error = static_cast<std::int64_t>(numerator % (2 * Wide{n}));
    }
    const std::int64_t majorStep = major.Sign() * major.Stride;
    const std::int64_t minorStep = minor.Sign() * minor.Stride;
    std::int64_t index = (major.Start + major.Sign() * static_cast<std::int64_t>(first)) * major.Stride +
                         (minor.Start + minor.Sign() * minorOffset) * minor.Stride;
    std::uint32_t* const pixels = bitmap.ScanLine(0); // (0, 0), from which the index counts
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

// A segment swept by a disc of the pen's diameter, in coordinates relative to the line's start pixel, so that
// the pixels of a line do not depend on where it lies. Pixel centres lie on whole coordinates; a pixel is
// covered when its centre lies strictly within the radius of the segment. So the band is centred on the
// segment in every direction, and a cap round a pixel centre has no lone pixel at its tips.
//
//             strip: within the radius of the segment's line
//          .----------------------------------------.
//         (  start o---------------------------o end )     caps: discs round the two ends
//          '----------------------------------------'
//                  |<--------- slab -------->|             slab: projects onto the segment between its ends
//
// The capsule is convex, so the covered part of a row is one interval: the union of the row's chords through
// the two caps and through strip and slab together.
//
// Where the segment's line runs through a pixel centre, an even width puts the strip's edges on pixel centres
// too, or next to them when the line is nearly straight; strictly inside, the band would be one pixel thinner
// there. The strip therefore lies a sliver of a pixel up and to the left, which decides these pixels for the
// upper or left side. A straight segment of even width moves half a pixel up or to the left, a dot both ways,
// so that its caps are as symmetric as its band.
class Capsule {
public:
    Capsule(std::int64_t dx, std::int64_t dy, std::int32_t width)
        : delta_{static_cast<double>(dx), static_cast<double>(dy)},
          start_(Start(delta_, width)), end_{start_.X + delta_.X, start_.Y + delta_.Y}, radius_(width / 2.0),
          lengthSquared_(delta_.X * delta_.X + delta_.Y * delta_.Y),
          stripHalfWidth_(dy != 0 ? radius_ * std::sqrt(lengthSquared_) / std::abs(delta_.Y) : 0.0) {}

    // The covered rows lie strictly between these two; the nudged strip reaches a sliver above the caps.
    double Top() const { return std::min(start_.Y, end_.Y) - radius_ - kStripNudge; }
    double Bottom() const { return std::max(start_.Y, end_.Y) + radius_; }

    // The covered x of row y lie strictly between low and high; none when low >= high. Each row is computed
    // on its own, so clipping away rows or columns never changes the pixels of the others.
    std::pair<double, double> Row(double y) const {
        double low = kInfinity;
        double high = -kInfinity;
        auto add = [&](std::pair<double, double> chord) {
            if (chord.first < chord.second) {
                low = std::min(low, chord.first);
                high = std::max(high, chord.second);
            }
        };
        add(CapChord(start_, y));
        add(CapChord(end_, y));
        if (lengthSquared_ > 0) {
            const auto [stripLow, stripHigh] = Strip(y);
            const auto [slabLow, slabHigh] = Slab(y);
            add({std::max(stripLow, slabLow), std::min(stripHigh, slabHigh)});
        }
        return {low, high};
    }

private:
    struct Point {
        double X, Y;
    };

    static constexpr double kInfinity = std::numeric_limits<double>::infinity();
    static constexpr std::pair<double, double> kEmpty{kInfinity, -kInfinity};
    static constexpr std::pair<double, double> kAll{-kInfinity, kInfinity};
    // How far up and to the left the strip lies: far above the rounding errors of 32-bit coordinates, far
    // below anything that could move a band's centre.
    static constexpr double kStripNudge = 1.0 / 1024;

    static Point Start(Point delta, std::int32_t width) {
        if (width % 2 != 0)
            return {0, 0};
        return {delta.X == 0 ? -0.5 : 0.0, delta.Y == 0 ? -0.5 : 0.0};
    }

    std::pair<double, double> CapChord(Point centre, double y) const {
        const double t = y - centre.Y;
        if (std::abs(t) >= radius_)
            return kEmpty;
        const double half = std::sqrt(radius_ * radius_ - t * t);
        return {centre.X - half, centre.X + half};
    }
    // The points of row y within the radius of the segment's line, nudged. Rows lie between Top() and
    // Bottom(), so every row is within the radius of a horizontal segment, whose edges never need the nudge.
    std::pair<double, double> Strip(double y) const {
        if (delta_.Y == 0)
            return kAll;
        const double centre = start_.X - kStripNudge + (y - start_.Y + kStripNudge) * delta_.X / delta_.Y;
        return {centre - stripHalfWidth_, centre + stripHalfWidth_};
    }
    // The points of row y whose projection onto the segment's line falls between its ends.
    std::pair<double, double> Slab(double y) const {
        const double along = (y - start_.Y) * delta_.Y;
        if (delta_.X == 0)
            return along > 0 && along < lengthSquared_ ? kAll : kEmpty;
        const double atStart = start_.X - along / delta_.X;
        const double atEnd = start_.X + (lengthSquared_ - along) / delta_.X;
        return {std::min(atStart, atEnd), std::max(atStart, atEnd)};
    }

    Point delta_;       // from the start to the end
    Point start_, end_; // the ends, moved for a straight segment or a dot of even width
    double radius_;
    double lengthSquared_;
    double stripHalfWidth_; // half the width of the strip along a row
};

void DrawWideLine(TBitmap& bitmap, TPoint from, TPoint to, std::int32_t width, std::uint32_t pixel) {
    const Capsule capsule(std::int64_t{to.X} - from.X, std::int64_t{to.Y} - from.Y, width);
    // The surface in the capsule's coordinates; all of these are whole numbers, exact as doubles.
    const double left = -static_cast<double>(from.X);
    const double right = bitmap.Width() - 1.0 - from.X;
    const double top = std::max(-static_cast<double>(from.Y), std::floor(capsule.Top()) + 1);
    const double bottom = std::min(bitmap.Height() - 1.0 - from.Y, std::ceil(capsule.Bottom()) - 1);
    for (double y = top; y <= bottom; ++y) {
        const auto [low, high] = capsule.Row(y);
        const double first = std::max(std::floor(low) + 1, left);
        const double last = std::min(std::ceil(high) - 1, right);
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

std::int32_t LineReach(std::int32_t width) {
    // A wide line's pixel centres lie strictly within half its width of the segment moved at most half a
    // pixel up or left; a thin line keeps to its box.
    return width / 2;
}
