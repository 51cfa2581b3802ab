#include "scoreboard_window/mark_symbol.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

#include "common/accessible_pane.h"

namespace {

// Where the symbol stands in its box: a square of most of the shorter side, in the middle.
QRectF symbol_square(QSize size) {
    const QRectF area(QPointF(0, 0), QSizeF(size));
    const double side = std::min(size.width(), size.height()) * 0.78;
    return QRectF(area.center().x() - side / 2 + 0.5, area.center().y() - side / 2 + 0.5, side, side);
}

// The pixels the symbol may cover: its square, and a pixel round it for the antialiased edge.
// The rest of the box is the bar's ground, and neither painting nor copying it changes a pixel.
QRect symbol_bounds(QSize size) {
    return symbol_square(size).toAlignedRect().adjusted(-1, -1, 1, 1) & QRect(QPoint(0, 0), size);
}

}  // namespace

MarkSymbol::MarkSymbol(const QString& name, const QString& target, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    accessible_pane::make_reading(this, target);
    accessible_pane::set_reading(this, tr("no marks"));
}

void MarkSymbol::show_marks(int marks) {
    marks = std::clamp(marks, 0, 3);
    if (marks == marks_) return;
    marks_ = marks;
    accessible_pane::set_reading(this, marks_ == 0   ? tr("no marks")
                                       : marks_ == 1 ? tr("1 mark")
                                       : marks_ == 2 ? tr("2 marks")
                                                    : tr("closed"));
    update(symbol_bounds(size()));
}

// The symbol is drawn once for each size, count and colour, and then only copied: a mark is
// repainted whenever the bar it stands in changes colour at a change of turn.
void MarkSymbol::paintEvent(QPaintEvent*) {
    if (marks_ == 0) return;
    static QHash<QString, QPixmap> drawn;
    const QColor ink = palette().color(QPalette::WindowText);
    const qreal ratio = devicePixelRatioF();
    const QString key = QString("%1x%2 %3 %4 %5").arg(width()).arg(height()).arg(ratio).arg(marks_).arg(ink.rgba());
    auto symbol = drawn.constFind(key);
    if (symbol == drawn.constEnd()) {
        if (drawn.size() > 256) drawn.clear();  // the window was resized many times
        symbol = drawn.insert(key, draw_symbol(size(), ratio, marks_, ink));
    }
    QPainter(this).drawPixmap(symbol_bounds(size()).topLeft(), *symbol);
}

QPixmap MarkSymbol::draw_symbol(QSize size, qreal ratio, int marks, const QColor& ink) {
    const QRect bounds = symbol_bounds(size);
    QPixmap pixmap(bounds.size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    const QRectF square = symbol_square(size);
    const double side = square.width();
    const double stroke = std::max(2.0, side * 0.11);
    // The strokes stay inside the circle of a closed target.
    const QRectF cross = square.adjusted(side * 0.2, side * 0.2, -side * 0.2, -side * 0.2);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-bounds.topLeft());
    painter.setPen(QPen(ink, stroke, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(cross.bottomLeft(), cross.topRight());
    if (marks >= 2) painter.drawLine(cross.topLeft(), cross.bottomRight());
    if (marks >= 3) painter.drawEllipse(square.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2));
    return pixmap;
}
