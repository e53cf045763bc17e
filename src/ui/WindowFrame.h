#pragma once

#include <QMargins>

class QWindow;

// The frame that the window manager will put around a window that is not mapped yet, as X11 window managers
// tell it on request (_NET_REQUEST_FRAME_EXTENTS, answered in _NET_FRAME_EXTENTS), so that the window can be
// placed by its outer size before it is seen. Waits a short, bounded time for the answer; no frame where
// there is no X11 window manager that answers, or no X11 at all.
QMargins AskFrameExtents(QWindow& window);

// The frame around the window as far as it is known. On X11 the window manager's, as it tells it: in
// _NET_FRAME_EXTENTS once it has framed the window, and until then, or where it does not list that property
// as supported, `asked` (AskFrameExtents's answer; none where it gave none). A frame it does not tell is
// never guessed from the windows around this one: a compositing window manager's frame window holds its
// shadow too. Elsewhere (Wayland, where Qt draws the frame) the platform window's own.
QMargins KnownFrameExtents(QWindow& window, const QMargins& asked);
