/*
 * Rebuilds a match by feeding each logged action through the same MatchPlay calls a player's input
 * makes, so every rule check applies again, and a refused action fails the whole rebuild.
 */
#include "replayed_match.h"

namespace quendel {

bool replay_action(MatchPlay& match, const Action& action) {
    switch (action.kind) {
        case Action::Kind::Dart: return match.throw_dart(action.dart).has_value();
        case Action::Kind::Total: return match.enter_total(action.total).has_value();
        case Action::Kind::PlayerChange: break;
    }
    return match.change_player().has_value();
}

std::optional<MatchPlay> replayed_match(const MatchSettings& settings, const std::vector<Action>& done,
                                        const std::vector<Action>& undone) {
    MatchPlay match(settings);
    for (const Action& action : done) {
        if (!replay_action(match, action)) return std::nullopt;
    }
    for (const Action& action : undone) {
        if (!replay_action(match, action)) return std::nullopt;
    }
    // Taking back as many actions as were replayed from the undone list leaves done_count at
    // done.size(), with those actions waiting to be redone.
    for (std::size_t i = 0; i < undone.size(); ++i) match.undo();
    return match;
}

}  // namespace quendel
