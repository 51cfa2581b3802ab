#pragma once

// Playing whole legs of a MatchPlay in tests, and what of a match can be seen from outside.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "match/match_play.h"

namespace quendel::testing {

// A dart toward the finish from `left` under the out rule (301/501).
inline Dart toward_finish(int left, OutRule out) {
    if (left == 50) return Dart::double_bull();
    if (out == OutRule::Straight) {
        if (left > 60) return Dart::treble(20);
        if (left <= 20) return Dart::single(left);
        if (left % 3 == 0) return Dart::treble(left / 3);
        if (left % 2 == 0 && left <= 40) return Dart::doubled(left / 2);
        return Dart::single(20);
    }
    if (left % 2 == 0 && left <= 40) return Dart::doubled(left / 2);
    if (left > 60) return Dart::treble(left == 61 ? 19 : 20);  // never leave 1
    if (left > 40) return Dart::single(left - 40);
    return Dart::single(1);  // an odd score up to 39 leaves an even one
}

// Plays the leg in progress until `winner` wins it: the winner throws toward its finish, the
// other teams pass their turns. Returns the outcome of the winning dart.
inline Outcome win_leg(MatchPlay& match, int winner) {
    for (int guard = 0; guard < 1000; ++guard) {
        const MatchState& leg = match.leg();
        if (leg.cur_team != winner) {
            EXPECT_TRUE(match.change_player().has_value());
            continue;
        }
        std::optional<Outcome> out = match.throw_dart(toward_finish(leg.score[winner], leg.out_rule));
        EXPECT_TRUE(out.has_value());
        if (out && out->has(Fact::Kind::LegWon)) return *out;
    }
    ADD_FAILURE() << "the leg was not won";
    return {};
}

// Everything a window or the statistics can read of a match.
struct Seen {
    MatchState leg;
    int set_number = 0;
    int leg_number = 0;
    std::array<int, kTeamSlots + 1> legs_won{};
    std::array<int, kTeamSlots + 1> sets_won{};
    int winner = 0;
    MatchRecord record;
    std::array<TeamFigures, kTeamSlots + 1> leg_figures{};
    std::array<TeamFigures, kTeamSlots + 1> match_figures{};
    std::optional<Visit> last_visit;
    std::size_t done = 0;

    bool operator==(const Seen&) const = default;
};

inline Seen seen(const MatchPlay& m) {
    Seen s;
    s.leg = m.leg();
    s.set_number = m.set_number();
    s.leg_number = m.leg_number();
    for (int team = 1; team <= kTeamSlots; ++team) {
        s.legs_won[team] = m.legs_won(team);
        s.sets_won[team] = m.sets_won(team);
        s.leg_figures[team] = m.leg_figures(team);
        s.match_figures[team] = m.match_figures(team);
    }
    s.winner = m.winner();
    s.record = m.record();
    if (m.last_visit()) s.last_visit = *m.last_visit();
    s.done = m.done_count();
    return s;
}

// A match read back stands where the original does: the same settings and log, the same steps
// done and the same ones waiting for redo.
inline void expect_same_match(const MatchPlay& read, const MatchPlay& original) {
    EXPECT_EQ(read.settings(), original.settings());
    EXPECT_EQ(read.log(), original.log());
    EXPECT_EQ(read.done_count(), original.done_count());
    EXPECT_EQ(seen(read), seen(original));
}

}  // namespace quendel::testing
