#include "main_window/names_giving_way.h"

namespace {

// A name is shortened to no less than the width of this many wide letters.
constexpr int kShortestName = 3;
// A name is whole at the width of this many of the widest letters: no name has more.
constexpr int kWidestNameInLetters = 24;

}  // namespace

qreal shortest_name_width(const QFontMetricsF& metrics) {
    return metrics.horizontalAdvance(QString(kShortestName, QChar('m')) + QChar(0x2026));
}

QString end_giving_way(const QString& text, const std::function<bool(const QString&)>& fits) {
    if (fits(text)) return text;
    qsizetype fitting = 0;
    qsizetype too_long = text.size();
    while (too_long - fitting > 1) {
        const qsizetype middle = (fitting + too_long) / 2;
        if (fits(text.left(middle) + QChar(0x2026))) {
            fitting = middle;
        } else {
            too_long = middle;
        }
    }
    return text.left(fitting) + QChar(0x2026);
}

std::optional<QString> with_names_giving_way(const QFontMetricsF& metrics,
                                             const std::function<QString(qreal name_width)>& with_names,
                                             const std::function<bool(const QString&)>& fits) {
    const qreal letter = metrics.horizontalAdvance(QChar('W'));
    qreal fitting = shortest_name_width(metrics);
    QString text = with_names(fitting);
    if (!fits(text)) return std::nullopt;
    qreal too_wide = letter * kWidestNameInLetters;
    if (const QString whole = with_names(too_wide); fits(whole)) return whole;
    while (too_wide - fitting > 1) {
        const qreal middle = (fitting + too_wide) / 2;
        if (QString tried = with_names(middle); fits(tried)) {
            fitting = middle;
            text = std::move(tried);
        } else {
            too_wide = middle;
        }
    }
    return text;
}
