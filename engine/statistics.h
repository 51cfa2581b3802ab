#pragma once

#include <array>
#include <vector>

#include "dart.h"
#include "match.h"

namespace quendel {

// The numbers players talk about besides the score, for one team, worked out from the game's darts.
struct TeamStatistics {
    int darts = 0;   // darts thrown, misses and busted darts included
    int points = 0;  // 301/501: taken off the start score, a busted turn scoring nothing; Cricket: the score
    int marks = 0;   // Cricket: marks that went toward closing a target, or beyond it and scored points

    // Points per three darts (the three-dart average); 0 before the first dart.
    double three_dart_average() const;
    // Cricket marks per three darts (marks per round); 0 before the first dart.
    double marks_per_round() const;
};

// Per team slot 1 to 4 (index 0 is unused), for the game in progress or just won.
using MatchStatistics = std::array<TeamStatistics, kTeamSlots + 1>;

MatchStatistics match_statistics(const Match& match);

// The darts of the turn in progress, oldest first; after a win, the darts of the winning turn.
// Empty when the turn has not begun.
std::vector<Dart> turn_darts(const Match& match);

}  // namespace quendel
