#include "main_window/hit_targets.h"

#include <QMouseEvent>
#include <QHash>
#include <QPainter>

#include <type_traits>

#include "main_window/layout.h"
#include "common/units.h"

namespace {

QPushButton* make_target(QWidget* client, const QString& name, const QString& caption, const QString& spoken,
                         const QRect& place) {
    auto* target = new TargetButton(caption, client);
    target->setObjectName(name);
    target->setAccessibleName(spoken);
    target->setGeometry(place);
    // A focused target would take the space bar as one more dart.
    target->setFocusPolicy(Qt::NoFocus);
    target->hide();
    return target;
}

}  // namespace

// A target is repainted whenever the board under it is, as when a dart flashes there: its
// face is drawn once for each size, caption and state, and then only copied.
void TargetButton::paintEvent(QPaintEvent*) {
    static QHash<QString, QPixmap> faces;
    const bool down = isDown();
    const qreal ratio = devicePixelRatioF();
    if (size() != keyed_size_ || ratio != keyed_ratio_ || text() != keyed_text_) {
        keyed_size_ = size();
        keyed_ratio_ = ratio;
        keyed_text_ = text();
        for (int state : {0, 1}) {
            face_keys_[state] =
                QString("%1x%2 %3 %4 %5").arg(width()).arg(height()).arg(ratio).arg(state == 1).arg(text());
        }
    }
    const QString& key = face_keys_[down ? 1 : 0];
    auto face = faces.constFind(key);
    if (face == faces.constEnd()) {
        // A board has about a hundred faces at one size; zoomed through many sizes, start afresh.
        constexpr qsizetype kMostKept = 1024;
        if (faces.size() >= kMostKept) faces.clear();
        QPixmap pixmap(size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QColor(0x40, 0x40, 0x40));
        painter.setBrush(down ? QColor(0xb0, 0xb0, 0xb0) : QColor(0xe8, 0xe8, 0xe8));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        painter.setPen(Qt::black);
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, text());
        painter.end();
        face = faces.insert(key, pixmap);
    }
    QPainter(this).drawPixmap(0, 0, *face);
}

DoubleBullSpot::DoubleBullSpot(QWidget* parent) : QWidget(parent) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);
}

void DoubleBullSpot::mousePressEvent(QMouseEvent* event) { event->accept(); }

void DoubleBullSpot::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a press and a release on the spot, as with a button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

BoardTargets create_hit_targets(QWidget* client, const std::function<void(const quendel::Dart&)>& enter) {
    // Each target enters its own dart, and only while it is on view.
    const auto route = [&enter](auto* target, const quendel::Dart& dart) {
        QObject::connect(target, &std::remove_pointer_t<decltype(target)>::clicked, target, [target, dart, enter] {
            if (target->isVisible()) enter(dart);
        });
    };

    BoardTargets targets;
    for (const NumberTargets& array : kNumberTargets) {
        for (int index = 0; index < 3; ++index) {
            const TwipsPoint at = array.places[index];
            const TwipsSize size = kTargetSizes[index];
            const QString caption = index == 0 ? QString::number(array.number) : QString();
            const quendel::Dart dart = quendel::Dart::ring(array.number, index + 1);
            QPushButton* target = make_target(client, QString::fromStdString(target_object_name(array.number, index)),
                                              caption, QString::fromStdString(dart.name()),
                                              twips_rect(at.left, at.top, size.width, size.height));
            route(target, dart);
            targets.numbers[array.number - 1][index] = target;
        }
    }

    targets.bull = make_target(client, "bull", "Bull", "Bull", twips_rect(layout::kBull));
    route(targets.bull, quendel::Dart::bull());

    targets.dbl_bull = new DoubleBullSpot(client);
    targets.dbl_bull->setObjectName("dbl_bull");
    targets.dbl_bull->setAccessibleName("Double Bull");
    targets.dbl_bull->setGeometry(twips_rect(layout::kDblBull));
    targets.dbl_bull->hide();
    route(targets.dbl_bull, quendel::Dart::double_bull());
    return targets;
}
