// What three darts of the board make: the totals no visit scores, and the fewest darts of a finish.

#include <gtest/gtest.h>

#include "visit_total.h"

namespace quendel {
namespace {

TEST(VisitTotal, TheTotalsNoThreeDartsMakeAreWorkedOutFromTheBoard) {
    EXPECT_EQ(impossible_totals(), (std::vector<int>{163, 166, 169, 172, 173, 175, 176, 178, 179}));
}

struct FinishCase {
    int points;
    OutRule out;
    int fewest;  // 0: no finish
};

class FewestDarts : public ::testing::TestWithParam<FinishCase> {};

TEST_P(FewestDarts, OfAFinishUnderTheOutRule) {
    const FinishCase& c = GetParam();
    EXPECT_EQ(fewest_darts_for(c.points, {false, InRule::Straight, true, c.out}), c.fewest) << c.points;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FewestDarts,
    ::testing::Values(FinishCase{60, OutRule::Straight, 1}, FinishCase{100, OutRule::Straight, 2},
                      FinishCase{121, OutRule::Straight, 3}, FinishCase{180, OutRule::Straight, 3},
                      FinishCase{50, OutRule::Double, 1}, FinishCase{41, OutRule::Double, 2},
                      FinishCase{101, OutRule::Double, 2}, FinishCase{170, OutRule::Double, 3},
                      FinishCase{168, OutRule::Double, 0}, FinishCase{1, OutRule::Double, 0},
                      FinishCase{3, OutRule::Master, 1}, FinishCase{180, OutRule::Master, 3},
                      FinishCase{0, OutRule::Straight, 0}));

// A team yet to open under double in scores only from its first double on.
TEST(VisitTotal, BeforeADoubleInTheFirstScoringDartIsADouble) {
    const VisitNeeds opening{true, InRule::Double, false, OutRule::Straight};
    EXPECT_TRUE(darts_make(170, 3, opening));   // DBull T20 T20
    EXPECT_FALSE(darts_make(171, 3, opening));  // T20 T20 T17 opens with no double
    EXPECT_TRUE(darts_make(0, 3, opening));
    EXPECT_FALSE(darts_make(1, 3, opening));
    MatchState leg;
    leg.game_on = true;
    leg.game_type = GameType::Game501;
    leg.team_count = 2;
    leg.cur_team = 1;
    leg.in_rule = InRule::Double;
    leg.score[1] = 501;
    EXPECT_EQ(check_total(leg, 171).verdict, TotalVerdict::NotOpening);
    EXPECT_EQ(check_total(leg, 179).verdict, TotalVerdict::Impossible);
    leg.opened[1] = true;
    EXPECT_EQ(check_total(leg, 171).verdict, TotalVerdict::Scores);
}

}  // namespace
}  // namespace quendel
