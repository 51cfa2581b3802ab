// 301 and 501: the count-down, the turn's start score, busts and wins.

#include <ostream>
#include <vector>

#include "match/leg_fixture.h"

namespace quendel::testing {
namespace {

using CountdownTest = LegTest;

// A dart as the board enters it; number 25 stands for the bull (ring 0) and double bull (ring 1).
struct Throw {
    // The number is 1 to 20, or 25 for the bull.
    int number;
    // The ring is the multiplier minus one, which dart_of adds back. For example, {20, kTriple}
    // becomes a dart that records hit_mult 3.
    int ring;
};
constexpr Throw kBull{25, kSingle};
constexpr Throw kDblBull{25, kDouble};

Dart dart_of(Throw d) {
    // The bull has to go through the bull and double_bull constructors. Any ring other than
    // kSingle on 25 becomes the double bull.
    if (d.number == 25) return d.ring == kSingle ? Dart::bull() : Dart::double_bull();
    return Dart::ring(d.number, d.ring + 1);
}

TEST_F(CountdownTest, FirstDartOfATurnStoresTheScoreBeforeIt) {
    start(k501, 2);
    hit(20, kTriple);
    EXPECT_EQ(s().hit_num, 20);
    EXPECT_EQ(s().hit_mult, 3);
    EXPECT_EQ(s().turn_start_score, 501);
    // Index 1 is team 1, and 501 - 60 leaves 441.
    EXPECT_EQ(s().score[1], 441);
    hit(19, kSingle);
    EXPECT_EQ(s().turn_start_score, 501) << "only the first dart of a turn stores it";
    EXPECT_EQ(s().score[1], 422);

    // The turn passes after only two darts, so team 2 starts its own turn at its own 501.
    change_player();
    hit(5, kSingle);
    EXPECT_EQ(s().turn_start_score, 501) << "team 2's own score before its first dart";
    EXPECT_EQ(s().score[2], 496);
}

TEST_F(CountdownTest, BullIsTwentyFiveAndFourteenIsANumber) {
    start(k301, 2);
    throw_dart(Dart::double_bull());
    EXPECT_EQ(s().hit_num, 25);
    EXPECT_EQ(s().hit_mult, 2);
    // Worked through: 301 - 50 = 251, then the bull takes 25 to 226, and D14 scores 28 like any
    // other number, leaving 198. Team 2's 301 is untouched.
    EXPECT_EQ(s().score[1], 251);
    throw_dart(Dart::bull());
    EXPECT_EQ(s().score[1], 226);
    hit(14, kDouble);
    EXPECT_EQ(s().score[2], 301);
    EXPECT_EQ(s().score[1], 198);
}

struct TurnCase {
    const char* what;
    int left;  // team 1's score at the start of its turn
    std::vector<Throw> darts;
    int score_after;
    int winner_done;  // game_done afterwards
    int cur_team_after;
    std::vector<Fact::Kind> announced;  // a bust or the win
};
// This makes gtest print the case's text instead of its bytes.
void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.what; }

class CountdownTurn : public LegTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(CountdownTurn, TeamOnePlaysOneTurn) {
    const TurnCase& c = GetParam();
    start(k301, 3);
    // prepare() gives write access to the state before any dart. The score holds int16_t, hence
    // the cast.
    prepare().score[1] = static_cast<int16_t>(c.left);
    std::vector<Fact::Kind> announced;
    int turns_ended = 0;
    for (const Throw& d : c.darts) {
        ASSERT_TRUE(throw_dart(dart_of(d)));
        for (const Fact& fact : facts) {
            // facts holds only the facts of the dart just thrown, as the three-fact check in the
            // bust test shows, so counting inside this loop sees each fact once.
            if (fact.kind == Fact::Kind::Bust || fact.kind == Fact::Kind::LegWon) announced.push_back(fact.kind);
            turns_ended += fact.kind == Fact::Kind::TurnEnded ? 1 : 0;
        }
    }

    EXPECT_EQ(s().score[1], c.score_after);
    EXPECT_EQ(s().game_done, c.winner_done);
    EXPECT_EQ(s().cur_team, c.cur_team_after);
    // A change of turn leaves no dart counted; a win on the third dart is counted back to 0 too.
    EXPECT_EQ(s().dart_no, c.cur_team_after == 1 ? static_cast<int>(c.darts.size()) % 3 : 0);
    EXPECT_EQ(announced, c.announced);
    EXPECT_EQ(turns_ended, c.cur_team_after == 2 ? 1 : 0) << "the turn passes at most once";
}

const std::vector<Fact::Kind> kWin{Fact::Kind::LegWon};
const std::vector<Fact::Kind> kBust{Fact::Kind::Bust};

// Under these rules, any dart that brings the score to exactly 0 wins, so a single 1 on 1 wins and
// leaving 1 is no bust. Only going below zero busts, and then the score goes back to the turn's
// start: 10, then 5 after the first dart, then a bust back to 10.
INSTANTIATE_TEST_SUITE_P(
    Table, CountdownTurn,
    ::testing::Values(
        TurnCase{"40: double 20 wins", 40, {{20, kDouble}}, 0, 1, 1, kWin},
        TurnCase{"40: single 20 then double 10 wins", 40, {{20, kSingle}, {10, kDouble}}, 0, 1, 1, kWin},
        TurnCase{"40: single 20 twice wins", 40, {{20, kSingle}, {20, kSingle}}, 0, 1, 1, kWin},
        TurnCase{"60: a triple wins", 60, {{20, kTriple}}, 0, 1, 1, kWin},
        TurnCase{"28: double 14 wins", 28, {{14, kDouble}}, 0, 1, 1, kWin},
        TurnCase{"50: the double bull wins", 50, {kDblBull}, 0, 1, 1, kWin},
        TurnCase{"25: the bull wins", 25, {kBull}, 0, 1, 1, kWin},
        TurnCase{"1: a single 1 wins", 1, {{1, kSingle}}, 0, 1, 1, kWin},
        TurnCase{"50: the bull leaves 25", 50, {kBull}, 25, 0, 1, {}},
        TurnCase{"2: a single 1 leaves 1, no bust", 2, {{1, kSingle}}, 1, 0, 1, {}},
        TurnCase{"1: a double 1 busts", 1, {{1, kDouble}}, 1, 0, 2, kBust},
        TurnCase{"30: bust on the first dart", 30, {{20, kTriple}}, 30, 0, 2, kBust},
        TurnCase{"10: 5 then 20 busts back to 10, not 5", 10, {{5, kSingle}, {20, kSingle}}, 10, 0, 2, kBust},
        TurnCase{"3: bust on the third dart", 3, {{1, kSingle}, {1, kSingle}, {1, kDouble}}, 3, 0, 2, kBust},
        TurnCase{"60: a win on the third dart", 60, {{20, kSingle}, {20, kSingle}, {20, kSingle}}, 0, 1, 1, kWin},
        TurnCase{"100: three darts, no win", 100, {{20, kSingle}, {20, kSingle}, {20, kSingle}}, 40, 0, 2, {}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(CountdownTest, WinWithTheThirdDartKeepsTheTurn) {
    start(k301, 2);
    // 20 + 20 + 5 = 45, so the third dart wins. The round stays at 1 because the turn never
    // passes.
    prepare().score[1] = 45;
    hit(20, kSingle);
    hit(20, kSingle);
    hit(5, kSingle);
    EXPECT_TRUE(did(Fact::Kind::LegWon));
    EXPECT_FALSE(did(Fact::Kind::TurnEnded));
    EXPECT_EQ(s().dart_no, 0);
    EXPECT_EQ(s().cur_team, 1);
    EXPECT_EQ(s().round_no, 1);
}

TEST_F(CountdownTest, BustPutsBackTheScoreAndPassesTheTurnWhicheverDartItIs) {
    for (int darts_before : {0, 1, 2}) {
        start(k301, 3);
        prepare().score[1] = 50;
        // The singles leave 50, 49 or 48, and the T20 that follows busts each of them. The score
        // still returns to 50, not to the score before the busting dart.
        for (int i = 0; i < darts_before; ++i) hit(1, kSingle);
        hit(20, kTriple);
        ASSERT_EQ(facts.size(), 3u) << "bust on dart " << darts_before + 1;
        EXPECT_EQ(facts[0].kind, Fact::Kind::DartScored);
        EXPECT_EQ(facts[0].dart.scored, 0) << "a busted dart scores nothing";
        EXPECT_EQ(facts[1], Fact::of(Fact::Kind::Bust, 1));
        EXPECT_EQ(facts[2], Fact::of(Fact::Kind::TurnEnded, 1)) << "the turn passes once, whichever dart busts";
        EXPECT_EQ(s().score[1], 50);
        EXPECT_EQ(s().cur_team, 2);
        EXPECT_EQ(s().dart_no, 0);
        EXPECT_EQ(s().game_done, 0);
    }
}

}  // namespace
}  // namespace quendel::testing
