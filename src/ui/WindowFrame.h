#pragma once

#include <QMargins>

class QWindow;

// The frame that the window manager will put around a window that is not mapped yet, as X11 window managers
// tell it on request (_NET_REQUEST_FRAME_EXTENTS, answered in _NET_FRAME_EXTENTS), so that the window can be
// placed by its outer size before it is seen. Waits a short, bounded time for the answer; no frame where
// there is no X11 window manager that answers, or no X11 at all.
QMargins AskFrameExtents(QWindow& window);
