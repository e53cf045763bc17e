/*
 * Draws lines with TCanvas::LineTo on white bitmaps and compares the pixels that are no longer
 * white with expected sets, distances or pictures. The usual path is that WhiteSurface sizes and
 * whitens a bitmap, the pen gets its width, MoveTo and LineTo draw, and Painted collects the
 * result as a PixelSet. Simple expected sets come from Row and Column, while the geometric tests
 * measure pixels against the ideal segment.
 */
#include "Surface.h"
#include "support/Int32Limits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

// Leaves out the second bound, as LineTo leaves out its end: Row(10, 10, 20) is the ten pixels x
// 10 to 19. Bounds that meet or cross give an empty set.
PixelSet Row(std::int32_t y, std::int32_t from, std::int32_t to) {
    PixelSet pixels;
    for (auto x = from; x < to; ++x)
        pixels.insert({x, y});
    return pixels;
}

PixelSet Column(std::int32_t x, std::int32_t from, std::int32_t to) {
    PixelSet pixels;
    for (auto y = from; y < to; ++y)
        pixels.insert({x, y});
    return pixels;
}

// Each LineTo starts where the one before it ended. The list must hold at least one point, since
// front() is read unchecked; a single point moves the pen and draws nothing.
void DrawPolyline(TCanvas& canvas, const std::vector<TPoint>& points) {
    canvas.MoveTo(points.front().X, points.front().Y);
    for (std::size_t i = 1; i < points.size(); ++i)
        canvas.LineTo(points[i].X, points[i].Y);
}

// Projects (x, y) onto the segment as a fraction t, clamped so that beyond the ends the distance
// is to the nearer end point. For (13, 4) and the segment (0, 0) to (10, 0), t is 1.3, clamped to
// 1, and the result is hypot(3, 4) = 5. A segment of no length takes t = 0, which avoids a
// division by zero and gives the distance to its one point.
double DistanceToSegment(double x, double y, TPoint a, TPoint b) {
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double length2 = dx * dx + dy * dy;
    const double t = length2 == 0 ? 0 : std::clamp(((x - a.X) * dx + (y - a.Y) * dy) / length2, 0.0, 1.0);
    return std::hypot(x - (a.X + t * dx), y - (a.Y + t * dy));
}

// The bitmap as lines of '#' (painted) and '.' (white), each between newlines, as the pictures below are
// written.
std::string Picture(const TBitmap& bitmap) {
    // A newline goes before each row and one more follows the last, which matches a raw string
    // that breaks right after its opening bracket. A 4 x 4 bitmap gives 21 characters.
    std::string picture;
    for (std::int32_t y = 0; y < bitmap.Height(); ++y) {
        picture += '\n';
        for (std::int32_t x = 0; x < bitmap.Width(); ++x)
            picture += bitmap.ScanLine(y)[x] == kWhitePixel ? '.' : '#';
    }
    return picture + '\n';
}

TEST(ThinLine, HorizontalSetsStartButNotEnd) {
    TBitmap bitmap;
    TCanvas& canvas = WhiteSurface(bitmap, 30, 20);
    canvas.MoveTo(10, 10);
    canvas.LineTo(20, 10);
    EXPECT_EQ(Painted(bitmap), Row(10, 10, 20));
    EXPECT_EQ(canvas.PenPos(), (TPoint{20, 10}));
    EXPECT_EQ(bitmap.ScanLine(10)[10], PixelFromColor(clBlack));
}

// In every direction, at widths 0 and 1: one pixel per step of the major axis, each within half a pixel of
// the ideal line, the start set and the end not.
TEST(ThinLine, OnePixelPerMajorStepInEveryDirection) {
    // The axes, all eight octants, the exact diagonals and slopes of one to two. For (12, 6) the
    // ideal line runs exactly midway between two pixels at every odd step, where either neighbour
    // passes.
    const std::vector<TPoint> deltas = {{7, 0},  {0, 7},  {-7, 0}, {0, -7},  {7, 3},   {3, 7},  {-7, 3},
                                        {-3, 7}, {7, -3}, {3, -7}, {-7, -3}, {-3, -7}, {5, 5},  {-5, -5},
                                        {5, -5}, {-5, 5}, {12, 1}, {1, -12}, {12, 6},  {-6, 12}};
    for (const std::int32_t width : {0, 1}) {
        for (const TPoint delta : deltas) {
            SCOPED_TRACE(::testing::Message() << "width " << width << " delta " << delta.X << "," << delta.Y);
            TBitmap bitmap;
            TCanvas& canvas = WhiteSurface(bitmap, 40, 40);
            canvas.Pen.SetWidth(width);
            const TPoint start{20, 20}, end{20 + delta.X, 20 + delta.Y};
            canvas.MoveTo(start.X, start.Y);
            canvas.LineTo(end.X, end.Y);
            const PixelSet painted = Painted(bitmap);
            const bool xMajor = std::abs(delta.X) >= std::abs(delta.Y);
            const std::int32_t steps = std::max(std::abs(delta.X), std::abs(delta.Y));
            EXPECT_EQ(painted.size(), static_cast<std::size_t>(steps));
            EXPECT_TRUE(painted.count({start.X, start.Y}));
            EXPECT_FALSE(painted.count({end.X, end.Y}));
            // Collects the distinct positions along the major axis. As many of them as painted
            // pixels means that no two pixels share a step.
            std::set<std::int32_t> majors;
            for (const auto& [x, y] : painted) {
                const double major = xMajor ? x - start.X : y - start.Y;
                const double minor = xMajor ? y - start.Y : x - start.X;
                // The division is by the major delta, which is not zero because no delta is (0,
                // 0). For (7, 3) at step 3 the ideal minor position is 3 * 3 / 7 = 1.29: a pixel
                // at 1 is 0.29 away and passes, one at 2 is 0.71 away and fails.
                const double ideal = major * (xMajor ? double(delta.Y) / delta.X : double(delta.X) / delta.Y);
                EXPECT_LE(std::abs(minor - ideal), 0.5) << x << "," << y;
                majors.insert(static_cast<std::int32_t>(major));
            }
            EXPECT_EQ(majors.size(), painted.size());
        }
    }
}

TEST(ThinLine, LineToTheCurrentPositionDrawsNothing) {
    TBitmap bitmap;
    TCanvas& canvas = WhiteSurface(bitmap, 10, 10);
    canvas.MoveTo(4, 4);
    canvas.LineTo(4, 4);
    EXPECT_TRUE(Painted(bitmap).empty());
}

TEST(ThinLine, ChainSetsEachJointOnceAndLeavesItsLastPoint) {
    TBitmap bitmap;
    TCanvas& canvas = WhiteSurface(bitmap, 20, 20);
    DrawPolyline(canvas, {{2, 2}, {10, 2}, {10, 9}, {3, 9}});
    const PixelSet painted = Painted(bitmap);
    // The segments take 8, 7 and 7 steps. A joint such as (10, 2) is left out as the end of the
    // first and set as the start of the second, so the sum has no overlap to subtract.
    EXPECT_EQ(painted.size(), 8u + 7u + 7u);
    EXPECT_TRUE(painted.count({2, 2}));
    EXPECT_TRUE(painted.count({10, 2}));
    EXPECT_TRUE(painted.count({10, 9}));
    EXPECT_FALSE(painted.count({3, 9}));
}

TEST(WideLine, StraightBandCoversExactlyItsWidth) {
    for (std::int32_t width = 2; width <= 9; ++width) {
        SCOPED_TRACE(width);
        TBitmap bitmap;
        TCanvas& canvas = WhiteSurface(bitmap, 60, 60);
        canvas.Pen.SetWidth(width);
        canvas.MoveTo(10, 30);
        canvas.LineTo(50, 30);
        // Rows are gathered over the whole picture, so a cap that reached beyond the band would
        // raise their number. Column 30 is well away from the caps at x 10 and 50; there the band
        // alone shows, and it must be one unbroken run.
        std::set<std::int32_t> rows;
        for (const auto& pixel : Painted(bitmap))
            rows.insert(pixel.second);
        EXPECT_EQ(rows.size(), static_cast<std::size_t>(width));
        EXPECT_EQ(Painted(bitmap, {30, 0, 31, 60}), Column(30, *rows.begin(), *rows.begin() + width));
        EXPECT_LE(*rows.begin(), 30);
        EXPECT_GE(*rows.rbegin(), 30);

        // Wipes the horizontal band, whose columns would otherwise be counted below. The pen keeps
        // the width set above.
        WhiteSurface(bitmap, 60, 60);
        canvas.MoveTo(30, 50);
        canvas.LineTo(30, 10);
        std::set<std::int32_t> columns;
        for (const auto& pixel : Painted(bitmap))
            columns.insert(pixel.first);
        EXPECT_EQ(columns.size(), static_cast<std::size_t>(width));
    }
}

// Every pixel whose centre lies clearly inside the band or a cap is set, every one clearly outside is not;
// the margin allows for the half-pixel placement of even widths. Chains join without gaps.
TEST(WideLine, BandWithRoundCapsAroundEverySegment) {
    struct Case {
        std::vector<TPoint> points;
        std::int32_t width;
    };
    const std::vector<Case> cases = {
        {{{10, 30}, {50, 30}}, 2},
        {{{10, 30}, {50, 30}}, 3},
        {{{10, 30}, {50, 30}}, 8},
        {{{10, 10}, {50, 40}}, 5},
        {{{50, 40}, {10, 10}}, 8},
        {{{30, 5}, {31, 55}}, 4},
        {{{30, 30}, {30, 30}}, 8},
        {{{10, 50}, {30, 10}, {50, 50}}, 8},
        {{{5, 5}, {55, 55}, {5, 55}, {40, 3}}, 7},
        {{{20, 20}, {23, 21}, {25, 25}, {21, 27}}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "width " << c.width << " from " << c.points[0].X << "," << c.points[0].Y);
        TBitmap bitmap;
        TCanvas& canvas = WhiteSurface(bitmap, 64, 64);
        canvas.Pen.SetWidth(c.width);
        DrawPolyline(canvas, c.points);
        const PixelSet painted = Painted(bitmap);
        for (std::int32_t y = 0; y < 64; ++y) {
            for (std::int32_t x = 0; x < 64; ++x) {
                double distance = std::numeric_limits<double>::infinity();
                for (std::size_t i = 1; i < c.points.size(); ++i)
                    distance = std::min(distance, DistanceToSegment(x, y, c.points[i - 1], c.points[i]));
                // Width 8 has radius 4: up to 3.25 a pixel must be set, beyond 4.75 it must not
                // be, and between the two nothing is checked. A dot of even width sits half a
                // pixel off both ways, 0.71 in all, which the margin of 0.75 still covers.
                if (distance <= c.width / 2.0 - 0.75) {
                    EXPECT_TRUE(painted.count({x, y})) << x << "," << y;
                } else if (distance > c.width / 2.0 + 0.75) {
                    EXPECT_FALSE(painted.count({x, y})) << x << "," << y;
                }
            }
        }
    }
}

// Away from the caps, each column of a mostly horizontal band (row of a mostly vertical one) is a
// cross-section. The mean signed distance of its pixels from the ideal line is at most half a pixel, on
// either side, and it holds the band's width measured along it, rounded down or up.
TEST(WideLine, BandCentredOnTheSegmentInEveryDirection) {
    const std::vector<TPoint> deltas = {{35, 15},  {15, 35},  {-15, 35}, {-35, 15}, {-35, -15}, {-15, -35},
                                        {15, -35}, {35, -15}, {30, 30},  {30, -30}, {-30, 30},  {40, 0},
                                        {0, -40},  {40, 1},   {-3, 40},  {36, 15},  {20, -21},  {200000, 1}};
    constexpr std::int32_t kSize = 100;
    for (const std::int32_t width : {2, 3, 4, 5, 8}) {
        for (const TPoint delta : deltas) {
            SCOPED_TRACE(::testing::Message() << "width " << width << " delta " << delta.X << "," << delta.Y);
            TBitmap bitmap;
            TCanvas& canvas = WhiteSurface(bitmap, kSize, kSize);
            canvas.Pen.SetWidth(width);
            const TPoint start{kSize / 2, kSize / 2};
            canvas.MoveTo(start.X, start.Y);
            canvas.LineTo(start.X + delta.X, start.Y + delta.Y);

            const bool xMajor = std::abs(delta.X) >= std::abs(delta.Y);
            const std::int32_t steps = std::max(std::abs(delta.X), std::abs(delta.Y));
            const double length = std::hypot(delta.X, delta.Y);
            // A column or row cuts a slanted band at an angle, so the cut is longer than the
            // width. For (30, 30) at width 4 it is 4 * 42.43 / 30 = 5.66, and a section holds 5 or
            // 6 pixels.
            const double thickness = width * length / steps;
            for (std::int32_t major = 0; major < kSize; ++major) {
                const std::int32_t offset = major - (xMajor ? start.X : start.Y);
                // Steps from the start, counted towards the end whichever way the line runs: with
                // delta (-35, 15), column 30 has offset -20 and lies 20 steps along. The test
                // below then leaves out a pen width at each end, where the caps change the
                // section; at width 8 and 35 steps, 9 to 26 remain.
                const std::int32_t along = (xMajor ? delta.X : delta.Y) < 0 ? -offset : offset;
                if (along <= width || along >= steps - width)
                    continue;
                const PixelSet section = Painted(bitmap, xMajor ? TRect{major, 0, major + 1, kSize}
                                                                : TRect{0, major, kSize, major + 1});
                double sum = 0;
                // The cross product of the pixel's offset from the start with the direction,
                // divided by the length, is its distance from the line, with opposite signs on the
                // two sides.
                for (const auto& [x, y] : section)
                    sum += (double(y - start.Y) * delta.X - double(x - start.X) * delta.Y) / length;
                // A horizontal line of width 2 has pixels at distances -1 and 0, a mean of -0.5,
                // which the limit just admits. An empty section gives 0 / 0, which is NaN and
                // fails the comparison.
                EXPECT_LE(std::abs(sum / section.size()), 0.502) << "cross-section " << major;
                EXPECT_GE(section.size(), std::floor(thickness)) << "cross-section " << major;
                EXPECT_LE(section.size(), std::floor(thickness) + 1) << "cross-section " << major;
            }
        }
    }
}

// Wide lines pixel for pixel, each on a surface the size of its picture. A pixel is set when its centre lies
// strictly within half the width of the segment; a straight band or a dot of even width lies half a pixel up
// or to the left, across the band (a dot both ways), so that its two edges fall between pixel centres. Drawn
// from either end, a line sets the same pixels.
TEST(WideLine, ExactPixelsOfBandsCapsAndDots) {
    struct Case {
        const char* what;
        std::int32_t width;
        TPoint from, to;
        std::string picture;
    };
    // The dot of width 4 at (3, 3) is centred on (2.5, 2.5): pixel (2, 1) is 1.58 away and is set,
    // (1, 1) is 2.12 away and is not. The diagonal of width 2 is not shifted: (3, 2) lies 0.71
    // from the segment and is set, while (2, 1) lies exactly 1 from its end and stays white.
    const Case cases[] = {
        {"width 2, horizontal: half a pixel up, both rows to the ends", 2, {2, 2}, {9, 2}, R"(
............
..########..
..########..
............
)"},
        {"width 2, vertical: half a pixel to the left", 2, {2, 1}, {2, 6}, R"(
....
.##.
.##.
.##.
.##.
.##.
.##.
....
)"},
        {"width 2, a dot: half a pixel up and to the left", 2, {2, 2}, {2, 2}, R"(
....
.##.
.##.
....
)"},
        {"width 2, diagonal: the centres exactly 1 from the segment are outside", 2, {2, 2}, {6, 6}, R"(
.........
.........
..##.....
..###....
...###...
....###..
.....##..
.........
.........
)"},
        {"width 2, shallow", 2, {2, 2}, {9, 4}, R"(
............
............
..####......
..########..
......####..
............
............
)"},
        {"width 3, horizontal: an odd width stays on the segment", 3, {2, 2}, {9, 2}, R"(
............
.##########.
.##########.
.##########.
............
)"},
        {"width 3, a dot", 3, {2, 2}, {2, 2}, R"(
.....
.###.
.###.
.###.
.....
)"},
        {"width 4, horizontal", 4, {3, 3}, {9, 3}, R"(
.............
..#########..
..#########..
..#########..
..#########..
.............
)"},
        {"width 4, vertical", 4, {3, 3}, {3, 9}, R"(
......
......
.####.
.####.
.####.
.####.
.####.
.####.
.####.
.####.
.####.
......
......
)"},
        {"width 4, a dot", 4, {3, 3}, {3, 3}, R"(
......
..##..
.####.
.####.
..##..
......
)"},
        {"width 4, diagonal: the caps leave out the centres exactly 2 from the ends", 4, {3, 3}, {7, 7}, R"(
...........
...........
..###......
..####.....
..#####....
...#####...
....#####..
.....####..
......###..
...........
...........
)"},
        {"width 4, shallow", 4, {3, 2}, {11, 4}, R"(
...............
..######.......
..##########...
..###########..
...##########..
.......######..
...............
)"},
        {"width 8, horizontal", 8, {4, 5}, {11, 5}, R"(
................
...##########...
.##############.
.##############.
.##############.
.##############.
.##############.
.##############.
...##########...
................
)"},
        {"width 8, a dot", 8, {5, 5}, {5, 5}, R"(
..........
...####...
..######..
.########.
.########.
.########.
.########.
..######..
...####...
..........
)"},
        {"width 8, diagonal", 8, {5, 5}, {9, 9}, R"(
...............
...............
...#####.......
..#######......
..########.....
..#########....
..##########...
..###########..
...##########..
....#########..
.....########..
......#######..
.......#####...
...............
...............
)"},
    };
    for (const Case& c : cases) {
        // The picture begins with a newline, so the next newline ends the first row: in a picture
        // 4 wide it is at index 5, and 5 - 1 = 4. All rows must be equally long, as just the first
        // is measured.
        const auto width = static_cast<std::int32_t>(c.picture.find('\n', 1) - 1);
        const auto height =
            static_cast<std::int32_t>(std::count(c.picture.begin(), c.picture.end(), '\n') - 1);
        for (const auto& [from, to] : {std::pair{c.from, c.to}, std::pair{c.to, c.from}}) {
            SCOPED_TRACE(::testing::Message() << c.what << ", from " << from.X << "," << from.Y);
            TBitmap bitmap;
            TCanvas& canvas = WhiteSurface(bitmap, width, height);
            canvas.Pen.SetWidth(c.width);
            canvas.MoveTo(from.X, from.Y);
            canvas.LineTo(to.X, to.Y);
            EXPECT_EQ(Picture(bitmap), c.picture);
        }
    }
}

TEST(WideLine, PixelsTakeThePenColourWithoutBlending) {
    TBitmap bitmap;
    TCanvas& canvas = WhiteSurface(bitmap, 20, 20);
    canvas.Pen.SetColor(clRed);
    canvas.Pen.SetWidth(4);
    canvas.MoveTo(3, 3);
    canvas.LineTo(15, 12);
    // A blended edge pixel would not be white either, so Painted would list it and the comparison
    // would fail.
    for (const auto& [x, y] : Painted(bitmap))
        EXPECT_EQ(bitmap.ScanLine(y)[x], 0x00FF0000u); // red, and a fourth byte of 0
}

TEST(Clipping, ExtremeCoordinatesDrawOnlyTheVisiblePart) {
    struct Case {
        TPoint from, to;
        std::int32_t width;
        std::int32_t surfaceWidth, surfaceHeight;
        PixelSet expected;
    };
    PixelSet diagonal, wideDiagonal, nearlyFlatBand;
    for (std::int32_t x = 0; x < 50; ++x) {
        diagonal.insert({x, x});
        // At width 5 a pixel is in the diagonal band when |x - y| / 1.41 is under 2.5: a
        // difference of 3 gives 2.12 and belongs, 4 gives 2.83 and does not.
        for (std::int32_t y = 0; y < 50; ++y)
            if (std::abs(x - y) <= 3)
                wideDiagonal.insert({x, y});
    }
    // Between y 5 and y 7 the line passes y 6 at x 0 and hardly moves over 100 columns, so width 1
    // sets row 6 and width 8 the rows 2 to 9, four above it and three below.
    for (std::int32_t y = 2; y <= 9; ++y)
        nearlyFlatBand.merge(Row(y, 0, 100));
    PixelSet everything;
    for (std::int32_t y = 0; y < 30; ++y)
        everything.merge(Row(y, 0, 30));
    PixelSet wideColumn = Column(2, 0, 30);
    wideColumn.merge(Column(3, 0, 30));
    wideColumn.merge(Column(4, 0, 30));
    // From -2000000000 to 2000000000 is a span of 4000000000, more than std::int32_t holds, so
    // differences of such coordinates need a wider type. The line from (kMin, kMax) to (kMax,
    // kMin) keeps x + y at -1 and passes just outside the corner pixel (0, 0). The last case is a
    // dot whose radius, though huge, does not reach the surface.
    const std::vector<Case> cases = {
        {{-2000000000, 5}, {2000000000, 7}, 1, 100, 20, Row(6, 0, 100)},
        {{-2000000000, 5}, {2000000000, 7}, 8, 100, 20, nearlyFlatBand},
        {{kMin, kMin}, {kMax, kMax}, 1, 50, 50, diagonal},
        {{kMax, kMax}, {kMin, kMin}, 5, 50, 50, wideDiagonal},
        {{3, kMin}, {3, kMax}, 1, 30, 30, Column(3, 0, 30)},
        {{3, kMax}, {3, kMin}, 3, 30, 30, wideColumn},
        {{kMax, 4}, {kMin, 4}, 1, 30, 30, Row(4, 0, 30)},
        {{kMin, kMin}, {kMax, kMin}, 8, 30, 30, {}},
        {{kMin, kMax}, {kMax, kMin}, 1, 30, 30, {}},
        {{5, 5}, {6, 6}, kMax, 30, 30, everything},
        {{kMin, kMin}, {kMin, kMin}, kMax, 30, 30, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from.X << "," << c.from.Y << " to " << c.to.X << "," << c.to.Y
                                          << " width " << c.width);
        TBitmap bitmap;
        TCanvas& canvas = WhiteSurface(bitmap, c.surfaceWidth, c.surfaceHeight);
        canvas.Pen.SetWidth(c.width);
        canvas.MoveTo(c.from.X, c.from.Y);
        canvas.LineTo(c.to.X, c.to.Y);
        EXPECT_EQ(Painted(bitmap), c.expected);
        // The position takes the end point as given, not the point where the line left the
        // surface.
        EXPECT_EQ(canvas.PenPos(), c.to);
    }
}

// A line that enters from outside sets exactly the pixels that the same line sets on a surface large enough
// to hold all of it.
TEST(Clipping, VisiblePartMatchesTheUnclippedLine) {
    // Puts the 64 x 48 window at (620, 620) of a 1240 x 1240 surface, so a start at (-600, -300)
    // becomes (20, 320) and the way to the window is really drawn.
    constexpr std::int32_t kOffset = 620;
    const TRect window{0, 0, 64, 48};
    const std::vector<std::pair<TPoint, TPoint>> lines = {
        {{-600, -300}, {40, 30}},   {{600, 20}, {-600, 25}}, {{30, -600}, {33, 600}},
        {{-577, 511}, {63, -13}},   {{10, 10}, {590, 47}},   {{-1, -1}, {64, 48}},
        {{-450, -430}, {500, 520}}, {{70, 45}, {-3, 2}},     {{50, -100}, {80, 200}},
        {{30, 60}, {-600, -640}},
    };
    for (const std::int32_t width : {1, 2, 5, 8}) {
        for (const auto& [from, to] : lines) {
            SCOPED_TRACE(::testing::Message()
                         << from.X << "," << from.Y << " to " << to.X << "," << to.Y << " width " << width);
            TBitmap clipped;
            TCanvas& small = WhiteSurface(clipped, window.Right, window.Bottom);
            small.Pen.SetWidth(width);
            small.MoveTo(from.X, from.Y);
            small.LineTo(to.X, to.Y);

            TBitmap whole;
            TCanvas& large = WhiteSurface(whole, 2 * kOffset, 2 * kOffset);
            large.Pen.SetWidth(width);
            large.MoveTo(from.X + kOffset, from.Y + kOffset);
            large.LineTo(to.X + kOffset, to.Y + kOffset);
            PixelSet expected;
            for (const auto& [x, y] :
                 Painted(whole, {kOffset, kOffset, kOffset + window.Right, kOffset + window.Bottom}))
                expected.insert({x - kOffset, y - kOffset});

            // Each line must cross the window; otherwise two empty sets would agree and prove
            // nothing.
            EXPECT_FALSE(expected.empty());
            EXPECT_EQ(Painted(clipped), expected);
        }
    }
}

TEST(Clipping, LineLeavingTheSurfaceMovesThePositionOutside) {
    TBitmap bitmap;
    TCanvas& canvas = WhiteSurface(bitmap, 20, 20);
    canvas.MoveTo(10, 5);
    canvas.LineTo(40, 5);
    EXPECT_EQ(Painted(bitmap), Row(5, 10, 20));
    EXPECT_EQ(canvas.PenPos(), (TPoint{40, 5}));
    // This segment lies wholly outside and sets nothing, but it moves the position to (40, 9),
    // from where the next line comes back in. That one leaves out its end, x 0, so row 9 is
    // expected from x 1.
    canvas.LineTo(40, 9);
    canvas.LineTo(0, 9);
    PixelSet expected = Row(5, 10, 20);
    expected.merge(Row(9, 1, 20));
    EXPECT_EQ(Painted(bitmap), expected);
}

} // namespace
