// The dart as one value: its names and points, and which darts a game takes.

#include <ostream>
#include <vector>

#include "match/leg_fixture.h"
#include "match/match_play_support.h"

namespace quendel::testing {
namespace {

// One row of the table: a dart, its long name, its short name and its points.
struct NameCase {
    Dart dart;
    const char* name;
    const char* short_name;
    int points;
};
// Lets gtest label a failing row by its long name.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class DartNames : public ::testing::TestWithParam<NameCase> {};

// Each row's dart must be valid and give exactly its listed names and points.
TEST_P(DartNames, NameShortNameAndPoints) {
    const NameCase& c = GetParam();
    EXPECT_TRUE(c.dart.is_valid());
    EXPECT_EQ(c.dart.name(), c.name);
    EXPECT_EQ(c.dart.short_name(), c.short_name);
    EXPECT_EQ(c.dart.points(), c.points);
}

// A double counts twice its number and a treble three times, so D5 is 10 and T20 is 60. The bull
// is 25, the double bull 50 and a miss 0. Short names drop "Single", use D and T for the rings,
// and use DBull for the double bull.
INSTANTIATE_TEST_SUITE_P(Darts, DartNames,
                         ::testing::Values(NameCase{Dart::single(1), "Single 1", "1", 1},
                                           NameCase{Dart::doubled(5), "Double 5", "D5", 10},
                                           NameCase{Dart::treble(20), "Treble 20", "T20", 60},
                                           NameCase{Dart::bull(), "Bull", "Bull", 25},
                                           NameCase{Dart::double_bull(), "Double Bull", "DBull", 50},
                                           NameCase{Dart::miss(), "Miss", "Miss", 0}));

// Dart::ring makes no valid dart for a number outside 1 to 20, and 25 is no exception: the bulls
// come only from bull() and double_bull().
TEST(Dart, NumbersOutsideOneToTwentyAndUnknownRingsAreNoDart) {
    for (int n : {-1, 0, 21, 25}) {
        for (int mult : {1, 2, 3}) EXPECT_FALSE(Dart::ring(n, mult).is_valid()) << n << " x" << mult;
    }
    // Multipliers 0 and 4 lie outside the three rings.
    EXPECT_FALSE(Dart::ring(20, 0).is_valid());
    EXPECT_FALSE(Dart::ring(20, 4).is_valid());
    // A bull segment has no treble, and a miss carries no multiplier of 1.
    EXPECT_FALSE((Dart{Dart::Segment::Bull, 3}).is_valid());
    EXPECT_FALSE((Dart{Dart::Segment::Miss, 1}).is_valid());
    // Dart::ring with multiplier 2 gives the same dart as doubled.
    EXPECT_EQ(Dart::ring(7, 2), Dart::doubled(7));
}

using OfferTest = LegTest;

// The list holds 63 darts: the two bulls, a miss, and 20 numbers times 3 rings.
std::vector<Dart> every_dart() {
    std::vector<Dart> darts{Dart::bull(), Dart::double_bull(), Dart::miss()};
    for (int n = 1; n <= 20; ++n) {
        for (int mult = 1; mult <= 3; ++mult) darts.push_back(Dart::ring(n, mult));
    }
    return darts;
}

// No leg takes any dart in this state.
void expect_all_refused(const MatchState& leg) {
    // leg_offers is checked on the leg state alone, with no MatchPlay involved.
    for (const Dart& dart : every_dart()) EXPECT_FALSE(leg_offers(leg, dart)) << dart.name();
}

// A default MatchState has no leg begun.
TEST(Offers, NoDartCountsBeforeALegBegins) { expect_all_refused(MatchState{}); }

TEST_F(OfferTest, NoDartCountsAfterAWin) {
    start(k301, 2);
    // Team 1 is set to 20 directly, so the single 20 is played with the leg steps on that copy and
    // must end the leg.
    prepare().score[1] = 20;
    ASSERT_TRUE(hit(20, kSingle));
    ASSERT_TRUE(s().game_done);
    expect_all_refused(s());
}

// With legs_to_win_set at 2, two won legs win the match.
TEST_F(OfferTest, TheMatchRefusesEveryDartOnceWon) {
    settings.legs_to_win_set = 2;
    start(k301, 2);
    win_leg(match, 1);
    win_leg(match, 1);
    ASSERT_TRUE(match.won());
    const std::size_t logged = match.log().size();
    for (const Dart& dart : every_dart()) {
        EXPECT_FALSE(match.offers(dart)) << dart.name();
        // A refused throw returns no outcome.
        EXPECT_FALSE(match.throw_dart(dart).has_value()) << dart.name();
    }
    // The log keeps its size, so no refused throw is recorded.
    EXPECT_EQ(match.log().size(), logged);
}

TEST_F(OfferTest, CricketTakesFifteenToTwentyTheBullsAndAMissOnly) {
    start(kCricket, 2);
    for (const Dart& dart : every_dart()) {
        // Bulls and a miss are not numbers, so they are offered, as are the numbers 15 and up.
        const bool offered = !dart.is_number() || dart.number >= 15;
        EXPECT_EQ(match.offers(dart), offered) << dart.name();
    }
    const MatchState before = s();
    for (int n = 1; n <= 14; ++n) {
        // hit takes the ring index 0 to 2 and adds one, so mult - 1 gives single, double and
        // treble in turn.
        for (int mult = 1; mult <= 3; ++mult) EXPECT_FALSE(hit(n, mult - 1)) << n;
    }
    // Every refused dart must leave the state unchanged.
    EXPECT_EQ(s(), before) << "14 is the bull's place in the tables, never a dart of its own";
}

// Both countdown games offer all 63 darts.
TEST_F(OfferTest, CountdownTakesEveryDart) {
    for (GameType game : {k301, k501}) {
        start(game, 2);
        for (const Dart& dart : every_dart()) EXPECT_TRUE(match.offers(dart)) << dart.name();
    }
}

using MissTest = LegTest;

// In every game, a miss counts as the turn's first dart while leaving scores and marks untouched.
// It produces exactly one fact, a thrown dart with 0 points and 0 marks.
TEST_F(MissTest, AMissIsADartThatScoresNothing) {
    for (GameType game : {kCricket, k301, k501}) {
        start(game, 2);
        const MatchState before = s();
        ASSERT_TRUE(throw_dart(Dart::miss()));
        EXPECT_EQ(s().dart_no, 1);
        EXPECT_EQ(s().score, before.score);
        EXPECT_EQ(s().marks, before.marks);
        ASSERT_EQ(facts.size(), 1u);
        EXPECT_EQ(facts[0].dart, (ThrownDart{Dart::miss(), 0, 0}));
    }
}

// Two single 20s and a miss end the turn and leave 301 - 40 = 261.
TEST_F(MissTest, AThirdDartMissPassesTheTurn) {
    start(k301, 2);
    hit(20, kSingle);
    hit(20, kSingle);
    ASSERT_TRUE(throw_dart(Dart::miss()));
    EXPECT_TRUE(did(Fact::Kind::TurnEnded));
    EXPECT_EQ(s().cur_team, 2);
    EXPECT_EQ(s().score[1], 261);
}

// The turn's start score comes from its first dart, missed or not: a bust later in the turn
// goes back to it and not to a score from an earlier turn.
TEST_F(MissTest, AFirstDartMissStillStoresTheTurnsStartScore) {
    start(k301, 2);
    hit(20, kTriple);  // team 1 241, turn start 301
    // In a two-team leg, two changes of player bring team 1 back for a fresh turn.
    change_player();
    change_player();
    // The new turn has not begun yet, so the first dart, the miss, takes 30 as its start score.
    prepare().score[1] = 30;
    ASSERT_TRUE(throw_dart(Dart::miss()));
    EXPECT_EQ(s().turn_start_score, 30);
    hit(20, kDouble);  // 40 off 30: bust
    // The bust returns team 1 to 30, not to the 241 or 301 of earlier turns.
    EXPECT_EQ(s().score[1], 30);
    EXPECT_EQ(s().cur_team, 2);
}

// next_undo and next_redo both name the step the miss made, and undoing it restores the exact
// state from before.
TEST_F(MissTest, UndoTakesAMissBack) {
    start(kCricket, 3);
    const MatchState before = s();
    ASSERT_TRUE(match.throw_dart(Dart::miss()));
    EXPECT_EQ(match.next_undo()->name(), "Miss");
    ASSERT_TRUE(match.undo());
    EXPECT_EQ(s(), before);
    EXPECT_EQ(match.next_redo()->name(), "Miss");
}

}  // namespace
}  // namespace quendel::testing
