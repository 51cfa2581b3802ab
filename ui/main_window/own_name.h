#pragma once

#include <string>

#include "match_rules.h"

// Whether a team is called by a name of its own: one that is not its slot's "Team N" (nor empty,
// as before the first match). A team without one is called as it always was.
inline bool has_own_name(const std::string& name, int team) {
    return !name.empty() && name != quendel::default_team_name(team);
}
