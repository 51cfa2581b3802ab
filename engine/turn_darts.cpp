/*
 * Copies the match's last visit into a TurnDarts. points() returns the score the rules counted
 * when one was set, and otherwise sums the darts.
 */
#include "turn_darts.h"

namespace quendel {

int TurnDarts::points() const {
    if (scored >= 0) return scored;
    int total = 0;
    for (const Dart& dart : darts) total += dart.points();
    return total;
}

TurnDarts last_turn(const MatchPlay& match) {
    TurnDarts turn;
    const Visit* visit = match.last_visit();
    // With no visit, team stays 0 and scored stays -1, so points() sums no darts and gives 0.
    if (!visit) return turn;
    turn.team = visit->team;
    for (const ThrownDart& thrown : visit->darts) turn.darts.push_back(thrown.dart);
    turn.bust = visit->bust;
    turn.scored = visit->by_total ? visit->total : visit->points();
    turn.by_total = visit->by_total;
    return turn;
}

}  // namespace quendel
