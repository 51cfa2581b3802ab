#pragma once

#include <cstdint>
#include <vector>

#include "computer/dart_thrower.h"
#include "match/match_play.h"
#include "match_statistics.h"

namespace quendel {

// The computer at the board alone for one leg, played by the match engine as every leg is: a
// match of one leg between the computer (team 1, throwing first) and an empty slot whose every
// turn passes with Player Change. Its darts are the ones computer_throw() gives in a match, so
// what the calibration and the tests measure here is what the program throws.
struct PracticeLeg {
    static constexpr int kComputerTeam = 1;

    MatchPlay match;                    // the leg as it was played: its record, log and figures
    std::vector<ComputerThrow> throws;  // every dart of the computer, in order

    bool finished() const { return match.won(); }  // false only when the dart limit ended the leg
    TeamFigures figures() const { return match.match_figures(kComputerTeam); }
};

// A leg of the computer at `level` (1..9) under `rules`, its draws from `seed` as a match's.
PracticeLeg play_practice_leg(const LegRules& rules, int level, std::uint64_t seed, int dart_limit = 3000);

// The same with any spread in place of a level's (0 hits every aim).
PracticeLeg play_practice_leg_with_spread(const LegRules& rules, double spread_mm, std::uint64_t seed,
                                          int dart_limit = 3000);

}  // namespace quendel
