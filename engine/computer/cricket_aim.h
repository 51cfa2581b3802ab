#pragma once

#include <array>
#include <vector>

#include "dart.h"
#include "match_rules.h"

namespace quendel {

// One team's Cricket board as plain values.
struct CricketTeamBoard {
    // Marks (0..3) on 15, 16, 17, 18, 19, 20 and the bull, in that order.
    std::array<int, 7> marks{};
    int points = 0;

    // The marks on a Cricket number: 15..20, or 25 for the bull.
    int& marks_on(int number) { return marks[index_of(number)]; }
    int marks_on(int number) const { return marks[index_of(number)]; }
    bool closed(int number) const { return marks_on(number) >= 3; }
    static std::size_t index_of(int number) { return number == 25 ? 6 : static_cast<std::size_t>(number - 15); }

    bool operator==(const CricketTeamBoard&) const = default;
};

// What the computer needs to know to aim in Cricket, taken from any match as plain values.
struct CricketSituation {
    CricketVariant variant = CricketVariant::Standard;
    std::vector<CricketTeamBoard> teams;  // every team in the leg, the thrower's among them
    int thrower = 0;                      // index into teams
    int darts_in_hand = 3;

    bool operator==(const CricketSituation&) const = default;
};

// The dart a player aims at: the treble of a number, or the double bull for the bull (it marks
// twice, and the middle of the board is where the outer bull is surest too).
//
// Standard: while behind on points, score on the highest number it has closed that another team
// still has open; otherwise close the highest number it has open that the others have not closed
// (points can still be made there), then the highest of the rest.
// Cut-throat (points go to the others, fewest wins): unless it has the fewest points on its own,
// hurt the leader (the other team with the fewest points) on the highest number it has closed and
// the leader has open; otherwise first close what the others have closed and could score on it,
// then the highest number it has open.
Dart aim_cricket(const CricketSituation& situation);

}  // namespace quendel
