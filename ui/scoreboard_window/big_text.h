#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QRect>
#include <QRegion>
#include <QSizeF>
#include <QString>

#include <vector>

class QPainter;

// One glyph as a paint puts it on the device: which glyph of which type, and the pixels its
// image covers.
struct DrawnGlyph {
    QString face;  // family and style
    double pixels;
    quint32 index;
    QRect box;
    bool operator==(const DrawnGlyph&) const = default;
};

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
    // The same on a ground of one colour, which the glyphs' boxes are filled with: copied, not
    // blended, a glyph costs a third as much to paint. Paints the boxes whole (see covered).
    void draw_on_ground(QPainter& painter, const QPointF& top_left, const QColor& colour, const QColor& ground) const;
    // The pixels the glyphs' boxes cover in a draw at top_left.
    QRegion covered(const QPointF& top_left) const;
    // The glyphs a draw at top_left puts on the device, and where.
    std::vector<DrawnGlyph> drawn_glyphs(const QPointF& top_left) const;

private:
    struct PlacedGlyph {
        QRawFont font;
        QString face;  // family and style
        quint32 index;
        QPointF position;  // of its origin on the baseline, from the text's top-left
        QRect box;  // the pixels its image covers, from its origin
    };
    static QRect pixels_of(const PlacedGlyph& placed, const QPointF& top_left);

    // Those with an outline. Shared, not copied, when a label takes a laid-out text from the cache.
    QList<PlacedGlyph> glyphs_;
    QSizeF size_;
};
