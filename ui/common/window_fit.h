#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

// Where a window stands on a screen: its client area placed where it is wanted, moved and shrunk
// only as far as needed to keep the whole window, title bar included, inside the screen's
// available area.
struct WindowFit {
    QRect geometry;     // the window without its frame, in screen coordinates
    QSize minimum;      // what it may be shrunk to: all it needs, or the room there is
};

// wanted: the window without frame where the layout puts it; frame: the window manager's
// frame around it (none before the window is first shown); room: the screen's available area.
WindowFit fit_window(const QRect& wanted, const QMargins& frame, const QRect& room);

// The window manager's frame around the window: the real one once the window is framed, a title
// bar of the style's height until then.
QMargins frame_margins(const QWidget& window);

// The window manager frames a window some time after it is first on view: `place` runs again
// then (looked at a few times over the first second) to fit the window with its real frame.
void place_again_once_framed(QWidget& window, const std::function<void()>& place);
