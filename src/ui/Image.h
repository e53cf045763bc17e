#pragma once

#include "core/Types.h"

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

class TBitmap;
class TCanvas;

// The button of a press or a release.
enum TMouseButton { mbLeft, mbRight, mbMiddle };

// The keys and buttons held at a mouse event; ssDouble marks the second press of a double click.
enum ShiftStateElement { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };

class TShiftState {
public:
    constexpr TShiftState() = default;
    constexpr TShiftState(std::initializer_list<ShiftStateElement> elements) {
        for (const auto element : elements)
            Include(element);
    }
    constexpr void Include(ShiftStateElement element) { bits_ |= static_cast<std::uint8_t>(1u << element); }
    constexpr bool Contains(ShiftStateElement element) const { return (bits_ >> element) & 1u; }
    friend constexpr bool operator==(TShiftState, TShiftState) = default;

private:
    std::uint8_t bits_ = 0;
};

// The logical pixels whose area covers the given device pixels at a device pixel ratio: left and top rounded
// down, right and bottom up, so that a device pixel at an edge of the rectangle is never left out.
QRect LogicalRectCovering(const TRect& devicePixels, qreal ratio);

// The device pixel under a logical position (Wayland gives positions in 1/256 px): the one the position lies
// in, not the nearest, as the 16-bit coordinates the mouse handlers get.
TPoint DevicePixelAt(const QPointF& position, qreal ratio);

// The picture area: shows the surface one surface pixel per device pixel at its top-left corner, the button
// face colour beyond it, and turns Qt's mouse events into presses, moves and releases with 16-bit coordinates
// of the device pixel under the pointer. Where the platform applies a device pixel ratio (a Wayland output
// scale), the area still works in device pixels: it paints the surface as an image of that ratio and converts
// the pointer's logical position. Screen readers see it as a graphic.
class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent);
    ~TImage() override;

    // The area's size in device pixels.
    int Width() const;
    int Height() const;

    // The canvas of the surface. The first read makes the surface at the area's current size, all white;
    // it keeps that size for good.
    TCanvas& Canvas();

    using MouseButtonEvent = std::function<void(TMouseButton, TShiftState, std::int32_t x, std::int32_t y)>;
    using MouseMoveEvent = std::function<void(TShiftState, std::int32_t x, std::int32_t y)>;
    MouseButtonEvent OnMouseDown;
    MouseMoveEvent OnMouseMove;
    MouseButtonEvent OnMouseUp;
    // Asked to open the context menu at a screen position, after the right button came up over the area.
    std::function<void(const QPoint& globalPosition)> ContextMenuRequested;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Press(QMouseEvent* event, bool doubleClick);
    void ShowChanged(const TRect& changed);
    bool Inside(const QPointF& position) const;
    // Whether an event at this position reaches the handlers: anywhere while the area holds the capture,
    // otherwise only over the area.
    bool Delivered(const QPointF& position) const;

    std::unique_ptr<TBitmap> surface_;
    // The rows of the surface on their way to the screen.
    QImage band_;
};
