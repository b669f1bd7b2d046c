/*
 * Finds the frame that the window manager will put around a window, through the X server's EWMH
 * properties. announcedFrame first reads _NET_FRAME_EXTENTS from the window itself. If the
 * property is not set, it checks the root window's _NET_SUPPORTED list for the request atom, sends
 * that request to the root window, and then polls the property for up to 200 ms. The helpers use a
 * blocking round trip for each query and release each reply through Owned.
 */
#include "runtime/qt/x11_frame.h"

#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace rtqt {

namespace {

// XCB hands back replies allocated with malloc; Owned frees them on every return path, early ones
// included.
template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name) {
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Whether the running window manager says it answers frame-extent requests.
bool managerAnswers(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t request) {
    const xcb_atom_t supported = atomNamed(connection, "_NET_SUPPORTED");
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 1024),
            nullptr),
        &std::free);
    // Format 32 means 32-bit items, while the value length is in bytes, so it is divided by 4 to
    // count atoms.
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == request)
            return true;
    }
    return false;
}

std::optional<QMargins> extentsOf(xcb_connection_t* connection, xcb_window_t window,
                                  xcb_atom_t extents) {
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4),
            nullptr),
        &std::free);
    // Exactly four 32-bit cardinals (16 bytes) make a usable answer; an unset or malformed
    // property gives nothing.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    // Left, right, top, bottom.
    const auto* side = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // QMargins takes left, top, right, bottom, so the second and third values trade places:
    // extents 2, 2, 30, 4 become QMargins(2, 30, 2, 4).
    return QMargins(static_cast<int>(side[0]), static_cast<int>(side[2]), static_cast<int>(side[1]),
                    static_cast<int>(side[3]));
}

}  // namespace

std::optional<QMargins> announcedFrame(QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    const xcb_window_t id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t extents = atomNamed(connection, "_NET_FRAME_EXTENTS");
    // A frame that is already announced is returned at once, with no request sent.
    if (auto known = extentsOf(connection, id, extents))
        return known;
    const xcb_atom_t request = atomNamed(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // A manager that does not list the request would never answer, so asking it would only waste
    // the whole 200 ms.
    if (!managerAnswers(connection, root, request))
        return std::nullopt;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    // Sent to the root window with the substructure masks, because that is where an EWMH window
    // manager listens for client requests.
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    // Flushed so the request is on the wire before the first poll reads the property.
    xcb_flush(connection);
    // The window manager answers within a round trip or two; each look is one.
    // The program's own events wait meanwhile, so no handler runs in between.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 200) {
        if (auto answered = extentsOf(connection, id, extents))
            return answered;
    }
    return std::nullopt;
}

}  // namespace rtqt
