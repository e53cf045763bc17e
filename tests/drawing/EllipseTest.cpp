/*
 * Checks the points computed for an ellipse given by two opposite corners, and that drawing it
 * equals joining those points. EllipsePoints yields 1257 points for each size tried, starting at
 * the rightmost one, and the corners may come in either order. DrawEllipse is compared with a
 * reference made over the same points: a MoveTo to the first, then a LineTo to each of the others.
 */
#include "Surface.h"
#include "support/Int32Limits.h"

#include "drawing/Ellipse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

TEST(Ellipse, TouchesAllFourSidesFromEitherCorner) {
    const auto points = EllipsePoints(100, 50, 20, 10);
    EXPECT_EQ(EllipsePoints(20, 10, 100, 50), points);
    EXPECT_EQ(EllipsePoints(20, 50, 100, 10), points);
    ASSERT_EQ(points.size(), 1257u);
    // The first point lies on the right side at the height of the centre, here (10 + 50) / 2 = 30.
    EXPECT_EQ(points.front(), (TPoint{100, 30}));
    const auto [left, right] =
        std::minmax_element(points.begin(), points.end(), [](TPoint a, TPoint b) { return a.X < b.X; });
    const auto [top, bottom] =
        std::minmax_element(points.begin(), points.end(), [](TPoint a, TPoint b) { return a.Y < b.Y; });
    EXPECT_EQ(left->X, 20);
    EXPECT_EQ(right->X, 100);
    EXPECT_EQ(top->Y, 10);
    EXPECT_EQ(bottom->Y, 50);
    // Clockwise on screen: from the rightmost point downward first.
    EXPECT_GT(points[40].Y, 30);
    // The last point stops just short of a full turn.
    EXPECT_EQ(points.back(), (TPoint{100, 30}));
}

TEST(Ellipse, HalfCentreRoundsToEven) {
    // The first point's Y is the rounded centre. (10 + 23) / 2 = 16.5 goes down to 16 and (10 +
    // 25) / 2 = 17.5 goes up to 18; rounding halves upward would give 17 for the first.
    EXPECT_EQ(EllipsePoints(10, 10, 300, 23).front(), (TPoint{300, 16}));
    EXPECT_EQ(EllipsePoints(10, 10, 300, 25).front(), (TPoint{300, 18}));
}

TEST(Ellipse, AlwaysTwelveHundredFiftySevenPoints) {
    const std::vector<std::vector<std::int32_t>> corners = {{0, 0, 0, 0},
                                                            {5, 7, 5, 7},
                                                            {-32768, -32768, 32767, 32767},
                                                            {0, 0, 883, 812},
                                                            {kMin, kMin, kMax, kMax},
                                                            {kMax, kMax, kMax, kMin}};
    for (const auto& c : corners) {
        const auto points = EllipsePoints(c[0], c[1], c[2], c[3]);
        EXPECT_EQ(points.size(), 1257u) << c[0] << "," << c[1] << "," << c[2] << "," << c[3];
    }
    const auto same = EllipsePoints(5, 7, 5, 7);
    EXPECT_TRUE(std::all_of(same.begin(), same.end(), [](TPoint p) { return p == TPoint{5, 7}; }));
    // Sums of extreme corners do not overflow: the centre is -0.5, which rounds to 0.
    EXPECT_EQ(EllipsePoints(kMin, kMin, kMax, kMax).front(), (TPoint{kMax, 0}));
}

TEST(Ellipse, DrawnAsOnePolylineThroughItsPoints) {
    TBitmap drawn;
    TCanvas& canvas = WhiteSurface(drawn, 120, 60);
    canvas.Pen.SetWidth(2);
    int changes = 0;
    canvas.OnChange = [&](const TRect&) { ++changes; };
    DrawEllipse(canvas, 100, 50, 20, 10);
    // The first of the 1257 points is only moved to; each of the other 1256 is a LineTo that
    // reports one change.
    EXPECT_EQ(changes, 1256);
    EXPECT_EQ(canvas.PenPos(), EllipsePoints(100, 50, 20, 10).back());

    TBitmap expected;
    TCanvas& reference = WhiteSurface(expected, 120, 60);
    reference.Pen.SetWidth(2);
    const auto points = EllipsePoints(100, 50, 20, 10);
    reference.MoveTo(points[0].X, points[0].Y);
    for (std::size_t i = 1; i < points.size(); ++i)
        reference.LineTo(points[i].X, points[i].Y);
    EXPECT_EQ(Painted(drawn), Painted(expected));
}

TEST(Ellipse, EqualCornersWithThinPenChangeNoPixel) {
    TBitmap bitmap;
    TCanvas& canvas = WhiteSurface(bitmap, 20, 20);
    // All the points are (7, 7), and a thin line to the current position sets no pixel, so the
    // whole polyline leaves the surface white.
    DrawEllipse(canvas, 7, 7, 7, 7);
    EXPECT_TRUE(Painted(bitmap).empty());
    EXPECT_EQ(canvas.PenPos(), (TPoint{7, 7}));
}

} // namespace
