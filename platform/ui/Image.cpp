/*
 * Shows a pixel surface in a widget and turns Qt mouse events into handler calls with button,
 * shift state and coordinates. The first call of Canvas makes the surface; drawing on it reports
 * changed rectangles, which schedule a repaint from the same pixels. A left press takes the mouse
 * capture, so a drag goes on being reported outside the area until the button comes up.
 */
#include "platform/ui/Image.h"

#include "drawing/Bitmap.h"
#include "drawing/Canvas.h"
#include "platform/ui/Application.h"
#include "platform/ui/MouseCapture.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {
// Buttons beyond these three give no value, and the press and release handlers then drop the
// event.
std::optional<TMouseButton> ButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return mbLeft;
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    default:
        return std::nullopt;
    }
}

// Qt counts a button as held during its own press but not during its own release. A left double
// click with Shift gives ssShift, ssLeft and ssDouble; the release after it gives ssShift alone.
TShiftState ShiftStateOf(const QMouseEvent& event, bool doubleClick) {
    const auto modifiers = event.modifiers();
    const auto buttons = event.buttons();
    const std::pair<bool, TShiftStateElement> held[] = {
        {modifiers.testFlag(Qt::ShiftModifier), ssShift},
        {modifiers.testFlag(Qt::AltModifier), ssAlt},
        {modifiers.testFlag(Qt::ControlModifier), ssCtrl},
        {buttons.testFlag(Qt::LeftButton), ssLeft},
        {buttons.testFlag(Qt::RightButton), ssRight},
        {buttons.testFlag(Qt::MiddleButton), ssMiddle},
        {doubleClick, ssDouble},
    };
    TShiftState shift;
    for (const auto& [isHeld, element] : held)
        if (isHeld)
            shift.Include(element);
    return shift;
}

// Mouse coordinates travel as signed 16-bit values.
std::int32_t Coordinate(int value) {
    // The conversion wraps: 40000 becomes 40000 - 65536 = -25536, while -5 stays -5.
    return static_cast<std::int16_t>(value);
}
} // namespace

TImage::TImage(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    // Qt does not erase the background first, so paintEvent has to cover the whole exposed
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Right-button events come to the area itself; it asks for the context menu on the release.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

TImage::~TImage() = default;

TCanvas& TImage::Canvas() {
    // The size is taken once, here; resizing the widget later does not come back to this branch.
    if (!surface_) {
        surface_ = std::make_unique<TBitmap>();
        // An area with no pixels in one direction gives a surface with none at all.
        const bool empty = width() <= 0 || height() <= 0;
        const std::int32_t surfaceWidth = empty ? 0 : width();
        const std::int32_t surfaceHeight = empty ? 0 : height();
        surface_->Assign(surfaceWidth, surfaceHeight,
                         std::vector<std::uint32_t>(static_cast<std::size_t>(surfaceWidth) * surfaceHeight,
                                                    PixelFromColor(clWhite)));
        // Right and Bottom lie just outside the change: Left 10 and Right 15 repaint the five
        // columns 10 to 14.
        surface_->Canvas().OnChange = [this](const TRect& changed) {
            update(QRect(changed.Left, changed.Top, changed.Right - changed.Left, changed.Bottom - changed.Top));
        };
    }
    return surface_->Canvas();
}

void TImage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect surfaceRect = surface_ ? QRect(0, 0, surface_->Width(), surface_->Height()) : QRect();
    // Before the first Canvas call there is no surface, the intersection is empty and the whole
    // exposed part gets the button face.
    const QRect shown = event->rect() & surfaceRect;
    // The image borrows the surface's memory without copying it, so it must not outlive this
    // block. Rows follow one another without padding, four bytes a pixel.
    if (!shown.isEmpty()) {
        // The surface's pixels are opaque 0xAARRGGBB, which Qt shows as they stand.
        const QImage image(reinterpret_cast<const uchar*>(surface_->Bits()), surface_->Width(), surface_->Height(),
                           surface_->Width() * 4, QImage::Format_RGB32);
        painter.drawImage(shown.topLeft(), image, shown);
    }
    const QColor buttonFace = palette().color(QPalette::Button);
    for (const QRect& beyond : QRegion(event->rect()).subtracted(shown))
        painter.fillRect(beyond, buttonFace);
}

// With the capture any position counts, even a negative one; without it, the position must lie
// inside the area.
bool TImage::Delivered(const QPoint& position) const {
    return GetCapture() == this || rect().contains(position);
}

void TImage::mousePressEvent(QMouseEvent* event) {
    Press(event, false);
}

// Qt sends press, release, double click, release; the double click is the second press.
void TImage::mouseDoubleClickEvent(QMouseEvent* event) {
    Press(event, true);
}

void TImage::Press(QMouseEvent* event, bool doubleClick) {
    const auto button = ButtonOf(event->button());
    const QPoint position = event->position().toPoint();
    if (!button || !Delivered(position))
        return;
    // Only the left button captures the mouse, until it comes up again.
    if (*button == mbLeft)
        SetCapture(this);
    RunHandler([&] {
        if (OnMouseDown)
            OnMouseDown(*button, ShiftStateOf(*event, doubleClick), Coordinate(position.x()),
                        Coordinate(position.y()));
    });
}

void TImage::mouseMoveEvent(QMouseEvent* event) {
    // A release that went elsewhere (to a menu that took the mouse) still ends the capture.
    if (GetCapture() == this && !(event->buttons() & Qt::LeftButton))
        SetCapture(nullptr);
    // Tested after the capture may have ended: a move outside the area with the left button
    // already up is dropped.
    const QPoint position = event->position().toPoint();
    if (!Delivered(position))
        return;
    RunHandler([&] {
        if (OnMouseMove)
            OnMouseMove(ShiftStateOf(*event, false), Coordinate(position.x()), Coordinate(position.y()));
    });
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    const auto button = ButtonOf(event->button());
    const QPoint position = event->position().toPoint();
    if (!button || !Delivered(position))
        return;
    // The delivery test has to come before this. With the capture already gone, a left release
    // outside the area would be dropped and the form would never end its stroke.
    if (*button == mbLeft && GetCapture() == this)
        SetCapture(nullptr);
    const bool completed = RunHandler([&] {
        if (OnMouseUp)
            OnMouseUp(*button, ShiftStateOf(*event, false), Coordinate(position.x()),
                      Coordinate(position.y()));
    });
    // During a left drag a right release outside the area is delivered too, but it opens no menu.
    // Nor does one whose handler did not complete.
    if (completed && *button == mbRight && rect().contains(position) && ContextMenuRequested)
        ContextMenuRequested(event->globalPosition().toPoint());
}
