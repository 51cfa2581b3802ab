#include "main_window/board_area.h"

#include <QHash>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "artwork.h"
#include "main_window/board_darts.h"

namespace {

const QColor kFlashFill(255, 221, 0, 200);
const QColor kFlashEdge(255, 255, 255);

// The lit-up segment as a small picture, drawn once per dart and pixel ratio: a dart then
// costs the board only a copy of it.
struct FlashPicture {
    QPixmap pixmap;
    QRect place;  // in the board's logical pixels
    QRegion area;  // the logical pixels it touches: all that a flash needs painted again
    QPixmap lit_board;  // the board under the place with the flash on it, made at its first paint
};

// The logical pixels under every pixel of the picture that is not wholly transparent, taken in
// bands of rows: a rectangle per run of columns touched anywhere in the band. The ring of a
// miss is then a few dozen rectangles round the board, not the square that holds it, so its
// flash repaints neither the middle of the board nor the targets there; finer bands would cost
// more in working out the region than they save in painting.
QRegion touched_area(const QPixmap& pixmap, const QPoint& origin) {
    constexpr int kBand = 16;  // device rows
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    const qreal ratio = pixmap.devicePixelRatio();
    const auto logical = [ratio](int device, bool up) {
        return static_cast<int>(up ? std::ceil(device / ratio) : std::floor(device / ratio));
    };
    QRegion area;
    std::vector<bool> touched(static_cast<std::size_t>(image.width()));
    for (int top = 0; top < image.height(); top += kBand) {
        const int bottom = std::min(top + kBand, image.height());  // past the band's last row
        std::fill(touched.begin(), touched.end(), false);
        for (int y = top; y < bottom; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(row[x]) != 0) touched[static_cast<std::size_t>(x)] = true;
            }
        }
        for (int x = 0; x < image.width(); ++x) {
            if (!touched[static_cast<std::size_t>(x)]) continue;
            const int start = x;
            while (x < image.width() && touched[static_cast<std::size_t>(x)]) ++x;
            const QRect run(QPoint(logical(start, false), logical(top, false)),
                            QPoint(logical(x, true) - 1, logical(bottom, true) - 1));
            area += run.translated(origin);
        }
    }
    return area;
}

FlashPicture& flash_picture(const quendel::Dart& dart, qreal ratio, qreal zoom) {
    static QHash<int, FlashPicture> known;
    static qreal known_ratio = 0;
    static qreal known_zoom = 1;
    if (ratio != known_ratio || zoom != known_zoom) {
        known.clear();
        known_ratio = ratio;
        known_zoom = zoom;
    }
    const int key = static_cast<int>(dart.segment) * 32 + dart.number;
    auto found = known.find(key);
    if (found != known.end()) return *found;

    const QPainterPath region = QTransform::fromScale(zoom, zoom).map(dart_region(dart));
    const QRect place = region.boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2);
    QPixmap pixmap(place.size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-place.topLeft());
    painter.fillPath(region, kFlashFill);
    painter.strokePath(region, QPen(kFlashEdge, 1.5));
    painter.end();
    return *known.insert(key, {pixmap, place, touched_area(pixmap, place.topLeft()), QPixmap()});
}

// What the board area shows under the flash's place while it is lit, as one opaque picture:
// a repaint within the place then copies it, where it would copy the board and blend the
// flash over it at every dart (the ring of a miss is some 50,000 pixels).
const QPixmap& lit_board(FlashPicture& lit, const QPixmap& board, const QColor& ground) {
    if (lit.lit_board.isNull()) {
        QPixmap made(lit.pixmap.size());
        made.setDevicePixelRatio(lit.pixmap.devicePixelRatio());
        made.fill(ground);
        QPainter painter(&made);
        painter.drawPixmap(-lit.place.topLeft(), board);
        painter.drawPixmap(0, 0, lit.pixmap);
        painter.end();
        lit.lit_board = made;
    }
    return lit.lit_board;
}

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

void BoardArea::set_zoom(qreal zoom) {
    if (zoom == zoom_) return;
    zoom_ = zoom;
    picture_ = QPixmap();
    update();
}

void BoardArea::paintEvent(QPaintEvent* event) {
    const qreal ratio = devicePixelRatioF();
    if (picture_.isNull() || picture_.devicePixelRatio() != ratio) {
        // Drawn for as many device pixels as the zoomed board covers, so it stays sharp.
        picture_ = board_picture(ratio * zoom_);
        picture_.setDevicePixelRatio(ratio);
    }
    FlashPicture* lit = flashing_ ? &flash_picture(*flashing_, ratio, zoom_) : nullptr;
    QPainter painter(this);
    // One rectangle of the region at a time: under a clip of many rectangles Qt draws a picture
    // by its generic path, which hands tall pictures out to a pool of threads and waits for them,
    // and a dart would wait for that thread switch at every repaint of the board.
    for (const QRect& rect : event->region()) {
        painter.setClipRect(rect);
        if (lit && lit->place.contains(rect)) {
            painter.drawPixmap(lit->place.topLeft(), lit_board(*lit, picture_, palette().color(QPalette::Window)));
            continue;
        }
        painter.drawPixmap(0, 0, picture_);
        if (lit) painter.drawPixmap(lit->place.topLeft(), lit->pixmap);
    }
}

void BoardArea::flash(const quendel::Dart& dart) {
    end_flash();
    flashing_ = dart;
    update(flash_picture(dart, devicePixelRatioF(), zoom_).area);
    flash_timer_.start();
}

void BoardArea::end_flash() {
    if (!flashing_) return;
    update(flash_picture(*flashing_, devicePixelRatioF(), zoom_).area);
    flashing_.reset();
}

// Only the board itself: a press that a control on it let through (a label, a status box)
// is not a dart.
std::optional<quendel::Dart> BoardArea::dart_under(const QMouseEvent* event) const {
    const QPointF at = event->position();
    if (childAt(at.toPoint())) return std::nullopt;
    // The pointer names a screen pixel by its top-left corner; the picture is read at its middle.
    const qreal half_pixel = 0.5 / devicePixelRatioF();
    return board_dart_at((at.x() + half_pixel) / zoom_, (at.y() + half_pixel) / zoom_);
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
