#pragma once

#include <vector>

#include "match/facts.h"

// What one step of the session did, told once to everyone who follows the match.
struct MatchEvent {
    enum class Kind {
        Played,   // a dart, a change of turn, or a step played again (redo)
        Undone,   // the last action was taken back
        Started,  // a new match began
        Resumed,  // a saved match was taken over as it stood
    };
    Kind kind = Kind::Played;
    std::vector<quendel::Fact> facts;  // what it did, in order (none for Undone and Resumed)

    const quendel::Fact* first(quendel::Fact::Kind kind) const { return quendel::first_fact(facts, kind); }
    bool has(quendel::Fact::Kind kind) const { return first(kind) != nullptr; }
};
