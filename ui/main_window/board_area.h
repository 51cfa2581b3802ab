#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <optional>

#include "dart.h"

// The window's client area: white, with the dart-board picture in the top-left corner, at its
// natural size unless the board is zoomed with the window. The drawn board is a target too: a
// click on it away from the controls lying over it names the dart under the pointer.
class BoardArea : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFlashMs = 500;

    explicit BoardArea(QWidget* parent = nullptr);

    // Lights up where the board shows the dart for a moment, under the controls on the board.
    void flash(const quendel::Dart& dart);
    // The dart lit up now, if any.
    const std::optional<quendel::Dart>& flashing() const { return flashing_; }
    // Draws the board `zoom` times its natural size, and reads clicks on it so.
    void set_zoom(qreal zoom);
    qreal zoom() const { return zoom_; }

signals:
    // A press and a release of the left button on the same segment of the drawn board.
    void dart_clicked(const quendel::Dart& dart);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::optional<quendel::Dart> dart_under(const QMouseEvent* event) const;
    void end_flash();

    QPixmap picture_;  // drawn for the screen's pixel ratio and the zoom, redrawn when either changes
    qreal zoom_ = 1;
    std::optional<quendel::Dart> pressed_;
    std::optional<quendel::Dart> flashing_;
    QTimer flash_timer_;
};
