#include "scoreboard_window/fit_label.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/accessible_pane.h"
#include "scoreboard_window/scoreboard_style.h"

namespace {

constexpr int kReferencePixels = 100;
// Advances do not grow quite in proportion with the size; a little room keeps the text whole.
constexpr double kWidthUsed = 0.92;

const QFontMetricsF& reference_metrics() {
    static const QFontMetricsF metrics(scoreboard_style::font(kReferencePixels));
    return metrics;
}

// Texts laid out before, by type size, for all the labels (they set one face): a score, a count
// or a dart comes back again and again in a match, in one row and the next, and laying a text
// out costs more than all the rest of a change. Past this many it starts afresh (a window
// resized step by step makes new sizes at every step).
const BigText& laid_out(int pixels, const QString& text, const QFont& type) {
    constexpr qsizetype kKept = 8192;
    static QHash<std::pair<int, QString>, BigText> known;
    const std::pair<int, QString> key(pixels, text);
    auto found = known.constFind(key);
    if (found != known.constEnd()) return *found;
    if (known.size() >= kKept) known.clear();
    BigText shaped;
    shaped.set(text, type);
    return *known.insert(key, shaped);
}

}  // namespace

FitLabel::FitLabel(const QString& name, Qt::Alignment alignment, QWidget* parent)
    : QWidget(parent), alignment_(alignment) {
    setObjectName(name);
}

void FitLabel::fit(const QRect& box, int max_pixels, const QString& sample) {
    max_pixels_ = std::max(1, max_pixels);
    sample_width_ = reference_metrics().horizontalAdvance(sample);
    setGeometry(box);
    refit();
}

void FitLabel::read_as(const QString& what) {
    read_as_ = true;
    accessible_pane::make_reading(this, what);
    accessible_pane::set_reading(this, text_);
}

void FitLabel::show_text(const QString& text) {
    if (text == text_) return;
    const std::vector<DrawnGlyph> before = drawn_glyphs();
    text_ = text;
    if (read_as_) {
        accessible_pane::set_reading(this, text);
    } else {
        setAccessibleName(text);
    }
    refit();
    // Only the glyphs that change are painted again: a score of 281 that falls to 261 repaints
    // its 8, and a count of 12 that goes to 13 its 2.
    const std::vector<DrawnGlyph> after = drawn_glyphs();
    QRect changed;
    for (const DrawnGlyph& glyph : before) {
        if (std::find(after.begin(), after.end(), glyph) == after.end()) changed |= glyph.box;
    }
    for (const DrawnGlyph& glyph : after) {
        if (std::find(before.begin(), before.end(), glyph) == before.end()) changed |= glyph.box;
    }
    update(changed);
}

std::vector<DrawnGlyph> FitLabel::drawn_glyphs() const {
    return text_.isEmpty() ? std::vector<DrawnGlyph>() : shaped_.drawn_glyphs(text_place().topLeft());
}

void FitLabel::refit() {
    const QFontMetricsF& metrics = reference_metrics();
    int pixels = std::min<int>(max_pixels_, std::floor(height() * kReferencePixels / metrics.height()));
    if (sample_width_ > 0) {
        pixels = std::min<int>(pixels, std::floor(width() * kWidthUsed * kReferencePixels / sample_width_));
    }
    lay_out(std::max(1, pixels));
    // A text wider than the sample takes smaller type.
    const double laid_out_width = shaped_.size().width();
    if (laid_out_width > width() * kWidthUsed) {
        lay_out(std::max(1, static_cast<int>(std::floor(type_.pixelSize() * width() * kWidthUsed / laid_out_width))));
    }
}

void FitLabel::lay_out(int pixels) {
    if (pixels != type_.pixelSize()) type_ = scoreboard_style::font(pixels);
    shaped_ = laid_out(pixels, text_, type_);
}

QRectF FitLabel::text_place() const {
    const QSizeF size = shaped_.size();
    double x = 0;
    if (alignment_ & Qt::AlignHCenter) x = (width() - size.width()) / 2;
    if (alignment_ & Qt::AlignRight) x = width() - size.width();
    return QRectF(QPointF(x, (height() - size.height()) / 2), size);
}

void FitLabel::paintEvent(QPaintEvent*) {
    if (text_.isEmpty()) return;
    QPainter painter(this);
    shaped_.draw(painter, text_place().topLeft(), palette().color(QPalette::WindowText));
}
