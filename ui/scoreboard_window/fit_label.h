#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

#include <vector>

#include "scoreboard_window/big_text.h"

// One line of text whose type is as large as its box allows, up to a height it is given. The
// size is worked out for the wider of its text and a sample text, so that it stays the same
// while the text changes within the sample's width ("7", "57", "501" all fit like "888").
// Its accessible name is its text, unless it is told what it shows (read_as): then that is its
// name, and its text is what a screen reader reads in it.
class FitLabel : public QWidget {
    Q_OBJECT
public:
    FitLabel(const QString& name, Qt::Alignment alignment, QWidget* parent);

    // Places the label and sets the largest type, in pixels, and the sample.
    void fit(const QRect& box, int max_pixels, const QString& sample);
    void show_text(const QString& text);
    // What the label shows, for a screen reader: "Score".
    void read_as(const QString& what);

    const QString& text() const { return text_; }
    // The type the text is drawn in. (It is kept apart from the widget's font, whose every
    // change Qt spreads through the widget tree.)
    const QFont& type() const { return type_; }
    Qt::Alignment alignment() const { return alignment_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Sets the type for the box and the text, and lays the text out in it.
    void refit();
    void lay_out(int pixels);
    // Where the text stands in the label, and where its glyphs fall there.
    QRectF text_place() const;
    std::vector<DrawnGlyph> drawn_glyphs() const;

    QString text_;
    bool read_as_ = false;
    QFont type_;
    Qt::Alignment alignment_;
    int max_pixels_ = 1;
    double sample_width_ = 0;  // at the reference size
    BigText shaped_;  // the text laid out once per change, so a repaint only copies its glyphs
};
