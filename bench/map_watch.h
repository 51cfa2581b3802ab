#pragma once

#include <QString>

#include <optional>

struct xcb_connection_t;

// Watches an X display from outside the programs on it, for the start-up benchmark: the time at
// which a program's first large top-level window is mapped (on the screen), as a user sees it.
class MapWatch {
public:
    // display: ":99"; no watch when the display cannot be opened.
    explicit MapWatch(const QString& display);
    ~MapWatch();
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    bool connected() const { return connection_ != nullptr; }
    // Forgets what was seen so far, before a launch.
    void clear();
    // Waits up to timeout_ms for a window at least min_width wide to be mapped; returns the
    // nanoseconds of QElapsedTimer::nsecsElapsed of `since` when it was.
    std::optional<qint64> wait_for_map(const class QElapsedTimer& since, int min_width, int timeout_ms);

private:
    xcb_connection_t* connection_ = nullptr;
};
