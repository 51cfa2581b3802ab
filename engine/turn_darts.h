#pragma once

#include <string>
#include <vector>

#include "dart.h"
#include "match/match_play.h"

namespace quendel {

// The darts of the turn last thrown at, read from the match's history: the turn in progress,
// or, right after a third dart or a bust passed the turn on, the turn that has just ended, so
// that its last dart can still be checked. Nothing once a change of turn or a new game follows.
struct TurnDarts {
    int team = 0;  // 0 when there is no such turn
    std::vector<Dart> darts;
    bool bust = false;  // 301 and 501: the turn went below zero and its score was put back
    int scored = -1;    // the points the rules counted (a dart before a double in counts none);
                        // -1: the darts' own points
    bool by_total = false;  // a visit entered as its total: no darts, `scored` its points

    int points() const;
};

// Read from the match's account: MatchPlay::last_visit().
TurnDarts last_turn(const MatchPlay& match);

}  // namespace quendel
