#pragma once

// Saved games as the first version wrote them (the program reads them still, and writes only
// later versions): made here from a match of one leg.

#include <sstream>
#include <string>

#include "match/match_play.h"
#include "saved_game.h"
#include "saved_text.h"

namespace quendel::testing {

// The text of a one-leg match's game, stating the figures of `figures_from`.
inline std::string first_version_text(const MatchPlay& game, const SetupChoice& setup, const MatchState& figures_from) {
    const MatchState& leg = game.leg();
    std::ostringstream out;
    out << saved_text::kMagic << "\nversion 1\n";
    out << "game " << game_name(leg.game_type) << ' ' << leg.team_count << '\n';
    out << "setup " << game_name(setup.game) << ' ' << setup.teams << '\n';
    const auto tokens = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) out << ' ' << saved_text::action_token(game.log()[i]);
    };
    out << "done";
    tokens(0, game.done_count());
    out << "\nundone";  // the next one to redo first
    tokens(game.done_count(), game.log().size());
    out << "\nfigures";
    for (int figure : saved_game_figures(figures_from)) out << ' ' << figure;
    out << "\nend\n";
    return out.str();
}

inline std::string first_version_text(const MatchPlay& game, const SetupChoice& setup) {
    return first_version_text(game, setup, game.leg());
}

}  // namespace quendel::testing
