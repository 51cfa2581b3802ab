#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "dart.h"
#include "match_rules.h"

namespace quendel {

// What happened at the board, as the statistics, the records and the caller read it: a plain
// account of every visit of every leg, built as the match is played.

// One dart of a visit and what it did.
struct ThrownDart {
    Dart dart;
    int scored = 0;  // points it earned its team: taken off in 301/501 (0 before a double in
                     // opens, and 0 for every dart of a busted visit), Cricket points scored
    int marks = 0;   // Cricket: marks that counted (toward closing, or beyond it and scoring)

    bool operator==(const ThrownDart&) const = default;
};

// A visit that does not win the leg counts as a whole visit however it ended (a third dart, a
// bust, Player Change for darts that missed the board, even before the first dart): leagues
// count it as three darts. The visit that wins the leg counts the darts it used.
inline constexpr int kDartsPerVisit = 3;

// One team's darts from the moment it came to the board until the turn passed or the leg was won.
struct Visit {
    int team = 0;          // 1..4
    int score_before = 0;  // 301/501: the score left when the visit began; Cricket: the team's points
    std::vector<ThrownDart> darts;
    bool bust = false;     // 301/501: the visit went too far and its score was put back
    bool won_leg = false;  // its last dart won the leg
    int length = 0;        // the darts it counts: kDartsPerVisit once the turn has passed, the
                           // darts used when it won the leg; while it is on, the darts so far
    // A visit entered as its total: its darts are unknown (none are kept), `length` are counted.
    bool by_total = false;
    int total = 0;            // the points it was entered with (a bust's too)
    int darts_at_double = 0;  // double out: the darts it threw at a double

    // Never fewer than the darts entered (an account made without lengths counts those).
    int counted_darts() const { return std::max(length, static_cast<int>(darts.size())); }

    int points() const {
        if (by_total) return bust ? 0 : total;
        int sum = 0;
        for (const ThrownDart& d : darts) sum += d.scored;
        return sum;
    }
    int marks() const {
        int sum = 0;
        for (const ThrownDart& d : darts) sum += d.marks;
        return sum;
    }
    bool operator==(const Visit&) const = default;
};

struct LegRecord {
    int set_number = 1;  // 1-based, within the match
    int leg_number = 1;  // 1-based, within the set
    int starter = 1;     // the team that threw first
    int winner = 0;      // 0 while the leg is unfinished
    std::vector<Visit> visits;

    bool operator==(const LegRecord&) const = default;
};

struct MatchRecord {
    MatchSettings settings;
    std::vector<LegRecord> legs;  // in the order played; the last one may be unfinished
    int winner = 0;               // 0 while the match is unfinished

    bool operator==(const MatchRecord&) const = default;
};

}  // namespace quendel
