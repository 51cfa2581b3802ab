#include "computer/countdown_aim.h"

#include <array>
#include <limits>
#include <vector>

#include "checkout.h"
#include "per_out_rule.h"

namespace quendel {

namespace {

constexpr int kHighestScore = 501;
constexpr int kHighestFinish = 170;  // the most three darts finish under a double out
constexpr double kNever = std::numeric_limits<double>::infinity();

// Every dart that scores, in the order ties are broken: trebles from 20 down (the scoring aim
// comes first), the singles, the bulls, then the doubles.
std::vector<Dart> aim_order() {
    std::vector<Dart> darts;
    for (int n = 20; n >= 1; --n) darts.push_back(Dart::treble(n));
    for (int n = 20; n >= 1; --n) darts.push_back(Dart::single(n));
    darts.push_back(Dart::bull());
    darts.push_back(Dart::double_bull());
    for (int n = 20; n >= 1; --n) darts.push_back(Dart::doubled(n));
    return darts;
}

// What aiming at a dart costs beyond the dart itself, for its size: the fat single nothing, the
// narrow rings more, the small bulls most (nobody scores on the bull when the treble 20 is there).
double aim_cost(const Dart& dart) {
    switch (dart.segment) {
        case Dart::Segment::Treble: return 0.3;
        case Dart::Segment::Double: return 0.5;
        case Dart::Segment::Bull: return 0.8;
        case Dart::Segment::DoubleBull: return 1.0;
        default: return 0.0;
    }
}

// What the dart that ends the leg costs. Under a straight out it is any dart, costed by its size.
// Otherwise the doubles players favour to finish on come first: those that halve into more doubles
// after a single falls short (32, 16, 8), then the top of the board (listed by number, most
// favoured first); the bull is the last resort, cheaper only than two darts; a treble under a
// master out costs a little more than a double.
double finish_cost(const Dart& dart, OutRule out) {
    if (out == OutRule::Straight) return aim_cost(dart);
    if (dart.segment == Dart::Segment::DoubleBull) return 0.9;
    if (dart.segment != Dart::Segment::Double) return aim_cost(dart) + 0.2;
    static constexpr std::array<int, 20> kFavoured = {16, 20, 8, 4, 12, 18, 10, 2, 6, 14,
                                                      9, 17, 19, 15, 13, 5, 11, 7, 3, 1};
    for (std::size_t rank = 0; rank < kFavoured.size(); ++rank) {
        if (kFavoured[rank] == dart.number) return 0.025 * static_cast<double>(rank);
    }
    return 0.5;
}

// Whether a score may stay on the board under the out rule: below 2 no double finishes it.
bool playable(int score, OutRule out) { return score >= (out == OutRule::Straight ? 1 : 2); }

// The cost, in darts plus the aim costs above, of the cheapest way to end the leg from each score
// with k darts left in the visit (the visits after this one begin with three darts), and the dart
// that begins it. A finish in reach is the way out's, not this table's: this plans the darts that
// lead to one.
struct Plans {
    struct Step {
        double cost = kNever;
        Dart first = Dart::miss();
    };
    std::array<std::array<Step, 4>, kHighestScore + 1> any{};
};

Plans make_plans(OutRule out) {
    static const std::vector<Dart> darts = aim_order();
    Plans plans;
    for (int score = 1; score <= kHighestScore; ++score) {
        for (int k = 1; k <= 3; ++k) {
            Plans::Step& any = plans.any[static_cast<std::size_t>(score)][static_cast<std::size_t>(k)];
            for (const Dart& dart : darts) {
                const int leave = score - dart.points();
                double any_here = kNever;
                if (leave == 0) {
                    if (finishes_under(dart, out)) any_here = 1 + finish_cost(dart, out);
                } else if (leave > 0 && playable(leave, out)) {
                    const auto rest = static_cast<std::size_t>(leave);
                    // Counting darts alone, a single can be as good as the treble far from the
                    // end; a player scores on the trebles there and sets up only within reach.
                    if (score <= kHighestFinish || dart.segment == Dart::Segment::Treble) {
                        any_here = 1 + aim_cost(dart) + plans.any[rest][static_cast<std::size_t>(k > 1 ? k - 1 : 3)].cost;
                    }
                }
                if (any_here < any.cost) any = {any_here, dart};
            }
        }
    }
    return plans;
}

}  // namespace

Dart aim_countdown(const CountdownSituation& s) {
    if (!s.opened && s.in == InRule::Double) return Dart::doubled(20);
    if (!s.opened && s.in == InRule::Master) return Dart::treble(20);
    const int darts = s.darts_in_hand < 1 ? 1 : (s.darts_in_hand > 3 ? 3 : s.darts_in_hand);
    if (s.score_left < 1 || s.score_left > kHighestScore) return Dart::treble(20);
    // A finish in reach is always taken, the one the board suggests, however it compares with a
    // longer, safer plan.
    const std::vector<Dart> finish = way_out(s.score_left, darts, s.out);
    if (!finish.empty()) return finish.front();
    const Plans& plans = per_out_rule<make_plans>(s.out);
    const auto score = static_cast<std::size_t>(s.score_left);
    const Plans::Step& any = plans.any[score][static_cast<std::size_t>(darts)];
    // Nothing to plan for (1 left under a double out is already a bust): the board's best dart.
    return any.cost < kNever ? any.first : Dart::treble(20);
}

std::vector<Dart> countdown_plan(const CountdownSituation& situation) {
    std::vector<Dart> plan;
    CountdownSituation s = situation;
    while (s.darts_in_hand > 0 && s.score_left > 0) {
        const Dart dart = aim_countdown(s);
        plan.push_back(dart);
        if (!s.opened) {
            s.opened = s.in == InRule::Double ? dart.multiplier() == 2 : dart.multiplier() >= 2;
            if (!s.opened) {
                --s.darts_in_hand;
                continue;
            }
        }
        s.score_left -= dart.points();
        --s.darts_in_hand;
    }
    return plan;
}

}  // namespace quendel
