#pragma once

#include <array>
#include <string>
#include <string_view>

#include "match_rules.h"

namespace quendel {

// What is wrong with a team's name, as data: the windows word it.
struct NameProblem {
    enum class Kind { None, Empty, TooLong, SameAsTeam };
    Kind kind = Kind::None;
    int same_as_team = 0;  // SameAsTeam: the first team (from 1) of that name

    explicit operator bool() const { return kind != Kind::None; }
    bool operator==(const NameProblem&) const = default;
};

// The name without the white space around it.
std::string trimmed_name(std::string_view name);

// The length of a UTF-8 name in characters (code points), as the players count them.
int name_length(std::string_view name);

// What is wrong with one name on its own, trimmed: empty, or longer than kMaxNameLength.
NameProblem name_problem(std::string_view name);

// What is wrong with each name of the teams in play (the first `teams` slots). A name that
// repeats an earlier one (trimmed, ignoring the case of ASCII letters) is SameAsTeam, naming the
// first team of that name. Slots not in play are never faulted.
std::array<NameProblem, kMaxTeams> name_problems(const std::array<std::string, kMaxTeams>& names, int teams);

}  // namespace quendel
