#include "scoreboard_window/fit_label.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

#include "scoreboard_window/scoreboard_style.h"

namespace {

constexpr int kReferencePixels = 100;
// Advances do not grow quite in proportion with the size; a little room keeps the text whole.
constexpr double kWidthUsed = 0.92;

const QFontMetricsF& reference_metrics() {
    static const QFontMetricsF metrics(scoreboard_style::font(kReferencePixels));
    return metrics;
}

}  // namespace

FitLabel::FitLabel(const QString& name, Qt::Alignment alignment, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    setAlignment(alignment | Qt::AlignVCenter);
    setTextFormat(Qt::PlainText);
}

void FitLabel::fit(const QRect& box, int max_pixels, const QString& sample) {
    max_pixels_ = std::max(1, max_pixels);
    sample_ = sample;
    setGeometry(box);
    refit();
}

void FitLabel::show_text(const QString& text) {
    if (text == this->text()) return;
    setText(text);
    refit();
}

void FitLabel::refit() {
    const QFontMetricsF& metrics = reference_metrics();
    const double widest = std::max(metrics.horizontalAdvance(text()), metrics.horizontalAdvance(sample_));
    int pixels = std::min<int>(max_pixels_, std::floor(height() * kReferencePixels / metrics.height()));
    if (widest > 0) pixels = std::min<int>(pixels, std::floor(width() * kWidthUsed * kReferencePixels / widest));
    pixels = std::max(1, pixels);
    if (font().pixelSize() != pixels) setFont(scoreboard_style::font(pixels));
}
