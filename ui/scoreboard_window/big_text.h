#pragma once

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>

class QPainter;

// One line of text in type of any size, cheap to paint again and again. Qt fills the outline
// of every glyph over 64 pixels at every paint (its glyph cache does not take glyphs that
// large), which costs milliseconds at the sizes of the scoreboard window; here each glyph is
// filled once per face, size and colour into an image that later paints only copy.
class BigText {
public:
    // Lays the text out in the font: its glyphs and their places, kerning included.
    void set(const QString& text, const QFont& font);
    // The advance of the whole line by the font's line height.
    QSizeF size() const { return size_; }
    void draw(QPainter& painter, const QPointF& top_left, const QColor& colour) const;

private:
    QList<QGlyphRun> runs_;
    QSizeF size_;
};
