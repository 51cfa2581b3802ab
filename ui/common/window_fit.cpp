#include "main_window/window_fit.h"

#include <algorithm>

WindowFit fit_window(const QRect& wanted, const QMargins& frame, const QRect& room) {
    const QSize room_inside(std::max(room.width() - frame.left() - frame.right(), 1),
                            std::max(room.height() - frame.top() - frame.bottom(), 1));
    const QSize size = wanted.size().boundedTo(room_inside);
    // The frame's top-left corner, kept inside the room; the title bar is part of the frame.
    const int frame_width = size.width() + frame.left() + frame.right();
    const int frame_height = size.height() + frame.top() + frame.bottom();
    const int left = std::clamp(wanted.left() - frame.left(), room.left(), room.right() + 1 - frame_width);
    const int top = std::clamp(wanted.top() - frame.top(), room.top(), room.bottom() + 1 - frame_height);
    return {QRect(QPoint(left + frame.left(), top + frame.top()), size), size};
}
