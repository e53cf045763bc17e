#include "ui/Image.h"

#include "drawing/Bitmap.h"
#include "drawing/Canvas.h"
#include "ui/Application.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {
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

TShiftState ShiftStateOf(const QMouseEvent& event, bool doubleClick) {
    const auto modifiers = event.modifiers();
    const auto buttons = event.buttons();
    const std::pair<bool, ShiftStateElement> held[] = {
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

// The rows of the band through which the surface is shown: a band of the surface's width stays in the
// processor's cache while it is filled and shown.
constexpr int kBandRows = 64;

// Pixels of the surface as Qt shows them: opaque.
void ShowablePixels(const std::uint32_t* pixels, int count, std::uint32_t* shown) {
    for (int x = 0; x < count; ++x)
        shown[x] = pixels[x] | 0xFF000000u;
}

QAccessibleInterface* PictureAreaAccessible(const QString&, QObject* object) {
    if (auto* image = qobject_cast<TImage*>(object))
        return new QAccessibleWidget(image, QAccessible::Graphic);
    return nullptr;
}
} // namespace

QRect LogicalRectCovering(const TRect& devicePixels, qreal ratio) {
    const auto down = [ratio](std::int32_t device) { return static_cast<int>(std::floor(device / ratio)); };
    const auto up = [ratio](std::int32_t device) { return static_cast<int>(std::ceil(device / ratio)); };
    return {QPoint(down(devicePixels.Left), down(devicePixels.Top)),
            QPoint(up(devicePixels.Right) - 1, up(devicePixels.Bottom) - 1)};
}

TPoint DevicePixelAt(const QPointF& position, qreal ratio) {
    // Mouse coordinates travel as signed 16-bit values.
    const auto coordinate = [ratio](qreal logical) {
        return static_cast<std::int16_t>(static_cast<int>(std::floor(logical * ratio)));
    };
    return {coordinate(position.x()), coordinate(position.y())};
}

TImage::TImage(QWidget* parent) : QWidget(parent) {
    static const bool accessible = (QAccessible::installFactory(PictureAreaAccessible), true);
    (void)accessible;
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Right-button events come to the area itself; it asks for the context menu on the release.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

TImage::~TImage() = default;

int TImage::Width() const {
    return static_cast<int>(std::lround(width() * devicePixelRatio()));
}

int TImage::Height() const {
    return static_cast<int>(std::lround(height() * devicePixelRatio()));
}

TCanvas& TImage::Canvas() {
    if (!surface_) {
        surface_ = std::make_unique<TBitmap>();
        // An area with no pixels in one direction gives a surface with none at all.
        const bool empty = Width() <= 0 || Height() <= 0;
        const std::int32_t surfaceWidth = empty ? 0 : Width();
        const std::int32_t surfaceHeight = empty ? 0 : Height();
        surface_->Assign(surfaceWidth, surfaceHeight,
                         std::vector<std::uint32_t>(static_cast<std::size_t>(surfaceWidth) * surfaceHeight,
                                                    PixelFromColor(clWhite)));
        surface_->Canvas().OnChange = [this](const TRect& changed) { ShowChanged(changed); };
    }
    return surface_->Canvas();
}

// Only what changed is painted again: the device pixels of the rectangle, as the logical pixels that cover
// them. Qt merges the requests until its next paint.
void TImage::ShowChanged(const TRect& changed) {
    if (changed.Left >= changed.Right || changed.Top >= changed.Bottom)
        return;
    update(LogicalRectCovering(changed, devicePixelRatio()));
}

void TImage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QColor buttonFace = palette().color(QPalette::Button);
    if (!surface_ || surface_->Width() == 0) {
        painter.fillRect(event->rect(), buttonFace);
        return;
    }
    // One surface pixel covers one device pixel. The surface holds its rows bottom row first with a fourth
    // byte of 0, as its file does; Qt shows rows top row first with a fourth byte of 0xFF (opaque). So the
    // device pixels under what is shown go through a band of rows made that way, which is reused.
    const qreal ratio = devicePixelRatio();
    const QRect surfaceRect(QPoint(0, 0), (QSizeF(surface_->Width(), surface_->Height()) / ratio).toSize());
    const QRect shown = event->rect() & surfaceRect;
    const QRect source =
        QRectF(QPointF(shown.topLeft()) * ratio, QSizeF(shown.size()) * ratio).toAlignedRect() &
        QRect(0, 0, surface_->Width(), surface_->Height());
    if (!shown.isEmpty() && !source.isEmpty()) {
        if (band_.isNull())
            band_ = QImage(surface_->Width(), std::min(kBandRows, surface_->Height()), QImage::Format_RGB32);
        for (int top = source.top(); top <= source.bottom(); top += band_.height()) {
            const int rows = std::min(band_.height(), source.bottom() + 1 - top);
            for (int row = 0; row < rows; ++row)
                ShowablePixels(surface_->ScanLine(top + row) + source.left(), source.width(),
                               reinterpret_cast<std::uint32_t*>(band_.scanLine(row)));
            painter.drawImage(
                QRectF(QPointF(source.left(), top) / ratio, QSizeF(source.width(), rows) / ratio), band_,
                QRectF(0, 0, source.width(), rows));
        }
    }
    for (const QRect& beyond : QRegion(event->rect()).subtracted(shown))
        painter.fillRect(beyond, buttonFace);
}

bool TImage::Inside(const QPointF& position) const {
    return QRectF(rect()).contains(position);
}

bool TImage::Delivered(const QPointF& position) const {
    return GetCapture() == this || Inside(position);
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
    const QPointF position = event->position();
    if (!button || !Delivered(position))
        return;
    // Only the left button captures the mouse, until it comes up again.
    if (*button == mbLeft)
        SetCapture(this);
    const TPoint at = DevicePixelAt(position, devicePixelRatio());
    RunHandler([&] {
        if (OnMouseDown)
            OnMouseDown(*button, ShiftStateOf(*event, doubleClick), at.X, at.Y);
    });
}

void TImage::mouseMoveEvent(QMouseEvent* event) {
    // A release that went elsewhere (to a menu that took the mouse) still ends the capture.
    if (GetCapture() == this && !(event->buttons() & Qt::LeftButton))
        SetCapture(nullptr);
    const QPointF position = event->position();
    if (!Delivered(position))
        return;
    const TPoint at = DevicePixelAt(position, devicePixelRatio());
    RunHandler([&] {
        if (OnMouseMove)
            OnMouseMove(ShiftStateOf(*event, false), at.X, at.Y);
    });
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    const auto button = ButtonOf(event->button());
    const QPointF position = event->position();
    if (!button || !Delivered(position))
        return;
    if (*button == mbLeft && GetCapture() == this)
        SetCapture(nullptr);
    const TPoint at = DevicePixelAt(position, devicePixelRatio());
    const bool completed = RunHandler([&] {
        if (OnMouseUp)
            OnMouseUp(*button, ShiftStateOf(*event, false), at.X, at.Y);
    });
    if (completed && *button == mbRight && Inside(position) && ContextMenuRequested)
        ContextMenuRequested(event->globalPosition().toPoint());
}
