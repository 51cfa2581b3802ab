#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <optional>
#include <vector>

class BoardArea;

// Grows the board with the window (View > "Scale Board With Window"): while it is on, the
// picture, every control on it and their type are drawn as many times their natural size as the
// client area has room for, the same in both directions so that nothing changes its proportions,
// and never smaller than natural. Off, everything stands at its natural place and size.
class BoardZoom : public QObject {
    Q_OBJECT
public:
    // natural: the client area the layout is made for.
    BoardZoom(BoardArea* board, QSize natural);

    void set_on(bool on);
    bool on() const { return on_; }
    qreal factor() const { return factor_; }

    // The zoom the client area's size gives: its room over the natural size, at least 1, in
    // hundredths.
    static qreal factor_for(QSize room, QSize natural);
    // A rectangle at `factor` times its natural place and size: its edges scaled each, so that
    // rectangles apart at their natural size stay apart.
    static QRect scaled(const QRect& natural, qreal factor);

signals:
    // After the controls have been placed at a new zoom: texts fitted to their room fit again.
    void zoomed(qreal factor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What a control was before any zoom: its place (none where a layout places it) and its own
    // type (none where it takes its container's).
    struct Natural {
        QPointer<QWidget> widget;
        std::optional<QRect> place;
        std::optional<QFont> font;
    };

    void apply();
    void note_naturals();

    BoardArea* board_;
    QSize natural_;
    bool on_ = false;
    qreal factor_ = 1;
    QFont natural_board_font_;
    std::vector<Natural> naturals_;
};
