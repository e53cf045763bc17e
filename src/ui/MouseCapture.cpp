/*
 * Records the capturing widget in one shared QPointer, which becomes null when that widget is
 * destroyed, so GetCapture never returns a dangling pointer.
 */
#include "ui/MouseCapture.h"

#include <QPointer>
#include <QWidget>

namespace {
QPointer<QWidget>& CaptureControl() {
    static QPointer<QWidget> control;
    return control;
}
} // namespace

QWidget* GetCapture() {
    return CaptureControl();
}

void SetCapture(QWidget* control) {
    CaptureControl() = control;
}

void ReleaseCapture() {
    CaptureControl() = nullptr;
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}
