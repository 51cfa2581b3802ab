// Who throws first: a team drawn at random, and the bull-up, nearest by the board's rings, with
// ties thrown again among the best.

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "match/first_throw.h"

namespace quendel::testing {
namespace {

// drawn_starter maps a seed and a team count to a starting team. Forty seeds, each the draw index
// times a fixed 64-bit constant, must give exactly the teams 1 to teams, with 1 and teams as the
// lowest and highest values drawn.
TEST(DrawnStarter, EveryTeamInPlayCanBeDrawnAndNoOther) {
    for (int teams = 2; teams <= 4; ++teams) {
        std::set<int> drawn;
        for (std::uint64_t draw = 0; draw < 40; ++draw) drawn.insert(drawn_starter(draw * 0x9E3779B97F4A7C15ULL, teams));
        EXPECT_EQ(drawn.size(), std::size_t(teams));
        EXPECT_EQ(*drawn.begin(), 1);
        EXPECT_EQ(*drawn.rbegin(), teams);
    }
}

// One bull-up: the teams, the darts thrown in order, the expected winner, how many rounds were
// thrown, and the teams throwing in the last round.
struct BullUpCase {
    const char* name;
    int teams;
    std::vector<Dart> darts;
    int winner;           // 0: not settled yet
    int rounds;
    std::vector<int> throwing;  // in the last round, in order
};
void PrintTo(const BullUpCase& c, std::ostream* os) { *os << c.name; }

class BullUpTable : public ::testing::TestWithParam<BullUpCase> {};

TEST_P(BullUpTable, TheNearestStartsAndTheBestTiedThrowAgain) {
    const BullUpCase& c = GetParam();
    BullUp bull_up(c.teams);
    for (const Dart& dart : c.darts) {
        ASSERT_FALSE(bull_up.settled());
        // While the bull-up is unsettled, the thrower is always one of the teams in play.
        const int thrower = bull_up.thrower();
        ASSERT_GE(thrower, 1);
        ASSERT_LE(thrower, c.teams);
        ASSERT_TRUE(bull_up.throw_dart(dart));
    }
    EXPECT_EQ(bull_up.winner(), c.winner);
    EXPECT_EQ(bull_up.settled(), c.winner != 0);
    // Once settled there is no thrower, shown as 0. Otherwise the thrower is the throwers() entry
    // at darts().size(), because darts() holds only the current round. For example, after
    // OnlyTheTiedThrowAgain, round 2 has throwers {1, 3} and no darts yet, so team 1 throws.
    EXPECT_EQ(bull_up.thrower(), c.winner != 0 ? 0 : bull_up.throwers()[bull_up.darts().size()]);
    EXPECT_EQ(bull_up.round(), c.rounds);
    EXPECT_EQ(bull_up.throwers(), c.throwing);
}

const Dart kMiss = Dart::miss();
const Dart kBull = Dart::bull();
const Dart kDoubleBull = Dart::double_bull();

// In TiedTwiceThenSettled, teams 1 and 3 tie on double bulls in round 1 and on bulls in round 2.
// In round 3 team 1's D20 loses to team 3's bull, giving winner 3 after 3 rounds.
INSTANTIATE_TEST_SUITE_P(
    Table, BullUpTable,
    ::testing::Values(
        BullUpCase{"BullBeatsATreble", 2, {Dart::treble(20), kBull}, 2, 1, {1, 2}},
        BullUpCase{"DoubleBullBeatsBull", 3, {kBull, kDoubleBull, kBull}, 2, 1, {1, 2, 3}},
        BullUpCase{"FirstThrowWaits", 2, {kBull}, 0, 1, {1, 2}},
        BullUpCase{"TwoMissesThrowAgain", 2, {kMiss, Dart::single(1)}, 0, 2, {1, 2}},
        BullUpCase{"OnlyTheTiedThrowAgain", 4, {kBull, Dart::single(5), kBull, kMiss}, 0, 2, {1, 3}},
        BullUpCase{"TheTiedSettleIt", 4, {kBull, Dart::single(5), kBull, kMiss, kMiss, kDoubleBull}, 3, 2, {1, 3}},
        BullUpCase{"TiedTwiceThenSettled", 3,
                   {kDoubleBull, kMiss, kDoubleBull, kBull, kBull, Dart::doubled(20), kBull}, 3, 3, {1, 3}},
        BullUpCase{"EveryoneMissesEveryoneAgain", 4, {kMiss, kMiss, kMiss, kMiss, kMiss, kMiss, kMiss, kBull}, 4, 2,
                   {1, 2, 3, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BullUp, RefusesNoDartAndAnyDartOnceSettled) {
    BullUp bull_up(2);
    // A single 21 is no dart and is refused, leaving team 1 still to throw.
    EXPECT_FALSE(bull_up.throw_dart(Dart{Dart::Segment::Single, 21}));
    EXPECT_EQ(bull_up.thrower(), 1) << "nothing changed";
    ASSERT_TRUE(bull_up.throw_dart(kMiss));
    ASSERT_TRUE(bull_up.throw_dart(kDoubleBull));
    EXPECT_EQ(bull_up.winner(), 2);
    // A settled bull-up refuses even a bull, and the winner stays team 2.
    EXPECT_FALSE(bull_up.throw_dart(kBull));
    EXPECT_EQ(bull_up.winner(), 2);
    EXPECT_EQ(bull_up.darts(), (std::vector<Dart>{kMiss, kDoubleBull})) << "the settling round stays on view";
}

}  // namespace
}  // namespace quendel::testing
