#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game_type.h"
#include "match.h"

namespace quendel {

// The choice standing in the setup panels, saved with the game: it need not be the game in
// progress, as the players may have chosen another one without starting it yet.
struct SetupChoice {
    GameType game = GameType::Cricket;
    int teams = 2;

    bool operator==(const SetupChoice&) const = default;
};

// A match as text: the game, every action taken and every one undone, and the figures they
// lead to. Reading it plays the actions again, so the game comes back exactly, history and all.
std::string write_saved_game(const Match& match, const SetupChoice& setup);

// Rebuilds a saved game into `into` and returns its setup choice. A text that is not a whole,
// consistent saved game of this version (truncated, foreign, out of range, or whose figures do
// not follow from its actions) is refused with nullopt, and `into` is left as it was.
std::optional<SetupChoice> read_saved_game(std::string_view text, Match& into);

// The dart a saved game writes for `short_name()` ("T20", "D5", "5", "Bull", "DBull", "Miss").
std::optional<Dart> dart_from_short_name(std::string_view name);

}  // namespace quendel
