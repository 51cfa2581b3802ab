#pragma once

#include <optional>
#include <vector>

#include "action.h"
#include "match_play.h"

namespace quendel {

// Plays one action of a saved log as the players did; false when the match does not take it.
bool replay_action(MatchPlay& match, const Action& action);

// A match played again from its log: the actions done, then those taken back, which are played
// and taken back again so that redo finds them as they were. Nullopt when the match refuses one.
std::optional<MatchPlay> replayed_match(const MatchSettings& settings, const std::vector<Action>& done,
                                        const std::vector<Action>& undone);

}  // namespace quendel
