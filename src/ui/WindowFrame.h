#pragma once

#include <QMargins>
#include <QRect>

#include <optional>

class QWindow;

// The frame that the window manager will put around a window that is not mapped yet, as X11 window managers
// tell it on request (_NET_REQUEST_FRAME_EXTENTS, answered in _NET_FRAME_EXTENTS), so that the window can be
// placed by its outer size before it is seen. Waits a short, bounded time for the answer; no frame where
// there is no X11 window manager that answers, or no X11 at all.
QMargins AskFrameExtents(QWindow& window);

// The work area of the desktop the window is on, as an X11 window manager tells it (_NET_WORKAREA of the
// current desktop): the root window's area less the panels and docks. None where no window manager tells it,
// or no X11 at all.
std::optional<QRect> AskWorkArea(QWindow& window);
