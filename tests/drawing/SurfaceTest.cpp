/*
 * Checks what the canvas does besides the shape of its lines: filling, copying between bitmaps,
 * its starting state and the rectangle it passes to OnChange. Results are compared with half-open
 * blocks of pixels, and where the origin of a copied pixel matters, the source has a number in
 * each pixel. For the reports, Reported keeps the old pixels, runs one operation and compares,
 * which sets the rectangle announced against the pixels really changed.
 */
#include "Surface.h"
#include "support/BmpFixture.h"
#include "support/Int32Limits.h"

#include "drawing/PenColors.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Left and top belong to the block, right and bottom do not: Block(2, 3, 5, 7) is 3 x 4 pixels.
// Crossed bounds give an empty set.
PixelSet Block(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
    PixelSet pixels;
    for (auto y = top; y < bottom; ++y)
        for (auto x = left; x < right; ++x)
            pixels.insert({x, y});
    return pixels;
}

// Distinct for each pixel as long as x stays below 1000; (2, 1) gives 1003. The added 1 keeps (0,
// 0) from being 0.
std::uint32_t Number(std::int32_t x, std::int32_t y) {
    return static_cast<std::uint32_t>(1000 * y + x + 1);
}

// A fourth byte such as a picture read from a file may carry; a copy drops it.
constexpr std::uint32_t kFourthByte = 0xAB000000u;

// A bitmap whose pixel (x, y) is Number(x, y), so that every pixel tells where it came from, with a fourth
// byte.
void Numbered(TBitmap& bitmap, std::int32_t width, std::int32_t height) {
    bitmap.SetSize(width, height);
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x)
            bitmap.ScanLine(y)[x] = kFourthByte | Number(x, y);
}

TEST(Canvas, StartsWithBlackPenOfWidthOneWhiteBrushAtOrigin) {
    TBitmap bitmap;
    bitmap.SetSize(4, 4);
    const TCanvas& canvas = bitmap.Canvas();
    EXPECT_EQ(canvas.Pen.Color(), clBlack);
    EXPECT_EQ(canvas.Pen.Width(), 1);
    EXPECT_EQ(canvas.Brush.Color(), clWhite);
    EXPECT_EQ(canvas.PenPos(), (TPoint{0, 0}));
}

TEST(Canvas, NegativePenWidthIsIgnored) {
    // A refused width leaves the one before it: 8 stays after -3. Zero is a valid width and is
    // stored.
    TPen pen;
    pen.SetWidth(8);
    pen.SetWidth(-3);
    EXPECT_EQ(pen.Width(), 8);
    pen.SetWidth(0);
    EXPECT_EQ(pen.Width(), 0);
}

TEST(Canvas, PenColourByTag) {
    const std::vector<TColor> colours = {clBlack, clRed,     clLime, clYellow,
                                         clBlue,  clFuchsia, clAqua, clWhite};
    for (std::int32_t tag = 0; tag < 8; ++tag)
        EXPECT_EQ(PenColorForTag(tag), colours[static_cast<std::size_t>(tag)]) << tag;
    // One past the last tag, one before the first, and the extremes: none of them has a colour.
    for (const std::int32_t tag : {8, -1, kMin, kMax})
        EXPECT_EQ(PenColorForTag(tag), std::nullopt) << tag;
}

TEST(FillRect, HalfOpenAndClipped) {
    struct Case {
        TRect rect;
        PixelSet expected;
    };
    // Crossed or equal edges fill nothing. For {kMax, 0, kMin, 10} a width taken as right minus
    // left would wrap to 1 in 32 bits and look like something to fill, so the edges themselves
    // have to be compared.
    const std::vector<Case> cases = {
        {{2, 3, 5, 7}, Block(2, 3, 5, 7)},
        {{-5, -5, 3, 2}, Block(0, 0, 3, 2)},
        {{8, 7, 100, 100}, Block(8, 7, 10, 10)},
        {{kMin, kMin, kMax, kMax}, Block(0, 0, 10, 10)},
        {{5, 5, 5, 9}, {}},
        {{6, 6, 2, 2}, {}},
        {{kMax, 0, kMin, 10}, {}},
        {{10, 0, 20, 10}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.rect.Left << "," << c.rect.Top << "," << c.rect.Right << "," << c.rect.Bottom);
        TBitmap bitmap;
        TCanvas& canvas = WhiteSurface(bitmap, 10, 10);
        // Set after WhiteSurface, whose own fill uses the brush; in the other order the surface
        // would start blue.
        canvas.Brush.SetColor(clBlue);
        canvas.MoveTo(3, 4);
        canvas.FillRect(c.rect);
        EXPECT_EQ(Painted(bitmap), c.expected);
        for (const auto& [x, y] : c.expected)
            EXPECT_EQ(bitmap.ScanLine(y)[x], PixelFromColor(clBlue));
        EXPECT_EQ(canvas.PenPos(), (TPoint{3, 4}));
    }
}

// The fixed 900 x 900 fill of clearing the surface.
TEST(FillRect, FixedSquareOnSmallerAndLargerSurfaces) {
    TBitmap small;
    small.SetSize(884, 813);
    small.Canvas().FillRect({0, 0, 900, 900});
    EXPECT_TRUE(Painted(small).empty());

    TBitmap large;
    large.SetSize(1000, 950);
    large.Canvas().FillRect({0, 0, 900, 900});
    // The fill stops at 900 and the rest keeps the pixels SetSize gave it, which count as painted
    // because they are not white: a strip 100 wide on the right and one 50 high below, split so
    // that they do not overlap.
    PixelSet outside = Block(900, 0, 1000, 950);
    outside.merge(Block(0, 900, 900, 950));
    EXPECT_EQ(Painted(large), outside);
}

TEST(CopyRect, CopiesClipsAndScales) {
    struct Case {
        const char* name;
        TRect dest;
        TRect source;
        // The source pixel that each destination pixel should show; pixels not listed stay white.
        std::vector<std::pair<TPoint, TPoint>> expected;
    };
    // Pairs each visible destination pixel with the source pixel at the same offset in its
    // rectangle. For the destination {-2, 8, 3, 12} and the source {0, 0, 5, 4}, pixel (0, 8)
    // shows (0 + 2, 8 - 8) = (2, 0): cutting off the left edge must not shift the picture.
    auto sameSize = [](TRect dest, TRect source, TRect destVisible) {
        std::vector<std::pair<TPoint, TPoint>> pixels;
        for (auto y = destVisible.Top; y < destVisible.Bottom; ++y)
            for (auto x = destVisible.Left; x < destVisible.Right; ++x)
                pixels.push_back({{x, y}, {x - dest.Left + source.Left, y - dest.Top + source.Top}});
        return pixels;
    };
    // The scaled cases expect the source pixel under the centre of each destination pixel. Halving
    // 4 columns to 2 puts the centres 0.5 and 1.5 at 1 and 3, hence source columns 1 and 3.
    // Doubling 2 to 4 puts them at 0.25, 0.75, 1.25 and 1.75, hence columns 0, 0, 1 and 1 from the
    // left edge of the source rectangle.
    const std::vector<Case> cases = {
        {"same size", {2, 3, 6, 5}, {1, 1, 5, 3}, sameSize({2, 3, 6, 5}, {1, 1, 5, 3}, {2, 3, 6, 5})},
        {"dest beyond the surface",
         {-2, 8, 3, 12},
         {0, 0, 5, 4},
         sameSize({-2, 8, 3, 12}, {0, 0, 5, 4}, {0, 8, 3, 10})},
        {"source beyond its bitmap",
         {0, 0, 6, 6},
         {4, 4, 10, 10},
         sameSize({0, 0, 6, 6}, {4, 4, 10, 10}, {0, 0, 2, 2})},
        {"doubled",
         {0, 0, 4, 2},
         {1, 1, 3, 2},
         {{{0, 0}, {1, 1}},
          {{1, 0}, {1, 1}},
          {{2, 0}, {2, 1}},
          {{3, 0}, {2, 1}},
          {{0, 1}, {1, 1}},
          {{1, 1}, {1, 1}},
          {{2, 1}, {2, 1}},
          {{3, 1}, {2, 1}}}},
        {"halved", {5, 5, 7, 6}, {0, 0, 4, 2}, {{{5, 5}, {1, 1}}, {{6, 5}, {3, 1}}}},
        {"empty", {3, 3, 3, 8}, {0, 0, 5, 5}, {}},
        {"inverted", {6, 6, 2, 2}, {0, 0, 4, 4}, {}},
        {"extreme",
         {kMin, kMin, kMax, kMax},
         {kMin, kMin, kMax, kMax},
         sameSize({0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 6, 6})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBitmap source;
        Numbered(source, 6, 6);
        TBitmap dest;
        TCanvas& canvas = WhiteSurface(dest, 10, 10);
        // A pen and a position unlike the defaults, so that a copy which disturbed them would show
        // below.
        canvas.Pen.SetColor(clRed);
        canvas.Pen.SetWidth(3);
        canvas.MoveTo(7, 7);
        canvas.CopyRect(c.dest, source.Canvas(), c.source);

        PixelSet expectedPainted;
        for (const auto& [to, from] : c.expected) {
            EXPECT_EQ(dest.ScanLine(to.Y)[to.X], Number(from.X, from.Y)) << to.X << "," << to.Y;
            expectedPainted.insert({to.X, to.Y});
        }
        EXPECT_EQ(Painted(dest), expectedPainted);
        EXPECT_EQ(canvas.Pen.Color(), clRed);
        EXPECT_EQ(canvas.Pen.Width(), 3);
        EXPECT_EQ(canvas.Brush.Color(), clWhite);
        EXPECT_EQ(canvas.PenPos(), (TPoint{7, 7}));
    }
}

TEST(CopyRect, OverlappingCopyWithinOneBitmapReadsTheOriginal) {
    TBitmap bitmap;
    Numbered(bitmap, 6, 1);
    // A plain copy from left to right would read pixels it had just written and spread the first
    // one over the whole row. Pixel 0 lies outside the destination and keeps its fourth byte.
    bitmap.Canvas().CopyRect({1, 0, 6, 1}, bitmap.Canvas(), {0, 0, 5, 1});
    const std::vector<std::uint32_t> row(bitmap.ScanLine(0), bitmap.ScanLine(0) + 6);
    EXPECT_EQ(row, (std::vector<std::uint32_t>{kFourthByte | 1, 1, 2, 3, 4, 5}));
}

// The view repaints after every operation that may change pixels, and after nothing else.
TEST(Canvas, OnChangeFollowsEveryPixelOperation) {
    TBitmap bitmap;
    TCanvas& canvas = WhiteSurface(bitmap, 10, 10);
    TBitmap other;
    other.SetSize(3, 3);
    int changes = 0;
    // Installed after WhiteSurface, so that its fill is not counted.
    canvas.OnChange = [&](const TRect&) { ++changes; };

    canvas.MoveTo(1, 1);
    canvas.Pen.SetColor(clRed);
    canvas.Pen.SetWidth(4);
    canvas.Brush.SetColor(clBlue);
    EXPECT_EQ(changes, 0);

    // The order matters: the first line leaves the position at (5, 5), so the second has no
    // length. An operation reports exactly once even when, as with the empty fill, it has nothing
    // to change.
    const std::vector<std::pair<const char*, std::function<void()>>> operations = {
        {"LineTo", [&] { canvas.LineTo(5, 5); }},
        {"LineTo the current position", [&] { canvas.LineTo(5, 5); }},
        {"LineTo outside", [&] { canvas.LineTo(-50, -50); }},
        {"FillRect",
         [&] {
             canvas.FillRect({0, 0, 2, 2});
         }},
        {"empty FillRect",
         [&] {
             canvas.FillRect({4, 4, 4, 4});
         }},
        {"CopyRect",
         [&] {
             canvas.CopyRect({0, 0, 3, 3}, other.Canvas(), {0, 0, 3, 3});
         }},
    };
    for (const auto& [name, operation] : operations) {
        changes = 0;
        operation();
        EXPECT_EQ(changes, 1) << name;
    }
}

bool IsEmpty(const TRect& rect) {
    return rect.Left >= rect.Right || rect.Top >= rect.Bottom;
}

// Runs the operation on the canvas and returns the rectangle it reported and the pixels it changed.
std::pair<TRect, PixelSet> Reported(TCanvas& canvas, const std::function<void()>& operation) {
    const TBitmap& bitmap = canvas.Bitmap();
    // Must be taken before the operation runs. A pixel counts as changed when its value differs,
    // so painting over it in the same colour goes unnoticed, and callers need a colour that shows.
    const PixelRows before = RowsOf(bitmap);
    std::vector<TRect> reports;
    canvas.OnChange = [&](const TRect& changed) { reports.push_back(changed); };
    operation();
    // The callback refers to the local reports, so it is taken off before the function returns.
    canvas.OnChange = nullptr;
    EXPECT_EQ(reports.size(), 1u);
    PixelSet changed;
    for (std::int32_t y = 0; y < bitmap.Height(); ++y)
        for (std::int32_t x = 0; x < bitmap.Width(); ++x)
            if (bitmap.ScanLine(y)[x] != before[y][x])
                changed.insert({x, y});
    // Without a report there is no front() to read; an empty rectangle stands in, and the failure
    // is already recorded.
    return {reports.empty() ? TRect{} : reports.front(), changed};
}

// A line reports a rectangle that holds every pixel it changed and reaches at most one pixel beyond them on
// each side; one that changes nothing reports an empty rectangle.
TEST(Canvas, OnChangeReportsWhereALineChangedPixels) {
    const std::vector<std::pair<TPoint, TPoint>> segments = {
        {{5, 5}, {30, 12}},       {{30, 30}, {12, 3}},          {{20, 5}, {20, 33}},   {{33, 20}, {8, 20}},
        {{10, 30}, {30, 10}},     {{15, 15}, {15, 15}},         {{-50, 10}, {20, 10}}, {{20, 20}, {20, 500}},
        {{-50, -50}, {-10, -30}}, {{kMin, kMax}, {kMax, kMax}},
    };
    for (const std::int32_t width : {1, 2, 3, 4, 5, 8}) {
        // Plain copies: a lambda below takes `to`, and not every compiler lets one capture a structured
        // binding.
        for (const auto& segment : segments) {
            const TPoint from = segment.first;
            const TPoint to = segment.second;
            SCOPED_TRACE(::testing::Message()
                         << from.X << "," << from.Y << " to " << to.X << "," << to.Y << " width " << width);
            TBitmap bitmap;
            TCanvas& canvas = WhiteSurface(bitmap, 40, 40);
            canvas.Pen.SetWidth(width);
            canvas.MoveTo(from.X, from.Y);
            const auto [rect, changed] = Reported(canvas, [&] { canvas.LineTo(to.X, to.Y); });
            if (changed.empty()) {
                EXPECT_TRUE(IsEmpty(rect));
                continue;
            }
            // Starts inside out, so the first pixel replaces all four edges. Each pixel then
            // widens the box to one beyond itself: with x from 12 to 30, around.Left is 11 and
            // around.Right is 32, where a tight rectangle would have 12 and 31.
            TRect around{kMax, kMax, kMin, kMin};
            for (const auto& [x, y] : changed) {
                EXPECT_TRUE(x >= rect.Left && x < rect.Right && y >= rect.Top && y < rect.Bottom)
                    << x << "," << y;
                around = {std::min(around.Left, x - 1), std::min(around.Top, y - 1),
                          std::max(around.Right, x + 2), std::max(around.Bottom, y + 2)};
            }
            EXPECT_GE(rect.Left, around.Left);
            EXPECT_GE(rect.Top, around.Top);
            EXPECT_LE(rect.Right, around.Right);
            EXPECT_LE(rect.Bottom, around.Bottom);
        }
    }
}

// A fill or a copy reports the part of its destination that lies on the surface.
TEST(Canvas, OnChangeReportsTheVisibleDestinationOfFillsAndCopies) {
    TBitmap source;
    // The copies in the cases refer to this bitmap, whose numbers all differ from white, so each
    // copied pixel counts as changed.
    Numbered(source, 6, 6);
    struct Case {
        const char* name;
        std::function<void(TCanvas&)> operation;
        TRect expected;
    };
    const std::vector<Case> cases = {
        {"fill",
         [](TCanvas& canvas) {
             canvas.FillRect({2, 3, 5, 7});
         },
         {2, 3, 5, 7}},
        {"fill beyond the surface",
         [](TCanvas& canvas) {
             canvas.FillRect({-5, 8, 3, 20});
         },
         {0, 8, 3, 10}},
        {"fill everything",
         [](TCanvas& canvas) {
             canvas.FillRect({kMin, kMin, kMax, kMax});
         },
         {0, 0, 10, 10}},
        {"fill outside",
         [](TCanvas& canvas) {
             canvas.FillRect({10, 0, 20, 10});
         },
         {}},
        {"inverted fill",
         [](TCanvas& canvas) {
             canvas.FillRect({6, 6, 2, 2});
         },
         {}},
        {"copy",
         [&](TCanvas& canvas) {
             canvas.CopyRect({-2, 8, 3, 12}, source.Canvas(), {0, 0, 5, 4});
         },
         {0, 8, 3, 10}},
        {"scaled copy",
         [&](TCanvas& canvas) {
             canvas.CopyRect({1, 1, 9, 5}, source.Canvas(), {0, 0, 2, 2});
         },
         {1, 1, 9, 5}},
        {"copy from nothing",
         [&](TCanvas& canvas) {
             canvas.CopyRect({1, 1, 5, 5}, source.Canvas(), {2, 2, 2, 6});
         },
         {}},
        {"copy outside",
         [&](TCanvas& canvas) {
             canvas.CopyRect({-9, 0, -1, 5}, source.Canvas(), {0, 0, 8, 5});
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBitmap bitmap;
        TCanvas& canvas = WhiteSurface(bitmap, 10, 10);
        // White over white would change nothing; blue makes every filled pixel differ.
        canvas.Brush.SetColor(clBlue);
        const auto [rect, changed] = Reported(canvas, [&] { c.operation(canvas); });
        // Where nothing is visible, an empty rectangle will do wherever it lies; otherwise the
        // report must match exactly.
        if (IsEmpty(c.expected)) {
            EXPECT_TRUE(IsEmpty(rect));
            EXPECT_TRUE(changed.empty());
        } else {
            EXPECT_EQ(rect, c.expected);
            EXPECT_EQ(changed, Block(c.expected.Left, c.expected.Top, c.expected.Right, c.expected.Bottom));
        }
    }
}

} // namespace
