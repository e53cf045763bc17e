#include "ui/WindowFrame.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <thread>

namespace {

// Longer than any window manager takes to answer, short enough that none answering delays the start unseen.
constexpr auto kAnswerWait = std::chrono::milliseconds(250);

template <class Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
    const ReplyPointer<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a property, or none.
ReplyPointer<xcb_get_property_reply_t> Property(xcb_connection_t* connection, xcb_window_t window,
                                                xcb_atom_t name, xcb_atom_t type, std::uint32_t length) {
    return {xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, length),
                                   nullptr),
            &std::free};
}

std::span<const std::uint32_t> Values(const xcb_get_property_reply_t* reply) {
    if (!reply || reply->format != 32)
        return {};
    return {static_cast<const std::uint32_t*>(xcb_get_property_value(reply)), reply->value_len};
}

bool Supports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t feature) {
    const auto supported =
        Property(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    for (const std::uint32_t atom : Values(supported.get()))
        if (atom == feature)
            return true;
    return false;
}

// The X11 connection where the program runs on X11. Other platforms may offer the interface too (offscreen
// does, without a connection).
xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11)
        return nullptr;
    return x11->connection();
}

xcb_window_t Root(xcb_connection_t* connection, xcb_window_t window) {
    const ReplyPointer<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    return tree ? tree->root : xcb_window_t{XCB_WINDOW_NONE};
}

// _NET_FRAME_EXTENTS of the window, once the window manager has set it.
std::optional<QMargins> FrameExtentsProperty(xcb_connection_t* connection, xcb_window_t window,
                                             xcb_atom_t extents) {
    const auto reply = Property(connection, window, extents, XCB_ATOM_CARDINAL, 4);
    const auto values = Values(reply.get());
    if (values.size() != 4)
        return std::nullopt;
    // Left, right, top, bottom.
    return QMargins(static_cast<int>(values[0]), static_cast<int>(values[2]), static_cast<int>(values[1]),
                    static_cast<int>(values[3]));
}

} // namespace

QMargins AskFrameExtents(QWindow& window) {
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return {};
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = Root(connection, id);
    if (root == XCB_WINDOW_NONE)
        return {};
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    if (!Supports(connection, root, request))
        return {};

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    // Qt's own thread takes the events, so the answer is looked for in the property itself.
    const auto deadline = std::chrono::steady_clock::now() + kAnswerWait;
    do {
        if (const auto answer = FrameExtentsProperty(connection, id, extents))
            return *answer;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (std::chrono::steady_clock::now() < deadline);
    return {};
}

QMargins KnownFrameExtents(QWindow& window, const QMargins& asked) {
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return window.frameMargins();
    // Not Qt's frame margins: where the window manager does not list _NET_FRAME_EXTENTS, Qt measures them
    // against the window the window manager put this one in.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = Root(connection, id);
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    if (root == XCB_WINDOW_NONE || !Supports(connection, root, extents))
        return asked;
    return FrameExtentsProperty(connection, id, extents).value_or(asked);
}
