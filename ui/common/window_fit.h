#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// Where the main window stands on a screen: its client area (with the menu bar) placed as the
// layout wants it, moved and shrunk only as far as needed to keep the whole window, title bar
// included, inside the screen's available area.
struct WindowFit {
    QRect geometry;     // the window without its frame, in screen coordinates
    QSize minimum;      // what it may be shrunk to: all it needs, or the room there is
};

// wanted: the window without frame where the layout puts it; frame: the window manager's
// frame around it (none before the window is first shown); room: the screen's available area.
WindowFit fit_window(const QRect& wanted, const QMargins& frame, const QRect& room);
