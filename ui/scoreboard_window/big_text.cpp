#include "scoreboard_window/big_text.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <cmath>

namespace {

struct GlyphKey {
    QString face;  // family and style
    double pixels;
    quint32 index;
    QRgb colour;  // none for the glyph's box alone
    QRgb ground = 0;  // the opaque ground it is filled on; none: on a transparent box
    bool operator==(const GlyphKey&) const = default;
};

size_t qHash(const GlyphKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.face, key.pixels, key.index, key.colour, key.ground);
}

QString face_of(const QRawFont& font) { return font.familyName() + '|' + font.styleName(); }

// The pixels a glyph's image covers, from its origin on the baseline: its outline's bounds and
// a pixel round them for the antialiased edge. Null for a glyph with no outline, such as the blank.
QRect glyph_box(const QRawFont& font, const QString& face, quint32 index) {
    static QHash<GlyphKey, QRect> boxes;
    const GlyphKey key{face, font.pixelSize(), index, 0};
    if (auto found = boxes.constFind(key); found != boxes.constEnd()) return *found;
    if (boxes.size() > 65536) boxes.clear();  // the window was resized many times
    const QPainterPath outline = font.pathForGlyph(index);
    const QRect box = outline.isEmpty() ? QRect() : outline.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    return *boxes.insert(key, box);
}

// Filled glyphs by face, size, glyph and colour. Resizing the window makes new sizes at every
// step, so the cache starts afresh once it holds more than this many bytes.
constexpr qsizetype kCacheBytes = 32 * 1024 * 1024;

// The glyph filled in the colour, as large as its box: on a transparent box, or with an opaque
// ground on the box filled with it, which a paint then copies without blending.
const QImage& glyph_image(const QRawFont& font, const QString& face, quint32 index, const QRect& box, QRgb colour,
                          QRgb ground = 0) {
    static QHash<GlyphKey, QImage> cache;
    static qsizetype cached_bytes = 0;
    const GlyphKey key{face, font.pixelSize(), index, colour, ground};
    if (auto found = cache.constFind(key); found != cache.constEnd()) return *found;

    if (cached_bytes > kCacheBytes) {
        cache.clear();
        cached_bytes = 0;
    }
    QImage image(box.size(), ground ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(ground ? QColor::fromRgb(ground) : QColor(Qt::transparent));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-box.topLeft());
    painter.fillPath(font.pathForGlyph(index), QColor::fromRgba(colour));
    painter.end();
    cached_bytes += image.sizeInBytes();
    return *cache.insert(key, image);
}

}  // namespace

void BigText::set(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    size_ = line.isValid() ? QSizeF(line.naturalTextWidth(), line.height()) : QSizeF();
    glyphs_.clear();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QString face = face_of(raw);
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            const QRect box = glyph_box(raw, face, indexes[i]);
            if (!box.isNull()) glyphs_.push_back({raw, face, indexes[i], positions[i], box});
        }
    }
}

QRect BigText::pixels_of(const PlacedGlyph& placed, const QPointF& top_left) {
    // A glyph's image is copied whole, at its origin rounded to the pixel.
    const QPointF origin = top_left + placed.position;
    return placed.box.translated(std::lround(origin.x()), std::lround(origin.y()));
}

std::vector<DrawnGlyph> BigText::drawn_glyphs(const QPointF& top_left) const {
    std::vector<DrawnGlyph> drawn;
    drawn.reserve(glyphs_.size());
    for (const PlacedGlyph& placed : glyphs_) {
        drawn.push_back({placed.face, placed.font.pixelSize(), placed.index, pixels_of(placed, top_left)});
    }
    return drawn;
}

void BigText::draw(QPainter& painter, const QPointF& top_left, const QColor& colour) const {
    for (const PlacedGlyph& placed : glyphs_) {
        const QImage& image = glyph_image(placed.font, placed.face, placed.index, placed.box, colour.rgba());
        painter.drawImage(pixels_of(placed, top_left).topLeft(), image);
    }
}

QRegion BigText::covered(const QPointF& top_left) const {
    QRegion boxes;
    for (const PlacedGlyph& placed : glyphs_) boxes += pixels_of(placed, top_left);
    return boxes;
}

// Each glyph's box is copied whole, ground and all. Where boxes overlap (kerned pairs, the
// antialiased edge) the box copied last covers the glyphs copied before it, so those are blended
// again over it there: the same glyphs blended in any order make the same pixels.
void BigText::draw_on_ground(QPainter& painter, const QPointF& top_left, const QColor& colour,
                             const QColor& ground) const {
    const QRgb ground_rgb = ground.rgb();
    std::vector<QRect> boxes;
    boxes.reserve(glyphs_.size());
    for (const PlacedGlyph& placed : glyphs_) {
        boxes.push_back(pixels_of(placed, top_left));
        painter.drawImage(boxes.back().topLeft(),
                          glyph_image(placed.font, placed.face, placed.index, placed.box, colour.rgba(), ground_rgb));
    }
    for (qsizetype i = 0; i < glyphs_.size(); ++i) {
        // Mostly one neighbour's box; where more than one cover a pixel it is blended once.
        QRegion covered_later;
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            if (boxes[i].intersects(boxes[j])) covered_later += boxes[i] & boxes[j];
        }
        if (covered_later.isEmpty()) continue;
        const PlacedGlyph& placed = glyphs_[i];
        const QImage& image = glyph_image(placed.font, placed.face, placed.index, placed.box, colour.rgba());
        for (const QRect& overlap : covered_later) {
            painter.drawImage(overlap, image, overlap.translated(-boxes[i].topLeft()));
        }
    }
}
