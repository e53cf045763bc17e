#pragma once

#include <QMargins>
#include <QRect>

#include <cstdint>
#include <functional>
#include <optional>

class QObject;
class QWidget;
class QWindow;

// What the window manager tells of the frame it puts around a window.
struct FrameReport {
    // The frame it will put around the window while it is not mapped yet, so that the window can be placed by
    // its outer size before it is seen; none where it does not answer.
    QMargins Asked;
    // Whether the platform window's frame margins are the frame it tells: on X11 only where the window
    // manager lists _NET_FRAME_EXTENTS. Elsewhere on X11 Qt measures them against the window that the window
    // manager put this one in, which may hold a shadow too, and may not have its size yet: no frame is known.
    bool Reported = true;
    // Whether Asked is the frame the window gets. It is not where the window manager tells the frame only
    // once it frames the window: one that offers no question (kwin_x11), or one too busy to answer in time.
    bool Known = true;
};

// A question to the X11 window manager about the frame it will put around a window
// (_NET_REQUEST_FRAME_EXTENTS, answered in _NET_FRAME_EXTENTS), asked before the window is mapped.
struct FrameQuestion {
    // What is known without an answer.
    FrameReport Report;
    // The X11 window and the atom of _NET_FRAME_EXTENTS; none where the window manager does not tell it.
    std::uint32_t Window = 0;
    std::uint32_t Extents = 0;
    // Whether the question went out: the window manager offers it.
    bool Sent = false;
};

// Asks, creating the window's X11 window where it has none yet, and goes on without waiting: the window
// manager answers while the window is being built. Where there is no X11 the platform's own frame margins are
// the frame (Wayland, where Qt draws it), and nothing is asked.
FrameQuestion AskFrameExtents(QWidget& window);

// The report with the frame the window manager answered, waiting a short, bounded time for the answer where
// it has not come yet.
FrameReport FrameAnswer(const FrameQuestion& question);

// Calls `told` each time the window manager tells the window's frame anew (_NET_FRAME_EXTENTS changes), once
// Qt has read the event too, so that the platform window's frame margins are the frame told. Until `owner`
// goes; never where the window manager does not tell the frame.
void WatchFrameExtents(const FrameQuestion& question, QObject& owner, std::function<void()> told);

// The work area of the desktop the window is on, as an X11 window manager tells it (_NET_WORKAREA of the
// current desktop): the root window's area less the panels and docks. None where no window manager tells it,
// or no X11 at all.
std::optional<QRect> AskWorkArea(QWindow& window);
