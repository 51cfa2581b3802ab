#include "main_window/board_zoom.h"

#include <QEvent>
#include <QLayout>
#include <QSet>

#include <algorithm>
#include <cmath>

#include "main_window/board_area.h"
#include "main_window/print_box.h"

namespace {

QFont scaled_font(QFont font, qreal factor) {
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * factor);
    } else {
        font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * factor)));
    }
    return font;
}

int scaled_edge(int edge, qreal factor) { return static_cast<int>(std::lround(edge * factor)); }

}  // namespace

BoardZoom::BoardZoom(BoardArea* board, QSize natural) : QObject(board), board_(board), natural_(natural) {
    board_->installEventFilter(this);
}

// In hundredths, rounded down: the board never reaches past the room, and a window a pixel off
// its size, as window managers leave it, zooms as much as the round size.
qreal BoardZoom::factor_for(QSize room, QSize natural) {
    const qreal across = static_cast<qreal>(room.width()) / natural.width();
    const qreal down = static_cast<qreal>(room.height()) / natural.height();
    return std::max<qreal>(1, std::floor(std::min(across, down) * 100 + 1e-9) / 100);
}

QRect BoardZoom::scaled(const QRect& natural, qreal factor) {
    const int left = scaled_edge(natural.left(), factor);
    const int top = scaled_edge(natural.top(), factor);
    const int right = scaled_edge(natural.left() + natural.width(), factor);
    const int bottom = scaled_edge(natural.top() + natural.height(), factor);
    return QRect(left, top, right - left, bottom - top);
}

void BoardZoom::set_on(bool on) {
    on_ = on;
    apply();
}

bool BoardZoom::eventFilter(QObject* watched, QEvent* event) {
    if (watched == board_ && event->type() == QEvent::Resize && on_) apply();
    return false;
}

// Taken before a control's first zoom: it stands then as it was made (a control made later is
// made at its natural place, and taken at the next zoom).
void BoardZoom::note_naturals() {
    if (naturals_.empty()) natural_board_font_ = board_->font();
    std::erase_if(naturals_, [](const Natural& natural) { return natural.widget.isNull(); });
    QSet<const QWidget*> known;
    for (const Natural& natural : naturals_) known.insert(natural.widget.data());
    for (QWidget* widget : board_->findChildren<QWidget*>()) {
        if (widget->isWindow() || known.contains(widget)) continue;
        Natural natural{widget, std::nullopt, std::nullopt};
        const QWidget* container = widget->parentWidget();
        if (!container || !container->layout()) natural.place = widget->geometry();
        // A box of print magnifies its print itself (see PrintBox::set_zoom).
        if (widget->testAttribute(Qt::WA_SetFont) && !qobject_cast<PrintBox*>(widget)) natural.font = widget->font();
        naturals_.push_back(natural);
    }
}

void BoardZoom::apply() {
    const qreal factor = on_ ? factor_for(board_->size(), natural_) : 1;
    if (factor == factor_) return;
    note_naturals();
    factor_ = factor;
    board_->setFont(scaled_font(natural_board_font_, factor));
    board_->set_zoom(factor);
    for (const Natural& natural : naturals_) {
        if (natural.font) natural.widget->setFont(scaled_font(*natural.font, factor));
        if (natural.place) natural.widget->setGeometry(scaled(*natural.place, factor));
        if (auto* box = qobject_cast<PrintBox*>(natural.widget.data())) box->set_zoom(factor);
    }
    emit zoomed(factor);
}
