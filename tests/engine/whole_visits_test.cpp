// Visits counted as leagues count them: every visit that does not win the leg is three darts,
// however it ended, and the one that wins counts the darts used; an account kept before visits
// had a length is brought to that count.

#include <gtest/gtest.h>

#include "whole_visits.h"
#include "whole_visits_match.h"

namespace quendel::testing {
namespace {

constexpr int kAnna = 1, kBen = 2;

TEST(WholeVisits, EveryVisitIsKeptAndCountsThreeDartsUnlessItWinsTheLeg) {
    const MatchPlay match = whole_visits_match();
    ASSERT_TRUE(match.won());
    const std::vector<Visit>& visits = match.record().legs.at(0).visits;
    const std::vector<VisitCount> expected = whole_visits_counts();
    ASSERT_EQ(visits.size(), expected.size());
    for (std::size_t v = 0; v < visits.size(); ++v) {
        SCOPED_TRACE("visit " + std::to_string(v + 1));
        EXPECT_EQ(visits[v].team, expected[v].team);
        EXPECT_EQ(int(visits[v].darts.size()), expected[v].entered);
        EXPECT_EQ(visits[v].length, expected[v].counted);
    }
    EXPECT_TRUE(visits[6].bust);
    EXPECT_EQ(visits[2].score_before, 121);  // Anna's pass leaves her score as it was
    EXPECT_EQ(visits[7].score_before, 50);
    EXPECT_TRUE(visits[8].won_leg);
}

TEST(WholeVisits, TheFiguresFollowTheCountAsPlayedAndFromTheAccount) {
    const MatchPlay match = whole_visits_match();
    const MatchFigures figures = match_figures(match.record());
    EXPECT_EQ(figures.team(kAnna), whole_visits_anna());
    EXPECT_EQ(figures.team(kBen), whole_visits_ben());
    EXPECT_EQ(match.match_figures(kAnna), whole_visits_anna());
    EXPECT_EQ(match.match_figures(kBen), whole_visits_ben());
    EXPECT_DOUBLE_EQ(*figures.team(kAnna).three_dart_average(), 64.5);
    EXPECT_DOUBLE_EQ(*figures.team(kAnna).first_nine_average(), 87.0);
    EXPECT_DOUBLE_EQ(*figures.team(kAnna).checkout_percentage(), 25.0);
    EXPECT_DOUBLE_EQ(*figures.team(kBen).three_dart_average(), 62.75);
    EXPECT_DOUBLE_EQ(*figures.team(kBen).first_nine_average(), 251.0 / 3);
    EXPECT_DOUBLE_EQ(*figures.team(kBen).checkout_percentage(), 0.0);
}

// T20 then Player Change: a visit of 60 in three darts, never a 180 average.
TEST(WholeVisits, PlayerChangeMakesTheVisitInProgressThreeDarts) {
    MatchPlay match(whole_visits_settings());
    match.change_player();  // Anna passes before a dart
    EXPECT_EQ(match.match_figures(kAnna).darts, 3);
    ASSERT_TRUE(match.throw_dart(Dart::treble(20)));
    EXPECT_EQ(match.match_figures(kBen).darts, 1);  // the visit is still on
    EXPECT_DOUBLE_EQ(*match.match_figures(kBen).three_dart_average(), 180.0);
    ASSERT_TRUE(match.change_player());
    EXPECT_EQ(match.match_figures(kBen).darts, 3);
    EXPECT_DOUBLE_EQ(*match.match_figures(kBen).three_dart_average(), 60.0);

    // Undo takes the whole visit back to where it stood, and the pass with it.
    ASSERT_TRUE(match.undo());
    EXPECT_EQ(match.match_figures(kBen).darts, 1);
    ASSERT_TRUE(match.undo());
    ASSERT_TRUE(match.undo());
    EXPECT_EQ(match.match_figures(kAnna).darts, 0);
    EXPECT_TRUE(match.record().legs.at(0).visits.empty());
}

// Cricket counts the same: marks per round are marks per three darts of whole visits.
TEST(WholeVisits, CricketCountsAVisitEndedWithPlayerChangeAsThreeDarts) {
    MatchSettings settings;
    settings.game = GameType::Cricket;
    MatchPlay match(settings);
    ASSERT_TRUE(match.throw_dart(Dart::treble(20)));
    EXPECT_DOUBLE_EQ(*match.match_figures(1).marks_per_round(), 9.0);  // 3 marks in one dart so far
    ASSERT_TRUE(match.change_player());
    EXPECT_DOUBLE_EQ(*match.match_figures(1).marks_per_round(), 3.0);  // 3 marks in three darts
    ASSERT_TRUE(match.change_player());                                // team 2 passes
    EXPECT_EQ(match.match_figures(2), (TeamFigures{.darts = 3, .first_nine_darts = 3}));
    EXPECT_DOUBLE_EQ(*match.match_figures(2).marks_per_round(), 0.0);
    EXPECT_EQ(match_figures(match.record()).team(1), match.match_figures(1));
}

TEST(WholeVisits, AnAccountKeptBeforeGetsItsPassesAndLengthsBack) {
    const MatchRecord played = whole_visits_match().record();
    const MatchRecord before = as_kept_before(played);
    ASSERT_EQ(before.legs[0].visits.size(), 7u);
    EXPECT_EQ(with_whole_visits(before), played);
    EXPECT_EQ(with_whole_visits(played), played);  // nothing to do twice
}

TEST(WholeVisits, PassesAreFoundFromTheOrderOfTurns) {
    using D = Dart;
    MatchSettings settings = whole_visits_settings();
    settings.teams = 3;
    LegRecord leg{1, 1, 2, 0, {}};
    // Team 2 starts; team 3 passes, then teams 2 and 3; team 1's last visit is still on.
    leg.visits = {Visit{2, 301, {{D::treble(20), 60, 0}}, false, false, 1},
                  Visit{1, 301, {{D::single(5), 5, 0}, {D::single(5), 5, 0}}, false, false, 2},
                  Visit{1, 291, {{D::single(1), 1, 0}}, false, false, 1}};
    MatchRecord record{settings, {leg}, 0};
    const std::vector<Visit> restored = with_whole_visits(record).legs[0].visits;
    const std::vector<Visit> expected = {
        Visit{2, 301, {{D::treble(20), 60, 0}}, false, false, 3},
        Visit{3, 301, {}, false, false, 3},
        Visit{1, 301, {{D::single(5), 5, 0}, {D::single(5), 5, 0}}, false, false, 3},
        Visit{2, 241, {}, false, false, 3},
        Visit{3, 301, {}, false, false, 3},
        Visit{1, 291, {{D::single(1), 1, 0}}, false, false, 1},  // may still have been on
    };
    EXPECT_EQ(restored, expected);
}

}  // namespace
}  // namespace quendel::testing
