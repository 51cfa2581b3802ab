#include "checkout.h"

#include <array>
#include <optional>
#include <tuple>
#include <utility>

#include "per_out_rule.h"

namespace quendel {

namespace {

constexpr int kHighestTotal = 180;  // three treble 20s: nothing above finishes in one visit
constexpr int kMostDarts = 3;

// What a dart costs a player as a set-up dart (one thrown before the last), in the chart's
// terms: the treble 20 and 19 a player throws all evening and a fat single nothing; the other
// trebles players set up on a little, T12, T11 and the rest more; a double more again; the bull last.
int setup_cost(const Dart& dart, OutRule out) {
    if (out == OutRule::Straight) {
        switch (dart.segment) {
            case Dart::Segment::Single: return 0;
            case Dart::Segment::Bull: return 4;
            case Dart::Segment::DoubleBull: return 6;
            default: return 2;
        }
    }
    switch (dart.segment) {
        case Dart::Segment::Single: return 0;
        case Dart::Segment::Double: return 6;
        case Dart::Segment::Bull: return 12;
        case Dart::Segment::DoubleBull: return 14;
        case Dart::Segment::Miss: return 100;
        case Dart::Segment::Treble: break;
    }
    switch (dart.number) {
        case 20:
        case 19: return 0;
        case 18:
        case 17:
        case 16:
        case 15:
        case 14:
        case 13:
        case 10: return 2;
        case 12:
        case 11: return 4;
        default: return 6;
    }
}

// What being left on a double costs: D20 and D16 nothing (D16 halves to D8, D4, D2 after a
// single falls short), the other doubles players learn a little, D14 more; below 16 the double
// that still halves (D4, then D2) comes before the odd ones; D1 and D3 near last, the bull last.
int double_cost(const Dart& dart) {
    if (dart.segment == Dart::Segment::DoubleBull) return 12;
    switch (dart.number) {
        case 20:
        case 16: return 0;
        case 18:
        case 12:
        case 10:
        case 8: return 2;
        case 14: return 4;
        case 4: return 5;
        case 2: return 7;
        case 3:
        case 1: return 8;
        default: return 6;  // D6 and the odd doubles from D5 up
    }
}

// What the dart that ends the leg costs. A straight out finishes like a set-up dart; under a
// master out a treble finishes too, dearer than the double players are used to.
int finish_cost(const Dart& dart, OutRule out) {
    if (out == OutRule::Straight) return setup_cost(dart, out);
    if (dart.segment == Dart::Segment::Treble) return 4 + setup_cost(dart, out);
    return double_cost(dart);
}

// Where a dart stands when costs tie. Set-up darts (and every dart of a straight out): the most
// points first, the wider ring first among equals (20 before D10). The last dart under a double
// or master out: the double before the treble of the same points.
int tie_rank(const Dart& dart, OutRule out, bool last) {
    const int ring = dart.multiplier() == 2 && last && out == OutRule::Master ? 0 : dart.multiplier();
    return (60 - dart.points()) * 4 + ring;
}

bool small_double(const Dart& dart) { return dart.segment == Dart::Segment::Double && dart.number <= 4; }

std::vector<Dart> every_scoring_dart() {
    std::vector<Dart> darts{Dart::bull(), Dart::double_bull()};
    for (int number = 1; number <= 20; ++number) {
        for (int multiplier = 1; multiplier <= 3; ++multiplier) darts.push_back(Dart::ring(number, multiplier));
    }
    return darts;
}

struct Finish {
    std::vector<Dart> darts;
    int cost = 0;
};

// The chart under one out rule: for every total and number of darts, the finish of exactly that
// many darts a player aims at, or none. A finish is its first dart and then the chart's finish of
// what it leaves, so the suggestion after any dart that hits is the rest of the one before.
class Chart {
public:
    explicit Chart(OutRule out) : out_(out) {
        for (int darts = 1; darts <= kMostDarts; ++darts) {
            for (int total = 1; total <= kHighestTotal; ++total) at(total, darts) = best(total, darts);
        }
    }

    const std::optional<Finish>& finish(int total, int darts) const {
        return table_[static_cast<std::size_t>(darts - 1)][static_cast<std::size_t>(total)];
    }

private:
    std::optional<Finish>& at(int total, int darts) {
        return table_[static_cast<std::size_t>(darts - 1)][static_cast<std::size_t>(total)];
    }

    // The order of preference, smallest first. Of three darts under a double or master out the
    // first goes at the treble 20, else the 19, wherever the finish stays on and does not end on
    // a small double; otherwise the cheapest finish, ties to the first dart's tie_rank.
    auto preference(const Dart& first, const Finish& whole) const {
        int opening = 0;
        bool ends_small = false;
        if (whole.darts.size() == static_cast<std::size_t>(kMostDarts) && out_ != OutRule::Straight) {
            opening = first == Dart::treble(20) ? 0 : (first == Dart::treble(19) ? 1 : 2);
            ends_small = small_double(whole.darts.back());
        }
        return std::make_tuple(ends_small, opening, whole.cost, tie_rank(first, out_, whole.darts.size() == 1));
    }

    std::optional<Finish> best(int total, int darts) const {
        static const std::vector<Dart> scoring = every_scoring_dart();
        std::optional<Finish> chosen;
        for (const Dart& first : scoring) {
            const int rest = total - first.points();
            std::optional<Finish> candidate;
            if (darts == 1) {
                if (rest == 0 && finishes_under(first, out_)) candidate = Finish{{first}, finish_cost(first, out_)};
            } else if (rest > 0 && finish(rest, darts - 1)) {
                const Finish& after = *finish(rest, darts - 1);
                candidate = Finish{{first}, setup_cost(first, out_) + after.cost};
                candidate->darts.insert(candidate->darts.end(), after.darts.begin(), after.darts.end());
            }
            if (candidate && (!chosen || preference(first, *candidate) < preference(chosen->darts.front(), *chosen))) {
                chosen = std::move(candidate);
            }
        }
        return chosen;
    }

    OutRule out_;
    std::array<std::array<std::optional<Finish>, kHighestTotal + 1>, kMostDarts> table_{};
};

Chart make_chart(OutRule out) { return Chart(out); }

}  // namespace

std::vector<Dart> way_out(int score, int darts_left) { return way_out(score, darts_left, OutRule::Straight); }

bool finishes_under(const Dart& dart, OutRule out) {
    switch (out) {
        case OutRule::Straight: return dart.points() > 0;
        case OutRule::Double: return dart.multiplier() == 2;
        case OutRule::Master: return dart.multiplier() >= 2;
    }
    return false;
}

std::vector<Dart> way_out(int score, int darts_left, OutRule out) {
    if (score < 1 || score > kHighestTotal) return {};
    const Chart& chart = per_out_rule<make_chart>(out);
    for (int darts = 1; darts <= darts_left && darts <= kMostDarts; ++darts) {
        if (const std::optional<Finish>& finish = chart.finish(score, darts)) return finish->darts;
    }
    return {};
}

std::string darts_text(const std::vector<Dart>& darts) {
    std::string text;
    for (const Dart& dart : darts) {
        if (!text.empty()) text += ' ';
        text += dart.short_name();
    }
    return text;
}

bool opens_under(const Dart& dart, InRule in) {
    switch (in) {
        case InRule::Straight: return true;
        case InRule::Double: return dart.multiplier() == 2;
        case InRule::Master: return dart.multiplier() >= 2;
    }
    return false;
}

}  // namespace quendel
