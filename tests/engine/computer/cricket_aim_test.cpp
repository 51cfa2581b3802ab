// Where the computer aims in Cricket: a table of boards with the aim under each variant.

#include <string>
#include <vector>

#include "computer/cricket_aim.h"

#include <gtest/gtest.h>

namespace quendel {
namespace {

// A team's board from the numbers it has closed, the marks on one more, and its points.
CricketTeamBoard board(std::vector<int> closed, int points = 0, int number = 0, int marks = 0) {
    // Each number in the closed list gets three marks, the count these cases treat as closed, so a
    // closed list can include 25 to close the bull as well.
    CricketTeamBoard b;
    for (int n : closed) b.marks_on(n) = 3;
    // A number of 0 means no extra marks. This line runs after the loop, so it overrides a number
    // that is also in the closed list. For example, board(kAllNumbers, 0, 25, 2) gives six closed
    // numbers and two marks on the bull.
    if (number != 0) b.marks_on(number) = marks;
    b.points = points;
    return b;
}

// Only the six numbers, without 25, so a board built from this list still has its bull open.
const std::vector<int> kAllNumbers = {15, 16, 17, 18, 19, 20};

struct CricketCase {
    const char* why;
    CricketVariant variant;
    std::vector<CricketTeamBoard> teams;  // the thrower first
    // This is compared with the return of aim_cricket by equality, so the segment and number must
    // match exactly.
    Dart aim;
};

TEST(CricketAim, TheTableOfBoards) {
    using V = CricketVariant;
    // Team order matters in every case: index 0 is passed as the thrower, and the boards after it
    // are the others.
    const CricketCase cases[] = {
        {"an empty board: close the highest", V::Standard, {board({}), board({})}, Dart::treble(20)},
        {"alone: close down the board", V::Standard, {board({20, 19})}, Dart::treble(18)},
        {"numbers done: the bull, at its middle", V::Standard, {board(kAllNumbers)}, Dart::double_bull()},
        {"half a bull left: still the middle", V::Standard, {board(kAllNumbers, 0, 25, 2)}, Dart::double_bull()},
        {"level on points: keep closing", V::Standard, {board({20}), board({})}, Dart::treble(19)},
        {"behind: score where it is ahead", V::Standard, {board({20}, 0), board({}, 40)}, Dart::treble(20)},
        {"behind, 20 dead: score on 19", V::Standard, {board({20, 19}), board({20}, 40)}, Dart::treble(19)},
        {"behind with nowhere to score: close", V::Standard, {board({20}), board({20}, 40)}, Dart::treble(19)},
        {"ahead: close what the others have open first", V::Standard,
         {board({}, 10), board({20, 19}, 0)}, Dart::treble(18)},
        {"all closed, behind: score", V::Standard,
         {board({15, 16, 17, 18, 19, 20, 25}, 0), board({20}, 60)}, Dart::treble(19)},
        {"ahead of one, behind another: the best decides", V::Standard,
         {board({20}, 30), board({}, 10), board({}, 50)}, Dart::treble(20)},
        {"cut-throat, not leading: hurt the leader", V::CutThroat,
         {board({20}, 40), board({}, 0)}, Dart::treble(20)},
        {"cut-throat: the leader, not the other team", V::CutThroat,
         {board({20, 19}, 60), board({20}, 10), board({19}, 50)}, Dart::treble(19)},
        {"cut-throat, leading: close where the others can hurt it", V::CutThroat,
         {board({}, 0), board({18}, 40)}, Dart::treble(18)},
        {"cut-throat, leading and nothing to fear: the highest open", V::CutThroat,
         {board({20}, 0), board({20}, 40)}, Dart::treble(19)},
        {"cut-throat, tied with the leader: hurt it", V::CutThroat,
         {board({17}, 20), board({}, 20)}, Dart::treble(17)},
    };
    for (const CricketCase& c : cases) {
        SCOPED_TRACE(c.why);
        // Every case throws from index 0, which is why the thrower's board is always listed first.
        EXPECT_EQ(aim_cricket({c.variant, c.teams, 0, 3}), c.aim);
    }
}

// The same two boards with the thrower index switched give different aims.
TEST(CricketAim, TheThrowerMayBeAnyTeam) {
    // Team 2, behind, scores on its closed 20; team 1, ahead, closes what it can still score on.
    const std::vector<CricketTeamBoard> teams = {board({}, 50), board({20}, 0)};
    EXPECT_EQ(aim_cricket({CricketVariant::Standard, teams, 1, 3}), Dart::treble(20));
    // Team 2 has closed 20, so 20 can never score for team 1, and 19 is the highest number it can
    // still score on.
    EXPECT_EQ(aim_cricket({CricketVariant::Standard, teams, 0, 3}), Dart::treble(19));
}

}  // namespace
}  // namespace quendel
