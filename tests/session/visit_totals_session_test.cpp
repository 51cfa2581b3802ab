// Visits entered as their totals through the session, mixed with darts: what each total does to
// the score, the turn and the figures; refusals that change nothing; undo and redo of a whole
// visit; and a saved game with totals that resumes as it stood.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "match/saved_match.h"
#include "match_session.h"

using namespace quendel;

namespace {

MatchSettings game_of(GameType game, OutRule out) {
    MatchSettings settings;
    settings.game = game;
    settings.out = out;
    return settings;
}

// The facts of every step the session tells, by kind.
struct Told {
    explicit Told(MatchSession& session) {
        QObject::connect(&session, &MatchSession::acted, [this](const MatchEvent& event) { last = event.facts; });
    }
    bool has(Fact::Kind kind) const { return first_fact(last, kind) != nullptr; }
    std::vector<Fact> last;
};

struct TotalCase {
    std::string name;
    GameType game;
    OutRule out;
    std::vector<int> before;  // team 1's totals before the one tried, team 2 scoring 0 between them
    int total;
    int darts = kDartsPerVisit;  // asked when the total wins the leg
    int at_double = 0;
    // What it does.
    TotalVerdict verdict;
    int left;               // team 1's score after it
    int team_darts;         // team 1's darts in the leg
    int team_points;
    double average;         // team 1's three-dart average
    std::optional<double> checkout{};  // team 1's checkout percentage (double out)
};
void PrintTo(const TotalCase& c, std::ostream* os) { *os << c.name; }

class TotalsThroughTheSession : public ::testing::TestWithParam<TotalCase> {};

TEST_P(TotalsThroughTheSession, ScoreTurnAndFigures) {
    const TotalCase& c = GetParam();
    MatchSession session;
    session.new_match(game_of(c.game, c.out));
    Told told(session);
    for (int total : c.before) {
        ASSERT_TRUE(session.enter_total({total, kDartsPerVisit, 0})) << total;
        ASSERT_TRUE(session.enter_total({0, kDartsPerVisit, 0}));
    }
    EXPECT_EQ(session.check_total(c.total).verdict, c.verdict);
    const std::size_t steps = session.play()->log().size();
    const bool taken = session.enter_total({c.total, c.darts, c.at_double});
    const MatchPlay& play = *session.play();
    const bool refused = c.verdict == TotalVerdict::AboveMost || c.verdict == TotalVerdict::Impossible;
    EXPECT_EQ(taken, !refused);
    EXPECT_EQ(play.log().size(), steps + (refused ? 0 : 1));
    const MatchState& leg = play.leg();
    EXPECT_EQ(leg.score[1], c.left);
    if (!refused) {
        EXPECT_EQ(told.has(Fact::Kind::Bust), c.verdict == TotalVerdict::Busts);
        EXPECT_EQ(told.has(Fact::Kind::LegWon), c.verdict == TotalVerdict::Finishes);
        if (c.verdict != TotalVerdict::Finishes) {
            EXPECT_EQ(leg.cur_team, 2) << "the turn passes";
        }
    }
    const TeamFigures figures = play.match_figures(1);
    EXPECT_EQ(figures.darts, c.team_darts);
    EXPECT_EQ(figures.points, c.team_points);
    ASSERT_TRUE(figures.three_dart_average() || c.team_darts == 0);
    if (c.team_darts > 0) {
        EXPECT_NEAR(*figures.three_dart_average(), c.average, 0.005);
    }
    if (c.checkout) {
        ASSERT_TRUE(figures.checkout_percentage());
        EXPECT_NEAR(*figures.checkout_percentage(), *c.checkout, 0.005);
    }
    if (c.verdict == TotalVerdict::Finishes) {
        EXPECT_EQ(figures.legs_won, 1);
        EXPECT_EQ(figures.fewest_darts_won, c.team_darts);
        EXPECT_EQ(figures.highest_finish, c.total);
    }
}

constexpr auto k301 = GameType::Game301;
constexpr auto k501 = GameType::Game501;
constexpr auto kStraight = OutRule::Straight;
constexpr auto kDouble = OutRule::Double;
constexpr auto kMaster = OutRule::Master;
using V = TotalVerdict;

INSTANTIATE_TEST_SUITE_P(
    Table, TotalsThroughTheSession,
    ::testing::Values(
        TotalCase{"Nothing", k501, kStraight, {}, 0, 3, 0, V::Scores, 501, 3, 0, 0.0},
        TotalCase{"TwentySix", k501, kStraight, {}, 26, 3, 0, V::Scores, 475, 3, 26, 26.0},
        TotalCase{"Ton", k501, kStraight, {}, 100, 3, 0, V::Scores, 401, 3, 100, 100.0},
        TotalCase{"OneEighty", k501, kStraight, {}, 180, 3, 0, V::Scores, 321, 3, 180, 180.0},
        TotalCase{"OneSeventyNineIsRefused", k501, kStraight, {100}, 179, 3, 0, V::Impossible, 401, 3, 100, 100.0},
        TotalCase{"OneEightyOneIsRefused", k501, kStraight, {}, 181, 3, 0, V::AboveMost, 501, 0, 0, 0.0},
        TotalCase{"TooFarBusts", k301, kStraight, {180, 81}, 60, 3, 0, V::Busts, 40, 9, 261, 87.0},
        TotalCase{"LeavingOneBustsUnderDoubleOut", k301, kDouble, {180}, 120, 3, 0, V::Busts, 121, 6, 180, 90.0},
        TotalCase{"NoDoubleFinishBusts", k301, kDouble, {133}, 168, 3, 0, V::Busts, 168, 6, 133, 66.5},
        TotalCase{"StraightOutInOne", k301, kStraight, {180, 61}, 60, 1, 0, V::Finishes, 0, 7, 301, 129.0},
        TotalCase{"StraightOutInTwo", k301, kStraight, {180, 21}, 100, 2, 0, V::Finishes, 0, 8, 301, 112.875},
        TotalCase{"StraightOutInThree", k301, kStraight, {180}, 121, 3, 0, V::Finishes, 0, 6, 301, 150.5},
        TotalCase{"DoubleOutInOne", k301, kDouble, {180, 81}, 40, 1, 1, V::Finishes, 0, 7, 301, 129.0, 100.0},
        TotalCase{"DoubleOutInTwoOneAtADouble", k301, kDouble, {180, 21}, 100, 2, 1, V::Finishes, 0, 8, 301, 112.875,
                  100.0},
        TotalCase{"DoubleOutInThreeTwoAtADouble", k301, kDouble, {180}, 121, 3, 2, V::Finishes, 0, 6, 301, 150.5,
                  50.0},
        TotalCase{"MasterOutInOne", k301, kMaster, {180, 61}, 60, 1, 0, V::Finishes, 0, 7, 301, 129.0},
        TotalCase{"MasterOutInTwo", k301, kMaster, {180, 21}, 100, 2, 0, V::Finishes, 0, 8, 301, 112.875},
        TotalCase{"MasterOutInThree", k301, kMaster, {180}, 121, 3, 0, V::Finishes, 0, 6, 301, 150.5}),
    [](const ::testing::TestParamInfo<TotalCase>& info) { return info.param.name; });

// A finish takes only the darts that can make it: 121 needs three, and a double out asks for
// at least one dart at a double.
TEST(VisitTotals, AFinishWithAnswersThatCannotMakeItIsRefused) {
    MatchSession session;
    session.new_match(game_of(k301, kDouble));
    ASSERT_TRUE(session.enter_total({180, 3, 0}));
    ASSERT_TRUE(session.enter_total({0, 3, 0}));
    const TotalCheck check = session.check_total(121);
    EXPECT_EQ(check.verdict, V::Finishes);
    EXPECT_EQ(check.fewest_darts, 3);
    EXPECT_TRUE(check.asks_at_double);
    EXPECT_FALSE(session.enter_total({121, 2, 1}));
    EXPECT_FALSE(session.enter_total({121, 3, 0}));
    EXPECT_FALSE(session.enter_total({121, 3, 4}));
    EXPECT_EQ(session.state().score[1], 121);
    EXPECT_TRUE(session.enter_total({121, 3, 1}));
}

// Darts and totals mix; a visit begun with darts takes no total, in any game; Cricket takes none.
TEST(VisitTotals, MixWithDartsButNotWithinAVisit) {
    MatchSession session;
    session.new_match(game_of(k501, kStraight));
    ASSERT_TRUE(session.throw_dart(Dart::treble(20)));
    EXPECT_EQ(session.check_total(100).verdict, V::VisitBegun);
    EXPECT_FALSE(session.enter_total({100, 3, 0}));
    ASSERT_TRUE(session.throw_dart(Dart::single(20)));
    ASSERT_TRUE(session.throw_dart(Dart::single(5)));
    EXPECT_TRUE(session.enter_total({45, 3, 0}));  // team 2
    EXPECT_TRUE(session.throw_dart(Dart::treble(19)));  // team 1 again, dart by dart
    EXPECT_EQ(session.state().score[1], 501 - 85 - 57);
    EXPECT_EQ(session.state().score[2], 456);

    MatchSession cricket;
    cricket.new_match(game_of(GameType::Cricket, kStraight));
    EXPECT_EQ(cricket.check_total(60).verdict, V::NotCountdown);
    EXPECT_FALSE(cricket.enter_total({60, 3, 0}));
}

// One undo takes back the whole visit, a finish and its leg too; redo plays it again the same.
TEST(VisitTotals, UndoTakesBackTheWholeVisitAndRedoPlaysItAgain) {
    MatchSession session;
    session.new_match(game_of(k301, kDouble));
    ASSERT_TRUE(session.enter_total({180, 3, 0}));
    ASSERT_TRUE(session.enter_total({26, 3, 0}));
    ASSERT_TRUE(session.enter_total({121, 3, 1}));
    ASSERT_TRUE(session.play()->won());
    EXPECT_EQ(session.next_undo()->name(), "Total 121");

    ASSERT_TRUE(session.undo());
    EXPECT_FALSE(session.play()->won());
    EXPECT_EQ(session.state().score[1], 121);
    EXPECT_EQ(session.state().cur_team, 1);
    EXPECT_EQ(session.play()->match_figures(1).darts, 3);
    ASSERT_TRUE(session.undo());
    EXPECT_EQ(session.state().score[2], 301);
    EXPECT_EQ(session.play()->match_figures(2).darts, 0);

    ASSERT_TRUE(session.redo());
    ASSERT_TRUE(session.redo());
    EXPECT_TRUE(session.play()->won());
    EXPECT_EQ(session.play()->match_figures(1).legs_won, 1);
    EXPECT_EQ(session.play()->match_figures(1).darts, 6);
    EXPECT_EQ(session.play()->match_figures(2).points, 26);
}

// The saved game keeps totals and resumes them as they stood, the ones waiting for redo too; a
// total the file spells wrong makes it no saved game.
TEST(VisitTotals, ASavedGameWithTotalsResumes) {
    MatchSession session;
    MatchSettings totals_first = game_of(k301, kDouble);
    totals_first.totals_first = true;
    session.new_match(totals_first);
    ASSERT_TRUE(session.enter_total({100, 3, 0}));
    ASSERT_TRUE(session.throw_dart(Dart::treble(20)));
    ASSERT_TRUE(session.change_player());
    ASSERT_TRUE(session.enter_total({161, 3, 0}));
    ASSERT_TRUE(session.enter_total({0, 3, 0}));
    ASSERT_TRUE(session.enter_total({40, 1, 1}));
    ASSERT_TRUE(session.undo());
    const std::string text = write_saved_match(*session.play(), {k301, 2}, "key");
    EXPECT_NE(text.find("done =100 T20 change =161 =0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("undone =40:1:1\n"), std::string::npos) << text;

    std::optional<SavedMatch> saved = read_saved_match(text);
    ASSERT_TRUE(saved);
    MatchSession resumed;
    resumed.resume(std::move(saved->match), saved->key);
    EXPECT_EQ(resumed.play()->record(), session.play()->record());
    EXPECT_TRUE(resumed.play()->settings().totals_first);
    EXPECT_EQ(resumed.state(), session.state());
    ASSERT_TRUE(resumed.redo());
    EXPECT_TRUE(resumed.play()->won());
    EXPECT_EQ(resumed.play()->match_figures(1).checkout_darts, 1);

    // The journal's lines for a total read as the whole text does.
    std::optional<SavedMatch> journaled = read_saved_match(text + "redo\n");
    ASSERT_TRUE(journaled);
    EXPECT_TRUE(journaled->match.won());

    for (const char* broken : {"=", "=abc", "=40:1", "=-5", "=181", "=40:1:1:1"}) {
        std::string edited = text;
        edited.replace(edited.find("=161"), 4, broken);
        EXPECT_FALSE(read_saved_match(edited)) << broken;
    }
}

}  // namespace
