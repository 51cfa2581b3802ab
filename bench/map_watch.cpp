/*
 * Connects to an X display and asks the root window for substructure notifications, so that each
 * window made, resized or mapped as a child of the root arrives here as an event. wait_for_map
 * reads those events and keeps each window's latest width until a window at least min_width wide
 * is mapped, then reports the time on the caller's timer. clear drops events already queued, so a
 * wait sees only what comes after it. A failed connection leaves connection_ null, which
 * connected() reports.
 */
#include "map_watch.h"

#include <QElapsedTimer>

#include <poll.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <map>

MapWatch::MapWatch(const QString& display) {
    connection_ = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    // xcb_connect returns a connection object even when it fails, and that object must still be
    // disconnected; null then marks that there is no watch.
    if (xcb_connection_has_error(connection_)) {
        xcb_disconnect(connection_);
        connection_ = nullptr;
        return;
    }
    // Windows made and mapped as children of the root: without a window manager, every top-level.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root, XCB_CW_EVENT_MASK, &mask);
    // The flush sends the event mask to the server now, before any program is launched, so none of
    // its windows are missed.
    xcb_flush(connection_);
}

MapWatch::~MapWatch() {
    if (connection_) xcb_disconnect(connection_);
}

void MapWatch::clear() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) std::free(event);
}

std::optional<qint64> MapWatch::wait_for_map(const QElapsedTimer& since, int min_width, int timeout_ms) {
    // A window that is mapped with no create or configure event seen gets 0 from operator[], so it
    // counts as too narrow.
    std::map<xcb_window_t, int> widths;  // as each window was made
    pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
    while (since.elapsed() < timeout_ms) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            // The top bit of response_type marks events sent by SendEvent; masking it treats them
            // like server events.
            const int type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* made = reinterpret_cast<xcb_create_notify_event_t*>(event);
                widths[made->window] = made->width;
            } else if (type == XCB_CONFIGURE_NOTIFY) {
                const auto* moved = reinterpret_cast<xcb_configure_notify_event_t*>(event);
                widths[moved->window] = moved->width;
            } else if (type == XCB_MAP_NOTIFY) {
                const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
                // With min_width 400, a 1-pixel helper window that is mapped is passed over, and a
                // 1024-wide main window ends the wait.
                if (widths[mapped->window] >= min_width) {
                    std::free(event);
                    return since.nsecsElapsed();
                }
            }
            std::free(event);
        }
        // A 1 ms poll waits for the socket without spinning, so the timeout is checked at least
        // once a millisecond.
        poll(&fd, 1, 1);
    }
    // The timeout is measured on the same `since` timer, so time spent before the call counts
    // against it.
    return std::nullopt;
}
