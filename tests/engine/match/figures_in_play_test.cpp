// A team's figures and the darts of the turn as a match is played: misses and busted darts, a
// busted visit's points, marks that count, steps taken back, and a won leg's final figures.

#include <vector>

#include "leg_fixture.h"
#include "turn_darts.h"

namespace quendel::testing {
namespace {

class FiguresInPlay : public LegTest {
protected:
    void throw_darts(const std::vector<Dart>& darts) {
        for (const Dart& dart : darts) ASSERT_TRUE(throw_dart(dart)) << dart.name();
    }
    TeamFigures team(int slot) const { return match.match_figures(slot); }
    std::vector<Dart> turn() const { return last_turn(match).darts; }
};

TEST_F(FiguresInPlay, CountdownCountsMissesAndBustedDartsAndABustedVisitAsNoPoints) {
    start(k301, 2);
    throw_darts({Dart::treble(20), Dart::treble(20), Dart::treble(20)});  // team 1: 121 left
    throw_darts({Dart::miss(), Dart::single(20)});                          // team 2
    change_player();  // a visit passed on counts its three darts
    throw_darts({Dart::treble(20), Dart::treble(20), Dart::single(5)});  // team 1: 61, 1, bust back to 121
    ASSERT_EQ(s().score[1], 121);
    ASSERT_EQ(s().cur_team, 2);
    throw_darts({Dart::treble(20)});
    ASSERT_TRUE(match.undo());  // taken back: neither thrown nor scored
    throw_darts({Dart::single(19)});

    EXPECT_EQ(team(1).darts, 6);
    EXPECT_EQ(team(1).points, 180);
    EXPECT_DOUBLE_EQ(*team(1).three_dart_average(), 90.0);
    EXPECT_EQ(team(2).darts, 4);
    EXPECT_EQ(team(2).points, 39);
    EXPECT_DOUBLE_EQ(*team(2).three_dart_average(), 39 * 3.0 / 4);
    EXPECT_EQ(turn(), std::vector<Dart>{Dart::single(19)});

    ASSERT_TRUE(match.undo());
    EXPECT_EQ(team(2).darts, 3);
    EXPECT_EQ(last_turn(match).team, 1) << "the busted visit is the last one thrown at again";
    EXPECT_TRUE(last_turn(match).bust);
    ASSERT_TRUE(match.redo());
    EXPECT_EQ(team(2).darts, 4);
}

TEST_F(FiguresInPlay, CricketCountsClosingAndScoringMarksButNotMarksOnATargetEveryoneClosed) {
    start(kCricket, 2);
    throw_darts({Dart::treble(20), Dart::treble(20), Dart::miss()});  // team 1: closes 20, then 3 scoring marks
    throw_darts({Dart::treble(20), Dart::single(20), Dart::double_bull()});  // team 2: closes 20, 1 dead mark, 2
    throw_darts({Dart::bull()});
    ASSERT_TRUE(match.undo());
    throw_darts({Dart::doubled(19), Dart::miss(), Dart::miss()});  // team 1: 2 marks
    throw_darts({Dart::double_bull()});  // team 2: closes the bull with 1 mark, 1 more scores 50

    EXPECT_EQ(team(1).darts, 6);
    EXPECT_EQ(team(1).marks, 8);
    EXPECT_DOUBLE_EQ(*team(1).marks_per_round(), 4.0);
    EXPECT_EQ(s().score[1], 60);
    EXPECT_EQ(team(2).darts, 4);
    EXPECT_EQ(team(2).marks, 7);
    EXPECT_DOUBLE_EQ(*team(2).marks_per_round(), 7 * 3.0 / 4);
    EXPECT_EQ(s().score[2], 50);
    EXPECT_EQ(turn(), std::vector<Dart>{Dart::double_bull()});
}

TEST_F(FiguresInPlay, AWonLegKeepsItsFinalFiguresAndTheWinningTurn) {
    start(k501, 3);
    const std::vector<Dart> misses{Dart::miss(), Dart::miss(), Dart::miss()};
    const std::vector<Dart> winning_turn{Dart::treble(20), Dart::treble(19), Dart::doubled(12)};
    for (int round = 0; round < 2; ++round) {
        throw_darts({Dart::treble(20), Dart::treble(20), Dart::treble(20)});
        throw_darts(misses);
        throw_darts(misses);
    }
    throw_darts(winning_turn);
    ASSERT_TRUE(match.won());

    EXPECT_EQ(team(1).darts, 9);
    EXPECT_EQ(team(1).points, 501);
    EXPECT_DOUBLE_EQ(*team(1).three_dart_average(), 167.0);
    EXPECT_EQ(team(1).legs_won, 1);
    EXPECT_EQ(team(2).darts, 6);
    EXPECT_EQ(team(2).points, 0);
    EXPECT_DOUBLE_EQ(*team(3).three_dart_average(), 0.0);
    EXPECT_EQ(team(4).darts, 0) << "an absent team throws nothing";
    EXPECT_EQ(turn(), winning_turn);
}

TEST_F(FiguresInPlay, NoDartsNoFiguresAndANewMatchStartsFromNothing) {
    start(kCricket, 2);
    throw_darts({Dart::treble(20)});
    start(k301, 2);
    for (int slot = 1; slot <= kTeamSlots; ++slot) {
        EXPECT_EQ(team(slot).darts, 0);
        EXPECT_EQ(team(slot).points, 0);
        EXPECT_FALSE(team(slot).three_dart_average().has_value());
        EXPECT_FALSE(team(slot).marks_per_round().has_value());
    }
    EXPECT_TRUE(turn().empty());
}

}  // namespace
}  // namespace quendel::testing
