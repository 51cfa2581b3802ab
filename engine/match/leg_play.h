#pragma once

#include <array>
#include <string>

#include "action.h"
#include "facts.h"
#include "match_rules.h"
#include "match_state.h"

namespace quendel {

// How one leg begins: its rules, the teams, and the team that throws first.
struct LegStart {
    LegRules rules;
    int teams = 2;
    int starter = 1;
};

LegStart leg_start(const MatchSettings& settings, int starter);

// The rules of one leg as functions of the state: no window, no text, no names. Each returns the
// new state and what happened.

// Whether the leg takes this dart now: not before a game, not after a win, and in Cricket only
// 15 to 20, the bull and a miss.
bool leg_offers(const MatchState& state, const Dart& dart);

// A new leg on `from` (what a new leg leaves alone, it leaves as it was).
Outcome start_leg(const MatchState& from, const LegStart& start);

// A dart the leg offers, or a change of turn.
Outcome play_action(const MatchState& before, const Action& action);

}  // namespace quendel
