#include "ui/WindowManager.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>
#include <thread>
#include <vector>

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

// The features the window manager lists as supported.
std::vector<xcb_atom_t> Supported(xcb_connection_t* connection, xcb_window_t root) {
    const auto supported =
        Property(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    const auto values = Values(supported.get());
    return {values.begin(), values.end()};
}

// The X11 connection, or none on other platforms (offscreen offers the interface too, without a connection).
xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11)
        return nullptr;
    return x11->connection();
}

// The root window of the screen the window is on.
std::optional<xcb_window_t> Root(xcb_connection_t* connection, xcb_window_t window) {
    const ReplyPointer<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    if (!tree)
        return std::nullopt;
    return tree->root;
}

} // namespace

FrameReport AskFrameExtents(QWindow& window) {
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return {};
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto root = Root(connection, id);
    if (!root)
        return {.Asked = {}, .Reported = false};
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    const std::vector<xcb_atom_t> supported = Supported(connection, *root);
    const auto supports = [&](xcb_atom_t feature) { return std::ranges::count(supported, feature) > 0; };
    FrameReport report{.Asked = {}, .Reported = supports(extents)};
    if (!report.Reported || !supports(request))
        return report;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, *root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    // Qt's own thread takes the events, so the answer is looked for in the property itself.
    const auto deadline = std::chrono::steady_clock::now() + kAnswerWait;
    do {
        const auto reply = Property(connection, id, extents, XCB_ATOM_CARDINAL, 4);
        if (const auto values = Values(reply.get()); values.size() == 4) {
            // Left, right, top, bottom.
            report.Asked = QMargins(static_cast<int>(values[0]), static_cast<int>(values[2]),
                                    static_cast<int>(values[1]), static_cast<int>(values[3]));
            return report;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (std::chrono::steady_clock::now() < deadline);
    return report;
}

std::optional<QRect> AskWorkArea(QWindow& window) {
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return std::nullopt;
    const auto root = Root(connection, static_cast<xcb_window_t>(window.winId()));
    if (!root)
        return std::nullopt;
    const auto current =
        Property(connection, *root, Atom(connection, "_NET_CURRENT_DESKTOP"), XCB_ATOM_CARDINAL, 1);
    const auto currentValues = Values(current.get());
    const std::size_t desktop = currentValues.empty() ? 0 : currentValues[0];
    // Left, top, width, height for each desktop in turn.
    const auto areas = Property(connection, *root, Atom(connection, "_NET_WORKAREA"), XCB_ATOM_CARDINAL,
                                static_cast<std::uint32_t>(4 * (desktop + 1)));
    const auto values = Values(areas.get());
    if (values.size() < 4 * (desktop + 1))
        return std::nullopt;
    const auto area = values.subspan(4 * desktop, 4);
    return QRect(static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]),
                 static_cast<int>(area[3]));
}
