#include "scoreboard_window/big_text.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <cmath>

namespace {

struct Glyph {
    QImage image;  // null for a glyph with no outline, such as the blank
    QPoint offset;  // of the image's top-left from the glyph's origin on the baseline
};

struct GlyphKey {
    QString face;  // family and style
    double pixels;
    quint32 index;
    QRgb colour;
    bool operator==(const GlyphKey&) const = default;
};

size_t qHash(const GlyphKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.face, key.pixels, key.index, key.colour);
}

// Filled glyphs by face, size, glyph and colour. Resizing the window makes new sizes at every
// step, so the cache starts afresh once it holds more than this many bytes.
constexpr qsizetype kCacheBytes = 32 * 1024 * 1024;

const Glyph& glyph(const QRawFont& font, const QString& face, quint32 index, QRgb colour) {
    static QHash<GlyphKey, Glyph> cache;
    static qsizetype cached_bytes = 0;
    const GlyphKey key{face, font.pixelSize(), index, colour};
    if (auto found = cache.constFind(key); found != cache.constEnd()) return *found;

    if (cached_bytes > kCacheBytes) {
        cache.clear();
        cached_bytes = 0;
    }
    Glyph made;
    const QPainterPath outline = font.pathForGlyph(index);
    const QRect bounds = outline.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    if (!outline.isEmpty()) {
        made.image = QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied);
        made.image.fill(Qt::transparent);
        QPainter painter(&made.image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-bounds.topLeft());
        painter.fillPath(outline, QColor::fromRgba(colour));
        made.offset = bounds.topLeft();
        cached_bytes += made.image.sizeInBytes();
    }
    return *cache.insert(key, made);
}

}  // namespace

void BigText::set(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    runs_ = layout.glyphRuns();
    size_ = line.isValid() ? QSizeF(line.naturalTextWidth(), line.height()) : QSizeF();
}

void BigText::draw(QPainter& painter, const QPointF& top_left, const QColor& colour) const {
    for (const QGlyphRun& run : runs_) {
        const QRawFont font = run.rawFont();
        const QString face = font.familyName() + '|' + font.styleName();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            const Glyph& filled = glyph(font, face, indexes[i], colour.rgba());
            if (filled.image.isNull()) continue;
            const QPointF origin = top_left + positions[i];
            painter.drawImage(QPoint(std::lround(origin.x()), std::lround(origin.y())) + filled.offset, filled.image);
        }
    }
}
