#pragma once

#include <string>
#include <string_view>

#include "match_rules.h"

namespace quendel {

// Whether a team's name can stand on the scoreboard: not empty, at most kMaxNameLength
// characters of well-formed UTF-8, and no control characters.
bool is_valid_team_name(std::string_view name);

// The number of characters (code points) of well-formed UTF-8; -1 for text that is not.
int utf8_length(std::string_view text);

// Whether the settings are within their limits, with valid names, distinct among the teams that play.
bool settings_in_range(const MatchSettings& settings);

}  // namespace quendel
