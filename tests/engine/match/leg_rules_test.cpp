// The rules a match can choose for its legs: double and master out, double and master in,
// cut-throat Cricket, the names on the scoreboard and the team that throws first.

#include <ostream>
#include <string>
#include <vector>

#include "leg_fixture.h"

namespace quendel::testing {
namespace {

using MatchTest = LegTest;

// One finish attempt: the out rule, team 1's score before the darts, the darts thrown, and the
// expected score, win and current team afterwards.
struct OutCase {
    const char* what;
    OutRule out;
    int left;
    std::vector<Dart> darts;
    int score_after;
    bool won;
    int cur_team_after;
};
void PrintTo(const OutCase& c, std::ostream* os) { *os << c.what; }

class OutRules : public MatchTest, public ::testing::WithParamInterface<OutCase> {};

TEST_P(OutRules, TeamOneFinishesOrBusts) {
    const OutCase& c = GetParam();
    settings.out = c.out;
    start(k501, 2);
    // Team 1's score is set by hand on the prepared copy, so the darts that follow are played with
    // the leg steps.
    prepare().score[1] = static_cast<int16_t>(c.left);
    bool bust = false;
    for (const Dart& dart : c.darts) {
        ASSERT_TRUE(throw_dart(dart)) << dart.name();
        // The flag is gathered over every dart, because facts holds only the last action's facts.
        bust = bust || did(Fact::Kind::Bust);
    }

    EXPECT_EQ(s().score[1], c.score_after);
    EXPECT_EQ(s().game_done, c.won);
    EXPECT_EQ(s().cur_team, c.cur_team_after);
    // A bust is expected exactly when the leg is not won, the turn has passed to team 2, and the
    // score is back where it started.
    const bool busts = !c.won && c.cur_team_after == 2 && c.score_after == c.left;
    EXPECT_EQ(did(Fact::Kind::LegWon), c.won);
    EXPECT_EQ(bust, busts);
}

// Under double out only a double, the double bull included, may reach exactly zero. Under master
// out a double or a treble may. Under either rule, reaching zero another way, leaving 1, or going
// below zero busts. Straight out lets any dart finish, and leaving 1 is allowed. For example, at
// 45, single 5 then 20 then 20 reaches zero on a single and busts back to 45.
INSTANTIATE_TEST_SUITE_P(
    Table, OutRules,
    ::testing::Values(
        OutCase{"double out: D20 finishes 40", OutRule::Double, 40, {Dart::doubled(20)}, 0, true, 1},
        OutCase{"double out: the double bull finishes 50", OutRule::Double, 50, {Dart::double_bull()}, 0, true, 1},
        OutCase{"double out: D1 finishes 2", OutRule::Double, 2, {Dart::doubled(1)}, 0, true, 1},
        OutCase{"double out: single then double", OutRule::Double, 60, {Dart::single(20), Dart::doubled(20)}, 0, true, 1},
        OutCase{"double out: exact 0 with a single busts", OutRule::Double, 20, {Dart::single(20)}, 20, false, 2},
        OutCase{"double out: exact 0 with a treble busts", OutRule::Double, 60, {Dart::treble(20)}, 60, false, 2},
        OutCase{"double out: exact 0 with the bull busts", OutRule::Double, 25, {Dart::bull()}, 25, false, 2},
        OutCase{"double out: leaving 1 busts", OutRule::Double, 21, {Dart::single(20)}, 21, false, 2},
        OutCase{"double out: below zero busts", OutRule::Double, 10, {Dart::treble(20)}, 10, false, 2},
        OutCase{"double out: the bust puts back the turn's start", OutRule::Double, 45,
                {Dart::single(5), Dart::single(20), Dart::single(20)}, 45, false, 2},
        OutCase{"double out: leaving 2 goes on", OutRule::Double, 22, {Dart::single(20)}, 2, false, 1},
        OutCase{"master out: T20 finishes 60", OutRule::Master, 60, {Dart::treble(20)}, 0, true, 1},
        OutCase{"master out: D20 finishes 40", OutRule::Master, 40, {Dart::doubled(20)}, 0, true, 1},
        OutCase{"master out: the double bull finishes 50", OutRule::Master, 50, {Dart::double_bull()}, 0, true, 1},
        OutCase{"master out: exact 0 with a single busts", OutRule::Master, 20, {Dart::single(20)}, 20, false, 2},
        OutCase{"master out: leaving 1 busts", OutRule::Master, 4, {Dart::single(3)}, 4, false, 2},
        OutCase{"master out: below zero busts", OutRule::Master, 30, {Dart::treble(20)}, 30, false, 2},
        OutCase{"straight out: leaving 1 goes on", OutRule::Straight, 21, {Dart::single(20)}, 1, false, 1},
        OutCase{"straight out: a single finishes", OutRule::Straight, 20, {Dart::single(20)}, 0, true, 1}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// One first turn from 501 under an in rule: the darts, then the expected score and whether team 1
// has opened.
struct InCase {
    const char* what;
    InRule in;
    std::vector<Dart> darts;  // team 1's first turn from 501
    int score_after;
    bool opened_after;
};
void PrintTo(const InCase& c, std::ostream* os) { *os << c.what; }

class InRules : public MatchTest, public ::testing::WithParamInterface<InCase> {};

TEST_P(InRules, NothingScoresUntilTheTeamOpens) {
    const InCase& c = GetParam();
    settings.in = c.in;
    start(k501, 2);
    // Under double or master in, team 1 starts the leg unopened.
    EXPECT_FALSE(s().opened[1]);
    for (const Dart& dart : c.darts) ASSERT_TRUE(throw_dart(dart));
    EXPECT_EQ(s().score[1], c.score_after);
    EXPECT_EQ(s().opened[1], c.opened_after);
    EXPECT_FALSE(s().opened[2]) << "each team opens for itself";
    // Every row throws three darts, so three undos return to the start of the leg.
    ASSERT_TRUE(match.undo());
    ASSERT_TRUE(match.undo());
    ASSERT_TRUE(match.undo());
    EXPECT_FALSE(s().opened[1]) << "undo takes the opening back";
}

TEST_F(MatchTest, UnderAStraightInEveryTeamHasOpenedFromTheStart) {
    start(k501, 3);
    // Under straight in, every team slot has opened from the start, including slots beyond the
    // three teams in play.
    for (int team = 1; team <= kTeamSlots; ++team) EXPECT_TRUE(s().opened[team]) << team;
    throw_dart(Dart::single(1));
    EXPECT_EQ(s().score[1], 500);
}

// Points count from the opening dart on. Under double in, single 20 scores nothing, then D20 and
// single 20 score 40 + 20, leaving 441, and the double bull opens for 50, leaving 451. Under
// master in, two trebles score 120, leaving 381, and D5 plus single 1 score 11, leaving 490.
INSTANTIATE_TEST_SUITE_P(
    Table, InRules,
    ::testing::Values(
        InCase{"double in: singles and trebles score nothing", InRule::Double,
               {Dart::single(20), Dart::treble(20), Dart::bull()}, 501, false},
        InCase{"double in: opened by the second dart, which scores", InRule::Double,
               {Dart::single(20), Dart::doubled(20), Dart::single(20)}, 441, true},
        InCase{"double in: the double bull opens", InRule::Double,
               {Dart::miss(), Dart::miss(), Dart::double_bull()}, 451, true},
        InCase{"master in: a treble opens mid-turn", InRule::Master,
               {Dart::single(20), Dart::treble(20), Dart::treble(20)}, 381, true},
        InCase{"master in: a double opens", InRule::Master, {Dart::doubled(5), Dart::single(1), Dart::miss()}, 490, true}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(MatchTest, AnOpeningDartThatBustsLeavesTheTeamUnopened) {
    settings.in = InRule::Double;
    start(k301, 2);
    prepare().score[1] = 30;  // a team that has not opened, on 30
    // Under double in the single cannot open the team, so it scores nothing.
    throw_dart(Dart::single(20));
    EXPECT_EQ(s().score[1], 30) << "an unopened team's single scores nothing and cannot bust";
    // The opening double would take 40 off 30, below zero: it busts, the team stays unopened, and
    // the turn passes.
    throw_dart(Dart::doubled(20));
    EXPECT_EQ(s().score[1], 30);
    EXPECT_FALSE(s().opened[1]);
    EXPECT_EQ(s().cur_team, 2);
}

// Cut-throat: team 1 has closed 20 and throws a treble 20.
struct CutThroatCase {
    // Each row fixes the number of teams, the marks on 20 that teams 2 onward start with, and the
    // scores expected for every team in play.
    const char* what;
    int teams;
    std::vector<int> others_marks;  // on 20, teams 2..
    std::vector<int> scores_after;  // teams 1..
};
void PrintTo(const CutThroatCase& c, std::ostream* os) { *os << c.what; }

class CutThroatPoints : public MatchTest, public ::testing::WithParamInterface<CutThroatCase> {};

TEST_P(CutThroatPoints, GoToEveryOtherTeamWithTheNumberOpen) {
    const CutThroatCase& c = GetParam();
    settings.cricket = CricketVariant::CutThroat;
    start(kCricket, c.teams);
    // Team 1 starts with 20 closed, so its treble 20 can only score.
    prepare().marks[1][20] = kClosedMarks;
    for (std::size_t i = 0; i < c.others_marks.size(); ++i) {
        prepare().marks[i + 2][20] = static_cast<int16_t>(c.others_marks[i]);
    }
    throw_dart(Dart::treble(20));
    for (std::size_t i = 0; i < c.scores_after.size(); ++i) {
        EXPECT_EQ(s().score[i + 1], c.scores_after[i]) << "team " << i + 1;
    }
    ASSERT_EQ(facts.front().kind, Fact::Kind::DartScored);
    // The dart counts 3 marks when any opponent received points, and 0 when every opponent had
    // closed 20: for example, the {3} row ends with scores {0, 0}.
    EXPECT_EQ(facts.front().dart.marks, c.scores_after == std::vector<int>(c.teams, 0) ? 0 : 3);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CutThroatPoints,
    ::testing::Values(CutThroatCase{"to the one open opponent", 2, {0}, {0, 60}},
                      CutThroatCase{"to nobody once all have closed", 2, {3}, {0, 0}},
                      CutThroatCase{"to each open opponent, not a closed one", 3, {3, 1}, {0, 0, 60}},
                      CutThroatCase{"to every open opponent", 4, {2, 0, 1}, {0, 60, 60, 60}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Team 1 has every target closed except 15, which has 2 marks, so its single 15 closes the last
// target. It wins only with a score no higher than the lowest other, here 40: on 0 or 40 it wins,
// on 41 it does not.
TEST_F(MatchTest, CutThroatIsWonClosedWithNoMorePointsThanAnyOther) {
    settings.cricket = CricketVariant::CutThroat;
    for (int own : {0, 40, 41}) {
        start(kCricket, 3);
        for (int n = kBullTarget; n <= kLastTarget; ++n) prepare().marks[1][n] = kClosedMarks;
        prepare().marks[1][15] = 2;
        prepare().score[1] = static_cast<int16_t>(own);
        prepare().score[2] = 40;
        prepare().score[3] = 55;
        throw_dart(Dart::single(15));
        const bool wins = own <= 40;
        EXPECT_EQ(s().game_done, wins) << "team 1 on " << own;
        EXPECT_EQ(did(Fact::Kind::LegWon), wins) << "team 1 on " << own;
    }
}

TEST_F(MatchTest, TheStarterThrowsFirstAndTheRoundTurnsAtIt) {
    // The leg is started directly with team 2 as the starter and set as the prepared copy, so the
    // changes that follow run on the leg steps.
    prepared = start_leg(MatchState{}, leg_start(settings_for(k501, 3), 2)).state;
    EXPECT_EQ(s().cur_team, 2);
    EXPECT_EQ(s().round_no, 1);
    change_player();
    EXPECT_EQ(s().cur_team, 3);
    change_player();
    // Team 1 still throws in round 1, because the round counts from the starter.
    EXPECT_EQ(s().cur_team, 1);
    EXPECT_EQ(s().round_no, 1);
    change_player();
    EXPECT_EQ(s().cur_team, 2);
    // Play returning to the starter, team 2, begins round 2.
    EXPECT_EQ(s().round_no, 2);
}

}  // namespace
}  // namespace quendel::testing
