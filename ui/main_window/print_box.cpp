#include "main_window/print_box.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

namespace {

qreal measure_column_width(const QFont& font) {
    // Letter frequencies per thousand characters of English text, the blank included.
    static constexpr std::array<std::pair<char, int>, 27> kWeights = {{
        {'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20}, {'g', 14}, {'h', 42}, {'i', 63},
        {'j', 3},  {'k', 6},  {'l', 35}, {'m', 20}, {'n', 56},  {'o', 56}, {'p', 17}, {'q', 4},  {'r', 49},
        {'s', 56}, {'t', 71}, {'u', 31}, {'v', 10}, {'w', 18},  {'x', 3},  {'y', 18}, {'z', 2},  {' ', 166},
    }};
    const QFontMetricsF metrics(font);
    qreal weighted = 0;
    int total = 0;
    for (const auto& [letter, weight] : kWeights) {
        weighted += weight * metrics.horizontalAdvance(QChar(letter));
        total += weight;
    }
    return weighted / total;
}

// A string as it prints in one font: its glyphs laid out and its advance.
struct ShapedText {
    QString text;
    QStaticText glyphs;
    qreal advance = 0;
};

// What a board needs of one of the fonts it prints in, worked out once: a redraw then only
// places glyphs. Scoreboards print the same few dozen strings over and over, so each is laid
// out once too.
class PrintFont {
public:
    explicit PrintFont(const QFont& font)
        : font_(font), metrics_(font), column_(measure_column_width(font)) {}

    const QFont& font() const { return font_; }
    const QFontMetricsF& metrics() const { return metrics_; }
    qreal column() const { return column_; }

    const ShapedText& shaped(const std::string& text) {
        constexpr std::size_t kMostKept = 512;  // scores take new values all evening: start afresh when full
        auto found = shaped_.find(text);
        if (found != shaped_.end()) return found->second;
        if (shaped_.size() >= kMostKept) shaped_.clear();
        const QString qtext = QString::fromStdString(text);
        ShapedText entry{qtext, QStaticText(qtext), metrics_.horizontalAdvance(qtext)};
        entry.glyphs.setTextFormat(Qt::PlainText);
        entry.glyphs.prepare(QTransform(), font_);
        return shaped_.emplace(text, entry).first->second;
    }

private:
    QFont font_;
    QFontMetricsF metrics_;
    qreal column_;
    std::unordered_map<std::string, ShapedText> shaped_;
};

// A board prints in a handful of fonts, found again by comparing them: a font's key() takes
// longer to work out than the rest of a redraw's look-ups.
PrintFont& print_font(const QFont& font) {
    static std::vector<std::unique_ptr<PrintFont>> known;
    for (const std::unique_ptr<PrintFont>& each : known) {
        if (each->font() == font) return *each;
    }
    if (known.size() >= 64) known.clear();  // not a board's fonts: start afresh
    return *known.emplace_back(std::make_unique<PrintFont>(font));
}

}  // namespace

qreal column_width(const QFont& font) { return print_font(font).column(); }

namespace {

constexpr qreal kSmallestFittedPoints = 10;  // a name is elided rather than drawn smaller than this
constexpr qreal kFittedStep = 0.5;            // fitted sizes go down in half points

// Lays a print list out with every fitted text drawn at `scale` of the size in force (as far as
// the smallest), and tells the smallest scale at which each fitted text would fit its room.
class PrintRun {
public:
    PrintRun(const QFont& face, qreal box_width, qreal scale) : in_(&print_font(face)), box_width_(box_width), scale_(scale) {}

    std::vector<PlacedText> run(const quendel::PrintList& items) {
        using Kind = quendel::PrintItem::Kind;
        constexpr qreal kSlack = 0.01;  // rounding noise, not a position past the column
        std::vector<PlacedText> placed;
        placed.reserve(items.size());
        for (const quendel::PrintItem& item : items) {
            switch (item.kind) {
                case Kind::FontSize:
                    if (item.value > 0) in_ = &at_size(in_->font(), item.value);
                    break;
                case Kind::Tab: {
                    const qreal column_start = column_start_of(item.value);
                    if (x_ > column_start + kSlack) y_ += in_->metrics().lineSpacing();
                    x_ = column_start;
                    break;
                }
                case Kind::Text:
                case Kind::Number:
                    if (!item.text.empty()) place(placed, *in_, in_->shaped(item.text));
                    break;
                case Kind::FittedText:
                    if (!item.text.empty()) place_fitted(placed, item);
                    break;
                case Kind::LineBreak:
                    x_ = 0;
                    y_ += in_->metrics().lineSpacing();
                    break;
            }
        }
        return placed;
    }

    qreal needed_scale() const { return needed_scale_; }

private:
    static PrintFont& at_size(const QFont& face, qreal points) {
        QFont font = face;
        font.setPointSizeF(points);
        return print_font(font);
    }

    qreal column_start_of(int column) const { return std::max(column - 1, 0) * in_->column(); }

    // `drop` lowers a text drawn smaller than the size in force onto the line's baseline.
    void place(std::vector<PlacedText>& placed, PrintFont& in, const ShapedText& shape, qreal drop = 0) {
        placed.push_back(
            {QRectF(x_, y_ + drop, shape.advance, in.metrics().height()), in.font(), shape.text, shape.glyphs});
        x_ += shape.advance;
    }

    void place_fitted(std::vector<PlacedText>& placed, const quendel::PrintItem& item) {
        const qreal room = (item.value > 0 ? column_start_of(item.value) : box_width_) - x_;
        const qreal full = in_->font().pointSizeF();
        // The largest size, in steps, at which it fits; the smallest when none does. Advances grow
        // almost in proportion with the size, so the first guess is close and few sizes are tried
        // (each is a font the board keeps).
        const auto in_steps = [](qreal points) {
            return std::max(kSmallestFittedPoints, std::floor(points / kFittedStep) * kFittedStep);
        };
        qreal points = in_steps(full * scale_);
        PrintFont* font = &at_size(in_->font(), points);
        const qreal advance = font->shaped(item.text).advance;
        if (advance > room && room > 0) {
            points = in_steps(points * room / advance);
            font = &at_size(in_->font(), points);
        }
        while (font->shaped(item.text).advance > room && points - kFittedStep >= kSmallestFittedPoints) {
            points -= kFittedStep;
            font = &at_size(in_->font(), points);
        }
        needed_scale_ = std::min(needed_scale_, points / full);
        const qreal drop = in_->metrics().ascent() - font->metrics().ascent();
        const ShapedText& shape = font->shaped(item.text);
        if (shape.advance <= room) return place(placed, *font, shape, drop);
        const QString elided = font->metrics().elidedText(shape.text, Qt::ElideRight, std::max<qreal>(room, 0));
        place(placed, *font, font->shaped(elided.toStdString()), drop);
    }

    PrintFont* in_;
    qreal box_width_;
    qreal scale_;
    qreal x_ = 0;
    qreal y_ = 0;
    qreal needed_scale_ = 1;
};

}  // namespace

std::vector<PlacedText> layout_print_list(const quendel::PrintList& items, const QFont& face, qreal box_width) {
    // The fitted texts of a box shrink alike: as far as the one that needs it most.
    PrintRun trial(face, box_width, 1);
    std::vector<PlacedText> placed = trial.run(items);
    if (trial.needed_scale() >= 1) return placed;
    return PrintRun(face, box_width, trial.needed_scale()).run(items);
}

PrintBox::PrintBox(const QString& name, const QFont& face, const QColor& background, QWidget* parent)
    : QWidget(parent), face_(face) {
    setObjectName(name);
    setFont(face);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, background);
    setPalette(colours);
    setAutoFillBackground(true);
}

void PrintBox::print(const quendel::PrintList& items) {
    if (items == items_ && !placed_.empty()) return;  // the same print again: the box already shows it
    std::vector<PlacedText> placed = layout_print_list(items, face_, width() / zoom_);
    // A dart changes a few items of a board; only where they stood and stand is painted again.
    QRegion changed;
    for (size_t i = 0; i < std::max(placed.size(), placed_.size()); ++i) {
        const bool was = i < placed_.size();
        const bool is = i < placed.size();
        if (was && is && same_print(placed_[i], placed[i])) continue;
        if (was) changed += shown_ink_rect(placed_[i]);
        if (is) changed += shown_ink_rect(placed[i]);
    }
    items_ = items;
    placed_ = std::move(placed);
    update(changed);
}

void PrintBox::set_zoom(qreal zoom) {
    if (zoom == zoom_) return;
    zoom_ = zoom;
    placed_ = layout_print_list(items_, face_, width() / zoom_);
    update();
}

bool PrintBox::same_print(const PlacedText& a, const PlacedText& b) {
    return a.rect == b.rect && a.text == b.text && a.font == b.font;
}

QRect PrintBox::ink_rect(const PlacedText& item) {
    // Glyphs may reach past their advances and above the ascent (an accent, an overhanging f).
    const int slack = static_cast<int>(item.rect.height() / 4) + 1;
    return item.rect.toAlignedRect().adjusted(-slack, -slack, slack, slack);
}

QRect PrintBox::shown_ink_rect(const PlacedText& item) const {
    const QRect ink = ink_rect(item);
    if (zoom_ == 1) return ink;
    return QRectF(QPointF(ink.topLeft()) * zoom_, QSizeF(ink.size()) * zoom_).toAlignedRect();
}

void PrintBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    if (zoom_ != 1) painter.scale(zoom_, zoom_);
    for (const PlacedText& item : placed_) {
        if (!event->region().intersects(shown_ink_rect(item))) continue;
        painter.setFont(item.font);
        painter.drawStaticText(item.rect.topLeft(), item.shaped);
    }
}
