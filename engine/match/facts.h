#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "match_record.h"
#include "match_state.h"
#include "visit_total.h"

namespace quendel {

// What one action did, as plain data: the rules say what happened and never show it.
struct Fact {
    enum class Kind {
        DartScored,  // `dart` is what it did (in a busted visit it scored nothing)
        TotalScored,  // a whole visit entered as `total` (its darts used and at a double as counted)
        Bust,        // the visit went too far; the score is back at the turn's start
        TurnEnded,   // `team`'s turn passed (a third dart, a bust or Player Change)
        LegWon,      // `team` won the leg; `standing` holds the legs won in the set
        SetWon,      // `team` won the set (only in a match of sets); `standing` holds the sets won
        MatchWon,    // `team` won the match; `standing` the sets (legs in a match of one set)
        LegBegun,    // set `set_number`, leg `leg_number` began with `team` to throw first
    };
    Kind kind = Kind::DartScored;
    int team = 0;
    ThrownDart dart;
    VisitTotal total;
    int set_number = 0;
    int leg_number = 0;
    std::array<int, kTeamSlots + 1> standing{};  // [team 1..4]

    static Fact of(Kind kind, int team) {
        Fact f;
        f.kind = kind;
        f.team = team;
        return f;
    }
    // A fact about a leg: its set and leg numbers, and the standing after it.
    static Fact of_leg(Kind kind, int team, int set_number, int leg_number,
                       const std::array<int, kTeamSlots + 1>& standing = {}) {
        Fact f = of(kind, team);
        f.set_number = set_number;
        f.leg_number = leg_number;
        f.standing = standing;
        return f;
    }

    bool operator==(const Fact&) const = default;
};

// The first fact of this kind among `facts`; null when there is none.
inline const Fact* first_fact(const std::vector<Fact>& facts, Fact::Kind kind) {
    for (const Fact& f : facts) {
        if (f.kind == kind) return &f;
    }
    return nullptr;
}

// An action turned into its result: the new state and what happened.
struct Outcome {
    MatchState state;
    std::vector<Fact> facts;
    // When the action won a leg: that leg as the action left it (the next one may have begun).
    std::optional<MatchState> won_leg;

    const Fact* first(Fact::Kind kind) const { return first_fact(facts, kind); }
    bool has(Fact::Kind kind) const { return first(kind) != nullptr; }
};

}  // namespace quendel
