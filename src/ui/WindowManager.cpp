#include "ui/WindowManager.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Longer than any window manager takes to answer, short enough that none answering delays the start unseen.
constexpr auto kAnswerWait = std::chrono::milliseconds(250);
constexpr auto kFirstPause = std::chrono::microseconds(100);
constexpr auto kLongestPause = std::chrono::microseconds(2000);

template <class Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// The atoms of the names and the root window of the screen the window is on, asked in one round trip. None
// where the window is gone.
struct AtomsAndRoot {
    std::vector<xcb_atom_t> Atoms;
    xcb_window_t Root = XCB_WINDOW_NONE;
};

std::optional<AtomsAndRoot> AskAtomsAndRoot(xcb_connection_t* connection, xcb_window_t window,
                                            std::initializer_list<std::string_view> names) {
    std::vector<xcb_intern_atom_cookie_t> atomCookies;
    atomCookies.reserve(names.size());
    for (const std::string_view name : names)
        atomCookies.push_back(
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()));
    const xcb_query_tree_cookie_t treeCookie = xcb_query_tree(connection, window);
    AtomsAndRoot answer;
    for (const xcb_intern_atom_cookie_t cookie : atomCookies) {
        const ReplyPointer<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(connection, cookie, nullptr),
                                                         &std::free);
        answer.Atoms.push_back(atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE});
    }
    const ReplyPointer<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection, treeCookie, nullptr),
                                                    &std::free);
    if (!tree)
        return std::nullopt;
    answer.Root = tree->root;
    return answer;
}

// A property asked for up to `length` 32-bit values; the reply is waited for when it is taken.
xcb_get_property_cookie_t AskProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                                      xcb_atom_t type, std::uint32_t length) {
    return xcb_get_property(connection, 0, window, name, type, 0, length);
}

ReplyPointer<xcb_get_property_reply_t> PropertyReply(xcb_connection_t* connection,
                                                     xcb_get_property_cookie_t cookie) {
    return {xcb_get_property_reply(connection, cookie, nullptr), &std::free};
}

// The 32-bit values of a property, or none.
std::span<const std::uint32_t> Values(const xcb_get_property_reply_t* reply) {
    if (!reply || reply->format != 32)
        return {};
    return {static_cast<const std::uint32_t*>(xcb_get_property_value(reply)), reply->value_len};
}

// The X11 connection, or none on other platforms (offscreen offers the interface too, without a connection).
xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11)
        return nullptr;
    return x11->connection();
}

// Qt's event filters see every X11 event before Qt handles it; this one looks for the frame's property.
class FrameExtentsWatch : public QObject, public QAbstractNativeEventFilter {
public:
    FrameExtentsWatch(const FrameQuestion& question, QObject& owner, std::function<void()> told)
        : QObject(&owner), window_(question.Window), extents_(question.Extents), told_(std::move(told)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~FrameExtentsWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        if (change->window == window_ && change->atom == extents_ && change->state == XCB_PROPERTY_NEW_VALUE)
            // Qt takes note of the new frame once this filter has let the event through.
            QMetaObject::invokeMethod(this, told_, Qt::QueuedConnection);
        return false;
    }

private:
    xcb_window_t window_;
    xcb_atom_t extents_;
    std::function<void()> told_;
};

} // namespace

FrameQuestion AskFrameExtents(QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return {};
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto names = AskAtomsAndRoot(
        connection, id, {"_NET_SUPPORTED", "_NET_FRAME_EXTENTS", "_NET_REQUEST_FRAME_EXTENTS"});
    if (!names)
        return {.Report = {.Asked = {}, .Reported = false}};
    const xcb_atom_t extents = names->Atoms[1];
    const xcb_atom_t request = names->Atoms[2];
    // The features the window manager lists as supported.
    const auto supported =
        PropertyReply(connection, AskProperty(connection, names->Root, names->Atoms[0], XCB_ATOM_ATOM, 4096));
    const auto features = Values(supported.get());
    const auto supports = [&](xcb_atom_t feature) { return std::ranges::count(features, feature) > 0; };
    // With no window manager, or one that never tells its frame, the frame counts as none for good.
    if (!supports(extents))
        return {.Report = {.Asked = {}, .Reported = false}};
    FrameQuestion question{.Report = {.Asked = {}, .Reported = true, .Known = false},
                           .Window = id,
                           .Extents = extents,
                           .Sent = supports(request)};
    if (!question.Sent)
        return question;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, names->Root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    return question;
}

FrameReport FrameAnswer(const FrameQuestion& question) {
    xcb_connection_t* connection = X11Connection();
    if (!connection || !question.Sent)
        return question.Report;
    // Qt's own thread takes the events, so the answer is looked for in the property itself: soon, since a
    // window manager answers within a few milliseconds, then less and less often.
    FrameReport report = question.Report;
    const auto deadline = std::chrono::steady_clock::now() + kAnswerWait;
    auto pause = kFirstPause;
    do {
        const auto reply = PropertyReply(
            connection, AskProperty(connection, question.Window, question.Extents, XCB_ATOM_CARDINAL, 4));
        if (const auto values = Values(reply.get()); values.size() == 4) {
            // Left, right, top, bottom.
            report.Asked = QMargins(static_cast<int>(values[0]), static_cast<int>(values[2]),
                                    static_cast<int>(values[1]), static_cast<int>(values[3]));
            report.Known = true;
            return report;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, kLongestPause);
    } while (std::chrono::steady_clock::now() < deadline);
    return report;
}

void WatchFrameExtents(const FrameQuestion& question, QObject& owner, std::function<void()> told) {
    if (X11Connection() && question.Window != XCB_WINDOW_NONE)
        new FrameExtentsWatch(question, owner, std::move(told));
}

std::optional<QRect> AskWorkArea(QWindow& window) {
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return std::nullopt;
    const auto names = AskAtomsAndRoot(connection, static_cast<xcb_window_t>(window.winId()),
                                       {"_NET_CURRENT_DESKTOP", "_NET_WORKAREA"});
    if (!names)
        return std::nullopt;
    // Both at once: the work areas of all desktops come, whichever is the current one.
    const auto currentCookie = AskProperty(connection, names->Root, names->Atoms[0], XCB_ATOM_CARDINAL, 1);
    const auto areasCookie = AskProperty(connection, names->Root, names->Atoms[1], XCB_ATOM_CARDINAL, 4096);
    const auto current = PropertyReply(connection, currentCookie);
    const auto areas = PropertyReply(connection, areasCookie);
    const auto currentValues = Values(current.get());
    const std::size_t desktop = currentValues.empty() ? 0 : currentValues[0];
    // Left, top, width, height for each desktop in turn.
    const auto values = Values(areas.get());
    if (values.size() < 4 * (desktop + 1))
        return std::nullopt;
    const auto area = values.subspan(4 * desktop, 4);
    return QRect(static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]),
                 static_cast<int>(area[3]));
}
