#pragma once

#include <vector>

#include "dart.h"
#include "match_rules.h"

namespace quendel {

// What the computer needs to know to aim in 301 or 501, taken from any match as plain values.
struct CountdownSituation {
    int score_left = 501;  // before this dart, the visit's earlier darts taken off
    int darts_in_hand = 3;  // this dart included: 3, 2 or 1
    InRule in = InRule::Straight;
    OutRule out = OutRule::Double;
    bool opened = true;  // under a double or master in: whether the team has started scoring

    bool operator==(const CountdownSituation&) const = default;
};

// The dart a player aims at. Before a double (master) in opens, D20 (T20). With a finish in
// reach of the darts in hand, the first dart of the way out (checkout.h); otherwise the dart
// that begins the plan with the fewest darts to the end of the leg, the favoured doubles and the
// bigger targets breaking ties: T20 while scoring (T19 when its leave is better), and near the end
// a set-up that leaves a favoured double for the next visit. A dart that busts (under a double or
// master out, leaving 1 among them) is never chosen.
Dart aim_countdown(const CountdownSituation& situation);

// The darts the computer would throw from `score_left` if every dart hit, until the leg ends or
// the darts in hand run out: the plan behind aim_countdown, for a scoreboard or a test.
std::vector<Dart> countdown_plan(const CountdownSituation& situation);

}  // namespace quendel
