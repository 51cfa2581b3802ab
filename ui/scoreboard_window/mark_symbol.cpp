#include "scoreboard_window/mark_symbol.h"

#include <QPainter>

#include <algorithm>

MarkSymbol::MarkSymbol(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setAccessibleName("");
}

void MarkSymbol::show_marks(int marks) {
    marks = std::clamp(marks, 0, 3);
    if (marks == marks_) return;
    marks_ = marks;
    static const char* const kSymbols[] = {"", "/", "X", "O"};
    setAccessibleName(kSymbols[marks_]);
    update();
}

void MarkSymbol::paintEvent(QPaintEvent*) {
    if (marks_ == 0) return;
    const double side = std::min(width(), height()) * 0.78;
    const double stroke = std::max(2.0, side * 0.11);
    const QRectF square(rect().center().x() - side / 2 + 0.5, rect().center().y() - side / 2 + 0.5, side, side);
    // The strokes stay inside the circle of a closed target.
    const QRectF cross = square.adjusted(side * 0.2, side * 0.2, -side * 0.2, -side * 0.2);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::WindowText), stroke, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(cross.bottomLeft(), cross.topRight());
    if (marks_ >= 2) painter.drawLine(cross.topLeft(), cross.bottomRight());
    if (marks_ >= 3) painter.drawEllipse(square.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2));
}
