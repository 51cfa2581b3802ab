#pragma once

#include <array>
#include <string>

#include "action.h"
#include "facts.h"
#include "match_rules.h"
#include "match_state.h"

namespace quendel {

// How one leg begins: its rules, the teams and their names, and the team that throws first.
struct LegStart {
    LegRules rules;
    int teams = 2;
    std::array<std::string, kMaxTeams> names{"Team 1", "Team 2", "Team 3", "Team 4"};
    int starter = 1;
};

LegStart leg_start(const MatchSettings& settings, int starter);

// The rules of one leg as functions of the state: no window, no text. `present` asks for the
// cues that show the action (in the order the players have always seen them); without it only
// the state and the facts are worked out, as when the history is replayed.

// Whether the leg takes this dart now: not before a game, not after a win, and in Cricket only
// 15 to 20, the bull and a miss.
bool leg_offers(const MatchState& state, const Dart& dart);

// A new leg on `from` (what a new leg leaves alone, it leaves as it was).
Outcome start_leg(const MatchState& from, const LegStart& start, bool present);

// A dart the leg offers, or a change of turn.
Outcome play_action(const MatchState& before, const Action& action, bool present);

}  // namespace quendel
