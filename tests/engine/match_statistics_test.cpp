// The match statistics from accounts of matches: a scripted match against figures worked out by
// hand, the same figures dart by dart, and the edge cases.

#include <optional>
#include <string>
#include <vector>

#include "match_statistics.h"
#include "scripted_match.h"
#include "sets_and_legs.h"

#include <gtest/gtest.h>

namespace quendel::testing {
namespace {

constexpr int kAnna = 1, kBen = 2;

void expect_figure(std::optional<double> actual, std::optional<double> expected, const char* what) {
    ASSERT_EQ(actual.has_value(), expected.has_value()) << what;
    if (expected) {
        EXPECT_NEAR(*actual, *expected, 1e-9) << what;
    }
}

struct Derived {
    std::optional<double> average, first_nine, checkout, marks_per_round;
};

void expect_derived(const TeamFigures& figures, const Derived& expected) {
    expect_figure(figures.three_dart_average(), expected.average, "three-dart average");
    expect_figure(figures.first_nine_average(), expected.first_nine, "first-9 average");
    expect_figure(figures.checkout_percentage(), expected.checkout, "checkout percentage");
    expect_figure(figures.marks_per_round(), expected.marks_per_round, "marks per round");
}

// Worked out by hand from the visits of anna_v_ben(); every visit that does not win the leg
// counts three darts, the winning one the darts used:
//   leg 1  Anna 180, 81, bust (20 D5 10 from 40: 3 darts at a finish), 20 (miss D10 miss from
//          40: 3 more); 12 darts, 281 points, first nine 261; Ben 21 (2 darts and Player Change:
//          3), 180, 80 (T20 D10 miss from 100: 2 at a finish), D10 (1) wins on his 10th dart:
//          301 points, first nine 21 + 180 + 80 = 281, finish 20.
//   leg 2  Ben 140, 60 (6 darts, 200); Anna 177, then 124 out on D8 (1 at a finish), 6 darts.
//   leg 3  Anna 6, 180, then 115 out on D20 (1 at a finish), 9 darts; Ben 180, 81 through 48
//          (no finish: 48 is over 40), 6 darts, 261.
TEST(MatchStatistics, ScriptedMatchGivesTheFiguresWorkedOutByHand) {
    const MatchRecord record = anna_v_ben();
    const MatchFigures match = match_figures(record);

    const TeamFigures anna{.darts = 27, .points = 883, .first_nine_darts = 24, .first_nine_points = 863,
                           .checkout_darts = 8, .legs_won = 2, .visits_100 = 2, .visits_140 = 1, .visits_180 = 2,
                           .highest_finish = 124, .fewest_darts_won = 6, .marks = 0};
    const TeamFigures ben{.darts = 22, .points = 762, .first_nine_darts = 21, .first_nine_points = 742,
                          .checkout_darts = 3, .legs_won = 1, .visits_140 = 1, .visits_180 = 2,
                          .highest_finish = 20, .fewest_darts_won = 10, .marks = 0};
    EXPECT_EQ(match.team(kAnna), anna);
    EXPECT_EQ(match.team(kBen), ben);
    expect_derived(match.team(kAnna), {883.0 / 9, 107.875, 25.0, 0.0});
    expect_derived(match.team(kBen), {762.0 * 3 / 22, 106.0, 100.0 / 3, 0.0});
    EXPECT_EQ(match.team(3), TeamFigures{});
    expect_derived(match.team(3), {});

    // One leg: the first, which Ben won.
    const LegFigures first = leg_figures(record.legs[0], record.settings.leg_rules());
    EXPECT_EQ(first.team(kAnna), (TeamFigures{.darts = 12, .points = 281, .first_nine_darts = 9,
                                              .first_nine_points = 261, .checkout_darts = 6, .visits_180 = 1}));
    EXPECT_EQ(first.team(kBen), (TeamFigures{.darts = 10, .points = 301, .first_nine_darts = 9,
                                             .first_nine_points = 281, .checkout_darts = 3, .legs_won = 1,
                                             .visits_180 = 1, .highest_finish = 20,
                                             .fewest_darts_won = 10}));
    expect_derived(first.team(kAnna), {70.25, 87.0, 0.0, 0.0});
    expect_derived(first.team(kBen), {90.3, 281.0 / 3, 100.0 / 3, 0.0});

    EXPECT_EQ(sets_and_legs(record), (SetsAndLegs{{1, 0, 0, 0}, {2, 1, 0, 0}}));
}

// What the owner of a match does: each visit added as it begins, then updated after each dart
// (the bust arriving with the dart that busts). At every step the figures equal those of the
// account so far, and at the end those of the whole leg.
TEST(MatchStatistics, DartByDartFiguresEqualTheFiguresOfTheAccountSoFar) {
    const MatchRecord record = anna_v_ben();
    const LegRules rules = record.settings.leg_rules();
    MatchFigures finished;
    for (const LegRecord& played : record.legs) {
        LegFigures current(rules);
        LegRecord so_far = played;
        so_far.visits.clear();
        for (const Visit& visit : played.visits) {
            Visit growing{visit.team, visit.score_before, {}, false, false};
            so_far.visits.push_back(growing);
            current.add(growing);
            for (size_t i = 0; i < visit.darts.size(); ++i) {
                const bool last = i + 1 == visit.darts.size();
                growing.darts.push_back(visit.darts[i]);
                if (!visit.bust) growing.darts.back().scored = visit.darts[i].dart.points();
                if (last) growing = visit;  // the bust or the win comes with the last dart
                so_far.visits.back() = growing;
                current.update(growing);
                for (int team : {kAnna, kBen}) {
                    ASSERT_EQ(current.team(team), leg_figures(so_far, rules).team(team))
                        << "leg " << played.leg_number << ", team " << team << ", dart " << i + 1;
                }
            }
        }
        finished += current;
    }
    EXPECT_EQ(finished, match_figures(record));
}

TEST(MatchStatistics, AnOpenVisitCountsItsDartsUntilItsBustTakesThePointsBack) {
    LegFigures leg(LegRules{GameType::Game301, InRule::Straight, OutRule::Double});
    Visit visit = countdown_visit(1, 40, {Dart::single(20), Dart::doubled(5)}, VisitEnd::StillOn);
    leg.add(visit);
    EXPECT_EQ(leg.team(1).points, 30);
    EXPECT_EQ(leg.team(1).checkout_darts, 2);
    visit = countdown_visit(1, 40, {Dart::single(20), Dart::doubled(5), Dart::single(10)}, VisitEnd::Bust);
    leg.update(visit);
    EXPECT_EQ(leg.team(1), (TeamFigures{.darts = 3, .first_nine_darts = 3, .checkout_darts = 3}));
    leg.add(countdown_visit(2, 301, {}, VisitEnd::StillOn));  // the next team at the board, before its first dart
    EXPECT_EQ(leg.team(1).darts, 3);
    EXPECT_EQ(leg.team(2), TeamFigures{});
}

TEST(MatchStatistics, EdgeCases) {
    const LegRules double_out{GameType::Game501, InRule::Straight, OutRule::Double};
    const LegRules straight_out{GameType::Game501};
    const LegRules double_in{GameType::Game301, InRule::Double, OutRule::Double};
    struct Case {
        std::string name;
        LegRules rules;
        std::vector<Visit> visits;
        TeamFigures expected;  // team 1's
        Derived derived;
    };
    const std::vector<Case> cases{
        {"no darts", double_out, {}, {}, {}},
        {"a visit still on before its first dart", double_out, {countdown_visit(1, 501, {}, VisitEnd::StillOn)}, {}, {}},
        {"a visit passed before its first dart: three darts off the board", double_out,
         {countdown_visit(1, 501, {})},
         {.darts = 3, .first_nine_darts = 3},
         {0.0, 0.0, std::nullopt, 0.0}},
        {"passed at a finish: three darts at a double", double_out,
         {countdown_visit(1, 32, {})},
         {.darts = 3, .first_nine_darts = 3, .checkout_darts = 3},
         {0.0, 0.0, 0.0, 0.0}},
        {"Player Change after one dart at a finish: the two others at the score it left", double_out,
         {countdown_visit(1, 40, {Dart::single(8)})},
         {.darts = 3, .points = 8, .first_nine_darts = 3, .first_nine_points = 8, .checkout_darts = 3},
         {8.0, 8.0, 0.0, 0.0}},
        {"only misses", double_out,
         {countdown_visit(1, 501, {Dart::miss(), Dart::miss(), Dart::miss()})},
         {.darts = 3, .first_nine_darts = 3},
         {0.0, 0.0, std::nullopt, 0.0}},
        {"all busts", double_out,
         {countdown_visit(1, 40, {Dart::single(20), Dart::single(20)}, VisitEnd::Bust),
          countdown_visit(2, 501, {Dart::miss(), Dart::miss(), Dart::miss()}),
          countdown_visit(1, 40, {Dart::treble(20)}, VisitEnd::Bust),
          countdown_visit(2, 501, {Dart::miss(), Dart::miss(), Dart::miss()}),
          countdown_visit(1, 40, {Dart::single(19), Dart::single(20)}, VisitEnd::Bust)},
         // 40 and 20 left, 40, 40 (21 after S19 is odd): 4 darts at a finish, none won; each
         // busted visit three darts, the ones after the bust at no finish
         {.darts = 9, .first_nine_darts = 9, .checkout_darts = 4},
         {0.0, 0.0, 0.0, 0.0}},
        {"a leg won on the first dart", double_out,
         {countdown_visit(1, 50, {Dart::double_bull()}, VisitEnd::WonLeg)},
         {.darts = 1, .points = 50, .first_nine_darts = 1, .first_nine_points = 50, .checkout_darts = 1,
          .legs_won = 1, .highest_finish = 50, .fewest_darts_won = 1},
         {150.0, 150.0, 100.0, 0.0}},
        {"a leg won on the first dart, straight out: no darts at a finish counted", straight_out,
         {countdown_visit(1, 3, {Dart::single(3)}, VisitEnd::WonLeg)},
         {.darts = 1, .points = 3, .first_nine_darts = 1, .first_nine_points = 3, .legs_won = 1,
          .highest_finish = 3, .fewest_darts_won = 1},
         {9.0, 9.0, std::nullopt, 0.0}},
        {"darts before a double in opens count and score nothing", double_in,
         {Visit{1, 301, {{Dart::single(20), 0, 0}, {Dart::doubled(20), 40, 0}, {Dart::treble(20), 60, 0}}}},
         {.darts = 3, .points = 100, .first_nine_darts = 3, .first_nine_points = 100, .visits_100 = 1},
         {100.0, 100.0, std::nullopt, 0.0}},
        {"100, 139, 140, 177 and 180 fall in their bands; a busted 180 in none", straight_out,
         {countdown_visit(1, 501, {Dart::treble(20), Dart::doubled(20)}),
          countdown_visit(1, 501, {Dart::treble(20), Dart::treble(20), Dart::single(19)}),
          countdown_visit(1, 501, {Dart::treble(20), Dart::treble(20), Dart::single(20)}),
          countdown_visit(1, 501, {Dart::treble(20), Dart::treble(20), Dart::treble(19)}),
          countdown_visit(1, 501, {Dart::treble(20), Dart::treble(20), Dart::treble(20)}),
          countdown_visit(1, 170, {Dart::treble(20), Dart::treble(20), Dart::treble(20)}, VisitEnd::Bust)},
         // the first nine: 100 (two darts and Player Change), 139 and 140
         {.darts = 18, .points = 736, .first_nine_darts = 9, .first_nine_points = 379, .visits_100 = 2,
          .visits_140 = 2, .visits_180 = 1},
         {736.0 * 3 / 18, 379.0 / 3, std::nullopt, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LegFigures leg(c.rules);
        for (const Visit& visit : c.visits) leg.add(visit);
        EXPECT_EQ(leg.team(1), c.expected);
        expect_derived(leg.team(1), c.derived);
    }
}

// Cricket: marks per round; the figures of 301/501 are not counted even when a visit scores 100.
// A visit ended with Player Change counts three darts here too.
TEST(MatchStatistics, CricketCountsMarksAndTheLegWon) {
    const LegRules cricket{GameType::Cricket, InRule::Straight, OutRule::Double, CricketVariant::CutThroat};
    LegFigures leg(cricket);
    const Dart t20 = Dart::treble(20);
    leg.add(Visit{1, 0, {{t20, 0, 3}, {t20, 60, 3}, {t20, 60, 3}}});
    leg.add(Visit{2, 0, {{Dart::single(19), 0, 1}, {Dart::miss(), 0, 0}}, false, false, kDartsPerVisit});
    leg.add(Visit{1, 120, {{Dart::double_bull(), 0, 2}, {Dart::bull(), 0, 1}}, false, true});
    EXPECT_EQ(leg.team(1), (TeamFigures{.darts = 5, .points = 120, .first_nine_darts = 5, .first_nine_points = 120,
                                        .legs_won = 1, .fewest_darts_won = 5, .marks = 12}));
    expect_derived(leg.team(1), {72.0, 72.0, std::nullopt, 7.2});
    EXPECT_EQ(leg.team(2), (TeamFigures{.darts = 3, .first_nine_darts = 3, .marks = 1}));
    expect_derived(leg.team(2), {0.0, 0.0, std::nullopt, 1.0});
}

TEST(MatchStatistics, FiguresOfLegsAddUp) {
    const TeamFigures a{.darts = 12, .points = 300, .legs_won = 1, .highest_finish = 60, .fewest_darts_won = 12};
    const TeamFigures b{.darts = 15, .points = 301, .legs_won = 1, .highest_finish = 41, .fewest_darts_won = 15};
    const TeamFigures none{.darts = 9, .points = 200};
    TeamFigures sum = none;
    sum += a;
    sum += b;
    EXPECT_EQ(sum, (TeamFigures{.darts = 36, .points = 801, .legs_won = 2, .highest_finish = 60,
                                .fewest_darts_won = 12}));
}

TEST(MatchStatistics, WhichFiguresEachGameHas) {
    const LegRules cricket{GameType::Cricket};
    const LegRules straight{GameType::Game501};
    const LegRules double_out{GameType::Game501, InRule::Straight, OutRule::Double};
    const LegRules master_out{GameType::Game301, InRule::Double, OutRule::Master};
    struct Row {
        Figure figure;
        bool cricket, straight, double_out, master_out;
    };
    const std::vector<Row> rows{
        {Figure::ThreeDartAverage, false, true, true, true},
        {Figure::FirstNineAverage, false, true, true, true},
        {Figure::CheckoutPercentage, false, false, true, false},
        {Figure::Visits100, false, true, true, true},
        {Figure::Visits140, false, true, true, true},
        {Figure::Visits180, false, true, true, true},
        {Figure::HighestFinish, false, true, true, true},
        {Figure::FewestDartsInLegWon, true, true, true, true},
        {Figure::MarksPerRound, true, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.figure));
        EXPECT_EQ(figure_applies(row.figure, cricket), row.cricket);
        EXPECT_EQ(figure_applies(row.figure, straight), row.straight);
        EXPECT_EQ(figure_applies(row.figure, double_out), row.double_out);
        EXPECT_EQ(figure_applies(row.figure, master_out), row.master_out);
    }
}

TEST(MatchStatistics, ScoresAtAFinishUnderDoubleOut) {
    std::vector<int> finishes;
    for (int left = -2; left <= 501; ++left) {
        if (is_checkout_score(left)) finishes.push_back(left);
    }
    std::vector<int> expected{2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 50};
    EXPECT_EQ(finishes, expected);
}

TEST(MatchStatistics, SetsAndLegsWonCountEachSetOnItsOwn) {
    MatchRecord record;
    record.settings.legs_to_win_set = 2;
    record.settings.sets_to_win_match = 2;
    record.legs = {leg(1, 1, 1, 1, {}), leg(1, 2, 2, 2, {}), leg(1, 3, 1, 1, {}),  // set 1: team 1, 2-1
                   leg(2, 1, 2, 2, {}), leg(2, 2, 1, 2, {}),                       // set 2: team 2, 2-0
                   leg(3, 1, 1, 2, {}), leg(3, 2, 2, 0, {})};                      // set 3 goes on
    EXPECT_EQ(sets_and_legs(record), (SetsAndLegs{{1, 1, 0, 0}, {2, 4, 0, 0}}));
    EXPECT_EQ(sets_and_legs(MatchRecord{}), SetsAndLegs{});
}

}  // namespace
}  // namespace quendel::testing
