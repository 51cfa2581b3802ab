#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game_type.h"
#include "match/match_play.h"
#include "match_state.h"

namespace quendel {

// The choice standing in the setup panels, saved with the game: it need not be the game in
// progress, as the players may have chosen another one without starting it yet.
struct SetupChoice {
    GameType game = GameType::Cricket;
    int teams = 2;

    bool operator==(const SetupChoice&) const = default;
};

// A saved game of the first version: the game (one leg under the default settings), every action
// taken and every one undone, and the figures they lead to.
struct SavedGame {
    MatchPlay match;
    SetupChoice setup;
};

// Plays a saved game's actions again as a match of one leg, history and all. A text that is not a
// whole, consistent saved game of this version (truncated, foreign, out of range, or whose figures
// do not follow from its actions) is refused with nullopt.
std::optional<SavedGame> read_saved_game(std::string_view text);

// The figures such a file states about where its actions lead, as the scoreboard shows them:
// cur_team round_no dart_no game_done team_count turn_start_score high_score, the four scores,
// then each team's marks from the bull up to 20.
std::vector<int> saved_game_figures(const MatchState& leg);

// The dart a saved game writes for `short_name()` ("T20", "D5", "5", "Bull", "DBull", "Miss").
std::optional<Dart> dart_from_short_name(std::string_view name);

}  // namespace quendel
