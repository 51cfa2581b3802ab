#include "main_window/board_area.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

#include "artwork.h"
#include "main_window/board_darts.h"

namespace {

const QColor kFlashFill(255, 221, 0, 200);
const QColor kFlashEdge(255, 255, 255);

}  // namespace

BoardArea::BoardArea(QWidget* parent) : QWidget(parent) {
    setObjectName("client_area");
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);

    flash_timer_.setSingleShot(true);
    flash_timer_.setInterval(kFlashMs);
    connect(&flash_timer_, &QTimer::timeout, this, &BoardArea::end_flash);
}

void BoardArea::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    if (picture_.isNull() || picture_.devicePixelRatio() != ratio) picture_ = board_picture(ratio);
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
    if (flashing_) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(flash_region_, kFlashFill);
        painter.strokePath(flash_region_, QPen(kFlashEdge, 1.5));
    }
}

void BoardArea::flash(const quendel::Dart& dart) {
    if (flashing_) update(flash_region_.boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2));
    flashing_ = dart;
    flash_region_ = dart_region(dart);
    update(flash_region_.boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2));
    flash_timer_.start();
}

void BoardArea::end_flash() {
    if (!flashing_) return;
    flashing_.reset();
    update(flash_region_.boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2));
}

// Only the board itself: a press that a control on it let through (a label, a status box)
// is not a dart.
std::optional<quendel::Dart> BoardArea::dart_under(const QMouseEvent* event) const {
    const QPointF at = event->position();
    if (childAt(at.toPoint())) return std::nullopt;
    // The pointer names a screen pixel by its top-left corner; the picture is read at its middle.
    const qreal half_pixel = 0.5 / devicePixelRatioF();
    return board_dart_at(at.x() + half_pixel, at.y() + half_pixel);
}

void BoardArea::mousePressEvent(QMouseEvent* event) {
    pressed_.reset();
    if (event->button() == Qt::LeftButton) pressed_ = dart_under(event);
    if (pressed_) {
        event->accept();
    } else {
        QWidget::mousePressEvent(event);
    }
}

void BoardArea::mouseReleaseEvent(QMouseEvent* event) {
    // As with a button: the press and the release on the same spot make the click.
    const std::optional<quendel::Dart> pressed = std::exchange(pressed_, std::nullopt);
    if (event->button() != Qt::LeftButton || !pressed) return QWidget::mouseReleaseEvent(event);
    if (dart_under(event) == pressed) emit dart_clicked(*pressed);
}
