#pragma once

#include <vector>

#include "match_record.h"
#include "match_rules.h"
#include "match_state.h"

namespace quendel {

// A visit entered as its total, the way players call it, without its darts.
struct VisitTotal {
    int points = 0;
    int darts = kDartsPerVisit;  // the darts used: three unless the visit won the leg
    int at_double = 0;           // double out: of those, the darts thrown at a double

    bool operator==(const VisitTotal&) const = default;
};

inline constexpr int kMostVisitPoints = 180;

// Every dart the board offers, the miss included.
const std::vector<Dart>& board_darts();

// What a visit's darts must do besides adding up to its points.
struct VisitNeeds {
    bool opening = false;  // the team has not opened: its first dart that scores opens under `in`
    InRule in = InRule::Straight;
    bool finishing = false;  // the last dart ends the leg under `out`
    OutRule out = OutRule::Straight;
};

// Whether exactly `darts` darts of the board (misses count as darts) make `points` as `needs` says.
bool darts_make(int points, int darts, const VisitNeeds& needs = {});

// The totals from 0 to 180 that no three darts make, worked out from the board.
std::vector<int> impossible_totals();

// The fewest darts (1 to 3) that make `points` as `needs` says; 0 when three cannot.
int fewest_darts_for(int points, const VisitNeeds& needs);

// What a visit total would do for the team at the board, or why it is refused.
enum class TotalVerdict {
    Scores,      // it counts and the turn passes
    Busts,       // it went too far under the out rule: nothing counts and the turn passes
    Finishes,    // it wins the leg: the darts used (and at a double) are asked
    NoGame,      // no leg in progress, or it has been won
    NotCountdown,  // Cricket takes darts only
    VisitBegun,  // the team has thrown darts in this visit already
    AboveMost,   // more than 180
    Impossible,  // no three darts make it
    NotOpening,  // three darts make it, but not with a first scoring dart that opens under the in rule
};

struct TotalCheck {
    TotalVerdict verdict = TotalVerdict::NoGame;
    int fewest_darts = 0;        // Finishes: the fewest darts that make the finish
    bool asks_at_double = false;  // Finishes under double out: the darts at a double count
    bool refused() const {
        return verdict != TotalVerdict::Scores && verdict != TotalVerdict::Busts && verdict != TotalVerdict::Finishes;
    }
};

TotalCheck check_total(const MatchState& leg, int points);

// Whether a finishing visit's answers fit what the check allows.
bool fits_finish(const TotalCheck& check, const VisitTotal& total);

// Double out: the darts at a double of a visit entered as its total that did not win the leg.
// A visit begun on a score one double finishes that scored nothing, or busted, was three darts
// at a double; any other is taken for none (its darts are unknown).
int assumed_darts_at_double(int score_before, int points, bool busts, OutRule out);

}  // namespace quendel
