#pragma once

#include <array>
#include <string>
#include <string_view>

#include "match_rules.h"

namespace quendel {

// The match in one line, shown before a match starts so that nobody starts the wrong one:
// "501 · double out · first to 3 legs · Anna v Ben". Rules that do not apply to the game and
// the defaults (straight in and out, standard Cricket, one leg) are left out, so the quick
// game reads "Cricket · Team 1 v Team 2".
std::string match_settings_line(const MatchSettings& settings);

// The game as the players name it: "501", "Cricket", "Cut-throat Cricket".
std::string game_words(const MatchSettings& settings);

// The name without the white space around it.
std::string trimmed_name(std::string_view name);

// The length of a UTF-8 name in characters (code points), as the players count them.
int name_length(std::string_view name);

// What is wrong with one name on its own, trimmed: "Enter a name", "At most 24 characters";
// empty when nothing is.
std::string name_problem(std::string_view name);

// What is wrong with each name of the teams in play (the first `teams` slots), in words beside
// its field; empty where nothing is. A name that repeats an earlier one (trimmed, ignoring the
// case of ASCII letters) gets "Same name as team N", N the first team of that name. Slots not in
// play are never faulted.
std::array<std::string, kMaxTeams> name_problems(const std::array<std::string, kMaxTeams>& names, int teams);

}  // namespace quendel
