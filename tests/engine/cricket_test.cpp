// Cricket: marks, points and their gate, the bull, high score and the win.

#include <array>
#include <ostream>
#include <vector>

#include "match/leg_fixture.h"

namespace quendel::testing {
namespace {

using CricketTest = LegTest;

// Closes every target of a team except the ones it is given marks for afterwards.
void close_all(MatchState& s, int team) {
    // Marks are indexed by target from kBullTarget up to kLastTarget, so this one loop closes the
    // bull and every number.
    for (int n = kBullTarget; n <= kLastTarget; ++n) s.marks[team][n] = kClosedMarks;
}

TEST_F(CricketTest, MarksCountForTheThrowingTeamOnly) {
    start(kCricket, 2);
    hit(19, kSingle);
    EXPECT_EQ(s().marks[1][19], 1);
    hit(18, kDouble);
    EXPECT_EQ(s().marks[1][18], 2);
    hit(19, kDouble);  // third dart: the turn passes to team 2
    // Team 1 has exactly three marks on 19, so it scores nothing: marks that only reach three give
    // no points.
    EXPECT_EQ(s().marks[1][19], 3);
    EXPECT_EQ(s().score[1], 0);
    ASSERT_EQ(s().cur_team, 2);

    // This T20 is team 2's first dart. It closes 20 for team 2 only.
    hit(20, kTriple);
    EXPECT_EQ(s().marks[2][20], 3);
    EXPECT_EQ(s().score[2], 0);
    EXPECT_EQ(s().marks[2][19], 0);
    EXPECT_EQ(s().marks[1][19], 3) << "team 1's marks are not touched by team 2's hit";
    EXPECT_EQ(s().marks[1][20], 0);
}

TEST_F(CricketTest, EveryHitCountsOneDart) {
    start(kCricket, 2);
    prepare().marks[1][16] = kClosedMarks;
    prepare().marks[2][16] = kClosedMarks;
    // Both teams have closed 16, so the triple adds no marks and no points, yet it still counts as
    // the turn's first dart.
    hit(16, kTriple);  // scores nothing at all
    EXPECT_EQ(s().dart_no, 1);
    throw_dart(Dart::bull());
    EXPECT_EQ(s().dart_no, 2);
}

struct PointsCase {
    const char* what;
    int target;  // 15..20, or 14 for the bull
    int ring;    // the multiplier minus one
    int own_marks;
    int other_marks;
    int marks_after;
    int points;
};
void PrintTo(const PointsCase& c, std::ostream* os) { *os << c.what; }

class CricketPoints : public LegTest, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(CricketPoints, TeamOneHitsAgainstTeamTwo) {
    const PointsCase& c = GetParam();
    start(kCricket, 2);
    prepare().marks[1][c.target] = static_cast<int16_t>(c.own_marks);
    prepare().marks[2][c.target] = static_cast<int16_t>(c.other_marks);
    // The bull is thrown through its own constructors because hit() takes a number and a ring.
    if (c.target == kBullTarget) {
        if (c.ring == kSingle) throw_dart(Dart::bull());
        else throw_dart(Dart::double_bull());
    } else {
        hit(c.target, c.ring);
    }
    EXPECT_EQ(s().marks[1][c.target], c.marks_after);
    EXPECT_EQ(s().score[1], c.points);
    // Team 2 stays at 0, so the high score equals team 1's points in every row.
    EXPECT_EQ(s().high_score, c.points);
    EXPECT_EQ(s().score[2], 0);
    EXPECT_EQ(s().marks[2][c.target], c.other_marks);
}

// Marks past three score the number once each while the other team is open. For example, T18 on
// two marks uses one mark to close and scores the other two as 36.
INSTANTIATE_TEST_SUITE_P(
    Table, CricketPoints,
    ::testing::Values(
        PointsCase{"triple on an open number closes it", 20, kTriple, 0, 0, 3, 0},
        PointsCase{"reaching exactly three scores nothing", 20, kSingle, 2, 0, 3, 0},
        PointsCase{"two excess marks score twice the number", 18, kTriple, 2, 1, 3, 36},
        PointsCase{"one excess mark scores the number once", 20, kTriple, 1, 0, 3, 20},
        PointsCase{"a closed number scores while the other is open", 17, kDouble, 3, 1, 3, 34},
        PointsCase{"nothing once the other team has closed it", 18, kTriple, 2, 3, 3, 0},
        PointsCase{"nothing once both have closed it", 16, kTriple, 3, 3, 3, 0},
        PointsCase{"bull: one mark plus a double bull closes it", kBullTarget, kDouble, 1, 0, 3, 0},
        PointsCase{"bull: two marks plus a single bull closes it", kBullTarget, kSingle, 2, 0, 3, 0},
        PointsCase{"bull: two marks plus a double bull scores 50, not 25", kBullTarget, kDouble, 2, 0, 3, 50},
        PointsCase{"bull: single on a closed bull scores 25", kBullTarget, kSingle, 3, 2, 3, 25},
        PointsCase{"bull: double on a closed bull scores 50", kBullTarget, kDouble, 3, 0, 3, 50},
        PointsCase{"bull: nothing once both have closed it", kBullTarget, kDouble, 3, 3, 3, 0}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

struct GateCase {
    int team_count;
    std::vector<int> others;  // marks on 20 of teams 2..team_count
    bool scores;
};
void PrintTo(const GateCase& c, std::ostream* os) {
    *os << c.team_count << " teams, others' marks";
    for (int m : c.others) *os << ' ' << m;
}

class CricketGate : public LegTest, public ::testing::WithParamInterface<GateCase> {};

// Team 1 has closed 20 and hits a single 20; only the playing teams decide whether it scores.
TEST_P(CricketGate, ClosedNumberScoresWhileAnyPlayingTeamIsOpen) {
    const GateCase& c = GetParam();
    // Only teams 2 up to team_count get marks on 20. Targets a team is not given marks for stay at
    // their start values.
    start(kCricket, c.team_count);
    prepare().marks[1][20] = kClosedMarks;
    for (size_t i = 0; i < c.others.size(); ++i) prepare().marks[i + 2][20] = static_cast<int16_t>(c.others[i]);
    hit(20, kSingle);
    EXPECT_EQ(s().score[1], c.scores ? 20 : 0) << "teams: " << c.team_count;
}

// In each row, team 1's single 20 scores 20 exactly when at least one of the other playing teams
// has fewer than three marks on 20. With 3 teams and marks {3, 2}, team 3 is still open, so the
// dart scores.
INSTANTIATE_TEST_SUITE_P(Table, CricketGate,
                         ::testing::Values(GateCase{2, {0}, true}, GateCase{2, {3}, false},
                                           GateCase{3, {3, 2}, true}, GateCase{3, {2, 3}, true},
                                           GateCase{3, {3, 3}, false}, GateCase{4, {3, 3, 2}, true},
                                           GateCase{4, {0, 3, 3}, true}, GateCase{4, {3, 3, 3}, false}));

TEST_F(CricketTest, HighScoreFollowsTheLeaderAndNeverFalls) {
    start(kCricket, 2);
    prepare().marks[1][20] = kClosedMarks;
    prepare().marks[2][19] = kClosedMarks;
    // D20 on team 1's closed 20 scores 40 while team 2 is open there.
    hit(20, kDouble);
    EXPECT_EQ(s().high_score, 40);
    change_player();
    hit(19, kSingle);
    EXPECT_EQ(s().score[2], 19);
    // The high score keeps the maximum, 40, rather than the latest team's 19.
    EXPECT_EQ(s().high_score, 40);
}

TEST_F(CricketTest, LeaderClosingItsLastTargetWins) {
    start(kCricket, 2);
    close_all(prepare(), 1);
    // Everything is closed except 15, which has two marks. With 30 points equal to the high score,
    // team 1 is the leader, so the single 15 finishes the leg.
    prepare().marks[1][15] = 2;
    prepare().score[1] = prepare().high_score = 30;
    hit(15, kSingle);
    EXPECT_EQ(s().marks[1][15], kClosedMarks);
    EXPECT_TRUE(did(Fact::Kind::LegWon));
    EXPECT_FALSE(did(Fact::Kind::TurnEnded));
    EXPECT_EQ(s().game_done, 1);
    EXPECT_EQ(s().cur_team, 1);
}

TEST_F(CricketTest, WinsWithPointsLevelWithTheLeaderOrAllAtZero) {
    // Team 2 stays at 0 and team 3 matches team 1, so with three teams team 1 is level with the
    // leader at 0 and at 45. In both cases the closing bull wins.
    for (int other_score : {0, 45}) {
        start(kCricket, 3);
        close_all(prepare(), 1);
        prepare().marks[1][kBullTarget] = 2;
        prepare().score[1] = static_cast<int16_t>(other_score);
        prepare().score[3] = static_cast<int16_t>(other_score);
        prepare().high_score = static_cast<int16_t>(other_score);
        throw_dart(Dart::bull());
        EXPECT_EQ(s().game_done, 1) << "tied at " << other_score;
        EXPECT_TRUE(did(Fact::Kind::LegWon)) << "tied at " << other_score;
    }
}

// Team 1 closes everything while behind, then scores on 20, which team 2 has not closed.
TEST_F(CricketTest, TeamBehindWinsAtTheHitThatBringsItLevel) {
    start(kCricket, 2);
    close_all(prepare(), 1);
    prepare().marks[1][kBullTarget] = 2;
    prepare().score[2] = prepare().high_score = 40;

    // From two marks, the single bull closes the bull without scoring. Team 2 has no marks on 20,
    // so the next single 20 scores.
    throw_dart(Dart::bull());
    hit(20, kSingle);
    EXPECT_EQ(s().score[1], 20);
    // Team 1 has 20 against team 2's 40.
    EXPECT_FALSE(did(Fact::Kind::LegWon)) << "closed but behind: the game goes on";
    EXPECT_EQ(s().game_done, 0);

    hit(20, kSingle);  // third dart, level at 40
    EXPECT_EQ(s().score[1], 40);
    EXPECT_TRUE(did(Fact::Kind::LegWon));
    EXPECT_FALSE(did(Fact::Kind::TurnEnded)) << "a winning third dart passes no turn";
    EXPECT_EQ(s().game_done, 1);
    EXPECT_EQ(s().cur_team, 1);
    EXPECT_EQ(s().dart_no, 0);
}

TEST_F(CricketTest, AChangeToATeamClosedButBehindWinsNothing) {
    start(kCricket, 2);
    // Team 2 trails by 0 to 20, so the change of turn brings only TurnEnded and no LegWon.
    close_all(prepare(), 2);  // team 2 has closed everything but is behind
    prepare().score[1] = prepare().high_score = 20;
    change_player();
    EXPECT_EQ(facts, std::vector<Fact>{Fact::of(Fact::Kind::TurnEnded, 1)});
    EXPECT_EQ(s().cur_team, 2);
    EXPECT_EQ(s().game_done, 0);
}

TEST_F(CricketTest, ScoreStopsAtTheTopOfItsRange) {
    start(kCricket, 2);
    prepare().marks[1][20] = kClosedMarks;
    prepare().score[1] = prepare().high_score = 32700;
    hit(20, kTriple);
    // 32700 + 60 = 32760. The next T20 would make 32820, past the int16_t limit of 32767, so the
    // score stops at 32767, and the high score follows it.
    EXPECT_EQ(s().score[1], 32760);
    hit(20, kTriple);
    EXPECT_EQ(s().score[1], 32767);
    EXPECT_EQ(s().high_score, 32767);
    hit(20, kSingle);
    EXPECT_EQ(s().score[1], 32767);
    EXPECT_EQ(s().high_score, 32767);
}

// The board never offers these in Cricket; the rules refuse one that comes anyway, and nothing
// changes: no marks or points, and no dart counted.
TEST_F(CricketTest, NumberOutsideTheCricketTargetsIsRefused) {
    start(kCricket, 2);
    // One valid dart first, so the log and the state are not empty when the refusals are checked.
    hit(20, kTriple);
    const std::size_t logged = match.log().size();
    // The list includes the int16_t extremes. It also includes 25 and 14, which are refused as
    // ring numbers because the bull only comes through its own darts.
    for (int number : {-1, 0, 1, 13, 14, 21, 25, 32767, -32768}) {
        for (int mult : {1, 3}) {
            const MatchState before = s();
            EXPECT_FALSE(match.offers(Dart::ring(number, mult))) << number;
            EXPECT_FALSE(match.throw_dart(Dart::ring(number, mult)).has_value()) << number;
            EXPECT_EQ(s().marks, before.marks) << number;
            EXPECT_EQ(s().score, before.score) << number;
            EXPECT_EQ(s().high_score, before.high_score) << number;
            EXPECT_EQ(s(), before) << number;
        }
    }
    // A refused dart adds no log entry, and the count of entries done stays equal to the log's
    // length.
    EXPECT_EQ(match.log().size(), logged);
    EXPECT_EQ(match.done_count(), logged);
}

}  // namespace
}  // namespace quendel::testing
