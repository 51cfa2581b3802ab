#include "common/window_fit.h"

#include <QStyle>
#include <QTimer>
#include <QWidget>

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

QMargins frame_margins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                     frame.bottom() - inside.bottom());
    if (margins.isNull()) margins.setTop(window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window));
    return margins;
}

void place_again_once_framed(QWidget& window, const std::function<void()>& place) {
    for (int delay_ms : {0, 250, 1000}) {
        // A timer of the window's own goes with the window; Qt's single-shot helper would be
        // left behind, never freed, by a window closed before it fires.
        auto* timer = new QTimer(&window);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, &window, [&window, place, timer] {
            if (window.frameGeometry() != window.geometry()) place();
            timer->deleteLater();
        });
        timer->start(delay_ms);
    }
}
