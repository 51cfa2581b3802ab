#pragma once

#include <array>

#include "match_record.h"

namespace quendel {

// The standing of a match as its account tells it: sets and legs won per team, index 0 for team 1.
struct SetsAndLegs {
    std::array<int, kMaxTeams> sets{};  // sets won (a set is won by the first to its legs)
    std::array<int, kMaxTeams> legs{};  // legs won in the whole match

    int sets_of(int team) const { return sets.at(team - 1); }
    int legs_of(int team) const { return legs.at(team - 1); }
    bool operator==(const SetsAndLegs&) const = default;
};

SetsAndLegs sets_and_legs(const MatchRecord& record);

}  // namespace quendel
