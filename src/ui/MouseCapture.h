#pragma once

class QWidget;

// The control that holds the mouse capture: it receives every move and release wherever the pointer is,
// until the capture is released. At most one control holds it.
QWidget* GetCapture();
void SetCapture(QWidget* control);
// Ends the capture, and any grab of the mouse that Qt holds for a widget.
void ReleaseCapture();
