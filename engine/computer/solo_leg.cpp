/*
 * Plays a computer's leg with no opponent and keeps the figures in a SoloLegResult. The countdown
 * leg throws visits of up to three darts, each chosen by the player from a CountdownSituation. It
 * applies the in rule and the bust rules locally, and rewinds a busted visit to its start. The
 * Cricket leg feeds back one team's marks on 15 to 20 and the bull until all are closed. Both stop
 * at the dart limit.
 */
#include "computer/solo_leg.h"

#include <algorithm>

#include "checkout.h"

namespace quendel {

namespace {

bool opens(const Dart& dart, InRule in) {
    switch (in) {
        case InRule::Straight: return true;
        case InRule::Double: return dart.multiplier() == 2;
        case InRule::Master: return dart.multiplier() >= 2;
    }
    return true;
}

// Example: 2 left, a single 1 leaves 1, which busts under double or master out but stands under
// straight out; 0 left busts only when the dart may not finish.
bool busts(int leave, const Dart& dart, OutRule out) {
    if (leave < 0) return true;
    if (leave == 0) return !finishes_under(dart, out);
    return leave == 1 && out != OutRule::Straight;
}

}  // namespace

SoloLegResult play_solo_countdown_leg(ComputerPlayer& player, const LegRules& rules, bool keep_throws,
                                      int dart_limit) {
    SoloLegResult result;
    int score = rules.start_score();
    // Only a straight in starts the leg open; otherwise darts score nothing until one opens it.
    bool opened = rules.in == InRule::Straight;
    while (!result.finished && result.darts < dart_limit) {
        const int visit_start = score;
        const bool opened_at_start = opened;
        for (int dart = 0; dart < 3 && result.darts < dart_limit; ++dart) {
            const CountdownSituation situation{score, 3 - dart, rules.in, rules.out, opened};
            const ComputerThrow thrown = player.throw_dart(situation);
            ++result.darts;
            if (keep_throws) result.throws.push_back(thrown);
            // Counts the aim, not the hit: the target would have finished from this score, whether
            // or not it landed.
            if (opened && thrown.target.points() == score && finishes_under(thrown.target, rules.out)) {
                ++result.darts_at_finish;
            }
            // A dart that does not open still counts toward `darts` and the limit, but leaves the
            // score alone.
            if (!opened && !opens(thrown.dart, rules.in)) continue;
            opened = true;
            const int leave = score - thrown.dart.points();
            if (busts(leave, thrown.dart, rules.out)) {
                // The open flag is rewound as well, so a visit that opened and then busted leaves
                // the leg unopened again.
                score = visit_start;
                opened = opened_at_start;
                break;
            }
            score = leave;
            if (score == 0) {
                result.finished = true;
                break;
            }
        }
        // Measured as the visit's net drop, so a busted visit (drop 0) never counts.
        if (visit_start - score == 180) ++result.maximums;
    }
    // Taken from the final score, so busted visits add nothing and an unfinished leg counts what
    // stood.
    result.points = rules.start_score() - score;
    return result;
}

SoloLegResult play_solo_cricket_leg(ComputerPlayer& player, bool keep_throws, int dart_limit) {
    SoloLegResult result;
    CricketSituation situation{CricketVariant::Standard, {CricketTeamBoard{}}, 0, 3};
    CricketTeamBoard& board = situation.teams[0];
    auto all_closed = [&] {
        return std::all_of(board.marks.begin(), board.marks.end(), [](int m) { return m >= 3; });
    };
    while (!all_closed() && result.darts < dart_limit) {
        // From the running count, the hand goes 3, 2, 1 and repeats: after 4 darts, 3 - 4 % 3 = 2.
        situation.darts_in_hand = 3 - result.darts % 3;
        const ComputerThrow thrown = player.throw_dart(situation);
        ++result.darts;
        if (keep_throws) result.throws.push_back(thrown);
        const Dart& d = thrown.dart;
        const int number = d.is_bull() ? 25 : d.number;
        // Only 15 to 20 and the bull take marks; a double bull adds 2.
        if ((d.is_bull() || (d.is_number() && number >= 15))) {
            int& marks = board.marks_on(number);
            // Marks stop at 3, since a closed number scores nothing with no other team.
            marks = std::min(3, marks + d.multiplier());
        }
    }
    result.finished = all_closed();
    return result;
}

}  // namespace quendel
