// The picture area's conversions between its device pixels and Qt's logical ones, at the device pixel ratios
// a screen may have (a Wayland output scale of 2 or 3, a fractional one).
#include "ui/Image.h"

#include <gtest/gtest.h>

namespace {
// A logical rectangle by its edges, the right and bottom ones outside it, as TRect counts them.
QRect Edges(int left, int top, int right, int bottom) {
    return {QPoint(left, top), QPoint(right - 1, bottom - 1)};
}

// The repaint after a change covers every device pixel of it, also an odd column or row at its edge, which at
// a ratio of 2 is only half of a logical pixel.
TEST(DevicePixels, ARepaintCoversEveryChangedDevicePixel) {
    const struct {
        qreal ratio;
        TRect changed;
        QRect repainted;
    } cases[] = {
        {1, {3, 4, 10, 11}, Edges(3, 4, 10, 11)},
        {2, {4, 6, 10, 12}, Edges(2, 3, 5, 6)},
        {2, {3, 5, 11, 13}, Edges(1, 2, 6, 7)},
        // One device pixel, in the right or bottom half of a logical pixel or in its left or top half.
        {2, {11, 13, 12, 14}, Edges(5, 6, 6, 7)},
        {2, {10, 12, 11, 13}, Edges(5, 6, 6, 7)},
        {1.5, {3, 4, 10, 11}, Edges(2, 2, 7, 8)},
        {3, {4, 5, 10, 11}, Edges(1, 1, 4, 4)},
        {3, {6, 3, 9, 12}, Edges(2, 1, 3, 4)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LogicalRectCovering(c.changed, c.ratio), c.repainted)
            << "ratio " << c.ratio << ", device pixels " << c.changed.Left << "," << c.changed.Top << " to "
            << c.changed.Right << "," << c.changed.Bottom;
}

// A pointer position between device pixels is in the one under it, never the nearest; Wayland positions come
// in 1/256 px (10.99609375 is 10 + 255/256). The coordinates travel as 16-bit values.
TEST(DevicePixels, APointerPositionIsInTheDevicePixelUnderIt) {
    const struct {
        qreal ratio;
        QPointF position;
        TPoint pixel;
    } cases[] = {
        {1, {10.5, 10.996}, {10, 10}},
        {1, {11.0, 0.0}, {11, 0}},
        {1, {-0.1, -0.75}, {-1, -1}},
        {1.5, {10.5, 11.0}, {15, 16}},
        {2, {10.5, 10.996}, {21, 21}},
        {2, {11.0, 10.99609375}, {22, 21}},
        {2, {10.25, 10.75}, {20, 21}},
        {2, {-0.25, 0.25}, {-1, 0}},
        {3, {10.5, 10.996}, {31, 32}},
        {3, {11.0, 10.99609375}, {33, 32}},
        {2, {20000.0, -20000.0}, {-25536, 25536}},
    };
    for (const auto& c : cases) {
        const TPoint pixel = DevicePixelAt(c.position, c.ratio);
        EXPECT_EQ(pixel, c.pixel) << "ratio " << c.ratio << ", position " << c.position.x() << ","
                                  << c.position.y() << " gives " << pixel.X << "," << pixel.Y;
    }
}
} // namespace
