// Turn rotation and the start of a game.

#include <utility>
#include <ostream>
#include <vector>

#include "match/leg_fixture.h"

namespace quendel::testing {
namespace {

using TurnsTest = LegTest;

// Fixture parameterised by the number of teams; the instantiation below runs it with 2, 3 and 4
// teams.
class Rotation : public LegTest, public ::testing::WithParamInterface<int> {};

// Two full rounds of three-dart turns: team and round after every turn.
TEST_P(Rotation, ThirdDartsPassTheTurnRoundTheTeams) {
    const int teams = GetParam();
    start(k301, teams);
    std::vector<std::pair<int, int>> seen;
    // Each team throws six darts of 1 point in total, so no 301 score comes near zero and every
    // turn ends only because its third dart was thrown.
    for (int turn = 0; turn < 2 * teams; ++turn) {
        for (int dart = 0; dart < 3; ++dart) hit(1, kSingle);
        seen.emplace_back(s().cur_team, s().round_no);
        // The dart count goes back to 0 as soon as the third dart passes the turn on.
        EXPECT_EQ(s().dart_no, 0);
    }
    std::vector<std::pair<int, int>> expected;
    // Teams are numbered from 1, so after turn t the team is t % teams + 1 and the round is t /
    // teams + 1. With 3 teams, turn 1 gives team 2 in round 1, and turn 3 wraps to team 1 in round
    // 2.
    for (int turn = 1; turn <= 2 * teams; ++turn) expected.emplace_back(turn % teams + 1, turn / teams + 1);
    EXPECT_EQ(seen, expected);
}

INSTANTIATE_TEST_SUITE_P(Teams, Rotation, ::testing::Values(2, 3, 4));

// A manual change from the last team wraps to team 1 and counts a new round, the same as an
// automatic change.
TEST_F(TurnsTest, ManualChangesWrapAndCountRounds) {
    start(kCricket, 2);
    change_player();
    EXPECT_EQ(s().cur_team, 2);
    EXPECT_EQ(s().round_no, 1);
    change_player();
    EXPECT_EQ(s().cur_team, 1);
    EXPECT_EQ(s().round_no, 2);
}

TEST_F(TurnsTest, ManualChangeAfterOneDart) {
    start(k301, 2);
    hit(20, kSingle);
    change_player();
    // The change reports one fact: the end of team 1's turn after a single dart.
    EXPECT_EQ(facts, std::vector<Fact>{Fact::of(Fact::Kind::TurnEnded, 1)});
    EXPECT_EQ(s().cur_team, 2);
    EXPECT_EQ(s().dart_no, 0);
}

// The third dart has already handed the turn to team 2, so this change ends team 2's turn with no
// darts. Team 2's score stays at 501.
TEST_F(TurnsTest, ChangeRightAfterAnAutomaticOneSkipsTheTeamInBetween) {
    start(k501, 3);
    for (int dart = 0; dart < 3; ++dart) hit(1, kSingle);
    EXPECT_TRUE(did(Fact::Kind::TurnEnded));
    change_player();
    EXPECT_EQ(facts, std::vector<Fact>{Fact::of(Fact::Kind::TurnEnded, 2)});
    EXPECT_EQ(s().cur_team, 3);
    EXPECT_EQ(s().score[2], 501);
}

TEST_F(TurnsTest, ChangeAfterAWinDoesNothing) {
    start(k301, 2);
    for (int dart = 0; dart < 3; ++dart) hit(20, kTriple);  // 121 left
    // This passes team 2's turn, so team 1 throws again and wins with 60 + 60 + 1 = 121.
    change_player();
    hit(20, kTriple);
    hit(20, kTriple);
    hit(1, kSingle);
    ASSERT_EQ(s().game_done, 1);
    const MatchState won = s();
    const std::size_t logged = match.log().size();
    // After a win, change_player returns false and leaves the state and the action log unchanged.
    EXPECT_FALSE(change_player());
    EXPECT_FALSE(change_player());
    EXPECT_EQ(s(), won);
    EXPECT_EQ(match.log().size(), logged) << "nothing to take back";
}

// Each dart with a number or multiplier outside what the board accepts returns false; none of them
// changes the state or adds to the log.
TEST_F(TurnsTest, HitOutsideTheBoardIsIgnored) {
    start(k301, 2);
    const MatchState before = s();
    EXPECT_FALSE(hit(0, kSingle));
    EXPECT_FALSE(hit(21, kSingle));
    EXPECT_FALSE(hit(20, -1));
    EXPECT_FALSE(hit(20, 3));
    EXPECT_EQ(s(), before);
    EXPECT_TRUE(match.log().empty());
}

// The board offers no target after a win; a hit that arrives anyway counts for nobody.
TEST_F(TurnsTest, HitAfterAWinIsIgnored) {
    start(k301, 2);
    // prepare() gives write access to the state, so team 1 can start at 20 and win with one single
    // 20.
    prepare().score[1] = 20;
    hit(20, kSingle);
    ASSERT_EQ(s().game_done, 1);
    const MatchState won = s();
    for (int dart = 0; dart < 4; ++dart) EXPECT_FALSE(hit(20, kTriple));
    EXPECT_FALSE(throw_dart(Dart::double_bull()));
    EXPECT_EQ(s(), won);
}

// start_score is the score every team slot should start with: 0 for cricket and the starting total
// for the countdown games.
struct StartCase {
    GameType game;
    int teams;
    int start_score;
};
// PrintTo lets gtest print a case as its game name and team count.
void PrintTo(const StartCase& c, std::ostream* os) { *os << game_name(c.game) << " for " << c.teams; }

class StartGame : public LegTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartGame, SetsEveryFieldToItsStartValue) {
    const StartCase& c = GetParam();
    start(c.game, c.teams);
    // Starting a game reports exactly one LegBegun fact.
    EXPECT_EQ(match.opening().facts, std::vector<Fact>{Fact::of_leg(Fact::Kind::LegBegun, 1, 1, 1)});

    EXPECT_EQ(s().game_on, 1);
    EXPECT_EQ(s().game_done, 0);
    EXPECT_EQ(s().game_type, c.game);
    EXPECT_EQ(s().team_count, c.teams);
    EXPECT_EQ(s().round_no, 1);
    EXPECT_EQ(s().cur_team, 1);
    EXPECT_EQ(s().dart_no, 0);
    EXPECT_EQ(s().high_score, 0);
    // The loop checks every team slot, including slots not in play. Every slot gets a default name
    // and the start score.
    for (int t = 1; t <= kTeamSlots; ++t) {
        EXPECT_EQ(match.settings().names[t - 1], "Team " + std::to_string(t));
        EXPECT_EQ(s().score[t], c.start_score) << "team " << t;
        for (int n = kBullTarget; n <= kLastTarget; ++n) {
            // Slots beyond the team count begin with every target at 3 marks; teams in play begin
            // at 0.
            EXPECT_EQ(s().marks[t][n], t > c.teams ? 3 : 0) << "team " << t << " target " << n;
        }
    }
}

// Cases are named Case0 to Case2 by their position in the list.
INSTANTIATE_TEST_SUITE_P(Games, StartGame,
                         ::testing::Values(StartCase{kCricket, 2, 0}, StartCase{k301, 3, 301},
                                           StartCase{k501, 4, 501}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// A leg begun on what a finished one left is the same as one begun on nothing: nothing of the
// last leg stays, not even what the rules write before they read it.
TEST_F(TurnsTest, NewLegAfterAFinishedOneStartsClean) {
    // Team 1 starts with every target closed except 20. Team 2 throws a double 19 and team 3
    // passes, then team 1's treble 20 closes the last target and wins.
    start(kCricket, 3);
    for (int n = kBullTarget; n <= kLastTarget; ++n) {
        if (n != 20) prepare().marks[1][n] = kClosedMarks;
    }
    change_player();
    hit(19, kDouble);
    change_player();
    change_player();  // round 2, team 1
    hit(20, kTriple);
    ASSERT_EQ(s().game_done, 1);

    const LegStart next = leg_start(settings_for(kCricket, 2), 1);
    const Outcome after_won = start_leg(s(), next);
    // Starting the next leg from the won state must equal starting from a default state and from a
    // new MatchPlay with the same settings.
    EXPECT_EQ(after_won.state, start_leg(MatchState{}, next).state);
    EXPECT_EQ(after_won.state, MatchPlay(settings_for(kCricket, 2)).leg());
}

}  // namespace
}  // namespace quendel::testing
