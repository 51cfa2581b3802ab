// A match of legs and sets: who starts each leg, the win of a leg, a set and the match, the
// account of its visits, and undo and redo across legs and sets.

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "leg_fixture.h"
#include "match_play_support.h"

namespace quendel::testing {
namespace {

// Only the game, the team count, the legs to win a set and the sets to win the match are set;
// every other setting keeps its default, so match_of(k301, 2, 3, 2) is 301 for two teams, first to
// two sets of first to three legs.
MatchSettings match_of(GameType game, int teams, int legs, int sets) {
    MatchSettings settings;
    settings.game = game;
    settings.teams = teams;
    settings.legs_to_win_set = legs;
    settings.sets_to_win_match = sets;
    return settings;
}

// One row of the starter table, where every leg is won by the team that started it, so the list's
// length is the number of legs the match runs to and its entries are each leg's starter in order.
struct RotationCase {
    int teams;
    int legs;
    int sets;
    std::vector<int> starters;  // of every leg, in order, when each leg's starter wins it
    int first = 1;              // the first leg's starter, as the players settled it
};
// Lets a failing case print as its team count and first starter rather than as raw bytes.
void PrintTo(const RotationCase& c, std::ostream* os) { *os << c.teams << " teams, " << c.first << " first"; }

class StarterRotation : public ::testing::TestWithParam<RotationCase> {};

// Walks the whole match one leg at a time; before each leg it checks that the starter is at the
// board, that the round count restarts at 1 and that starter_of agrees for the current set and
// leg.
TEST_P(StarterRotation, LegByLegAndSetBySet) {
    const RotationCase& c = GetParam();
    MatchSettings settings = match_of(k301, c.teams, c.legs, c.sets);
    settings.first_starter = c.first;
    MatchPlay match(settings);
    std::vector<int> starters;
    while (!match.won()) {
        // Stops a match that never ends after 100 legs, well past the longest row of the table.
        ASSERT_LT(starters.size(), 100u);
        const int starter = match.leg_starter();
        EXPECT_EQ(match.leg().cur_team, starter);
        EXPECT_EQ(match.leg().round_no, 1) << "every leg counts its rounds from 1";
        EXPECT_EQ(starter, match.starter_of(match.set_number(), match.leg_number()));
        starters.push_back(starter);
        // The starter always wins its own leg, so the record's winner of each leg must equal its
        // starter as well.
        win_leg(match, starter);
    }
    EXPECT_EQ(starters, c.starters);
    ASSERT_EQ(match.record().legs.size(), c.starters.size());
    for (std::size_t i = 0; i < c.starters.size(); ++i) {
        EXPECT_EQ(match.record().legs[i].starter, c.starters[i]) << "leg " << i;
        EXPECT_EQ(match.record().legs[i].winner, c.starters[i]) << "leg " << i;
    }
}

// With 3 teams, 2 legs and 2 sets, set 1 runs 1,2,3,1 and team 1 wins it on its second leg; sets 2
// and 3 run 2,3,1,2 and 3,1,2,3; set 4 runs 1,2,3,1 and gives team 1 its second set, which makes
// 16 legs, with the rotation carrying on across sets.
INSTANTIATE_TEST_SUITE_P(
    Table, StarterRotation,
    ::testing::Values(
        // A starts legs 1, 3, 5 of the first set and B legs 1, 3, 5 of the second.
        RotationCase{2, 3, 2, {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1}},
        RotationCase{2, 3, 1, {1, 2, 1, 2, 1}},
        RotationCase{3, 2, 2, {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1}},
        RotationCase{4, 2, 2, {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1}},
        RotationCase{4, 1, 3, {1, 2, 3, 4, 1, 2, 3, 4, 1}},
        // The rotation starts from whoever was settled on to throw first.
        RotationCase{2, 3, 2, {2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2}, 2},
        RotationCase{3, 2, 2, {2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2}, 2},
        RotationCase{3, 3, 1, {3, 1, 2, 3, 1, 2, 3}, 3},
        RotationCase{4, 2, 2, {4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4}, 4},
        RotationCase{4, 1, 3, {3, 4, 1, 2, 3, 4, 1, 2, 3}, 3},
        // A starter beyond the teams in play is no team: the first slot starts.
        RotationCase{2, 3, 1, {1, 2, 1, 2, 1}, 3}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(MatchPlay, LegSetAndMatchWinsAreFactsAndTheNextLegBeginsInTheSameStep) {
    MatchSettings settings = match_of(k301, 2, 2, 2);
    settings.names = {"Anna", "Ben", "Team 3", "Team 4"};
    MatchPlay match(settings);

    // Team 1 starts leg 1 by default; one leg of the two a set needs is not a set, so the new leg
    // begins inside the same outcome.
    Outcome leg = win_leg(match, 1);
    ASSERT_TRUE(leg.has(Fact::Kind::LegBegun));
    EXPECT_FALSE(leg.has(Fact::Kind::SetWon));
    ASSERT_EQ(leg.facts.size(), 3u) << "the winning dart, the win, then the new leg with its starter";
    EXPECT_EQ(leg.facts[1], Fact::of_leg(Fact::Kind::LegWon, 1, 1, 1, {0, 1, 0, 0, 0}));
    EXPECT_EQ(leg.facts[2], Fact::of_leg(Fact::Kind::LegBegun, 2, 1, 2));
    EXPECT_EQ(match.leg_number(), 2);
    EXPECT_EQ(match.leg().cur_team, 2);
    EXPECT_FALSE(match.leg().game_done);

    // Team 2 starts and wins leg 2, which levels the set at one leg each; team 1 then starts leg 3
    // and wins it, reaching the two legs the set needs.
    Outcome set = win_leg(match, 2);
    EXPECT_FALSE(set.has(Fact::Kind::SetWon));
    set = win_leg(match, 1);
    ASSERT_TRUE(set.has(Fact::Kind::SetWon));
    // The set win comes third, after the winning dart and the leg win, so facts[2] is SetWon and
    // not LegBegun.
    EXPECT_EQ(set.facts[2], Fact::of_leg(Fact::Kind::SetWon, 1, 1, 3, {0, 1, 0, 0, 0}));
    EXPECT_EQ(match.set_number(), 2);
    EXPECT_EQ(match.legs_won(1), 0) << "a new set counts legs from nothing";
    EXPECT_EQ(match.sets_won(1), 1);

    // Sets won stand at 1 to 0; team 1 must win two more legs of set 2 to take the second set and
    // with it the match.
    win_leg(match, 2);  // set 2, leg 1 (Ben starts it)
    const Outcome won = win_leg(match, 1);
    EXPECT_FALSE(won.has(Fact::Kind::MatchWon));
    const Outcome final_leg = win_leg(match, 1);
    ASSERT_TRUE(final_leg.has(Fact::Kind::MatchWon));
    // Once the match is won no further leg begins, so the outcome ends with MatchWon.
    EXPECT_FALSE(final_leg.has(Fact::Kind::LegBegun));
    EXPECT_EQ(final_leg.facts.back(), Fact::of_leg(Fact::Kind::MatchWon, 1, 2, 3, {0, 2, 0, 0, 0}));
    EXPECT_TRUE(match.won());
    EXPECT_EQ(match.winner(), 1);
    EXPECT_EQ(match.record().winner, 1);
    // Each action on a won match returns an empty optional instead of an outcome.
    EXPECT_FALSE(match.change_player().has_value()) << "a won match takes nothing more";
    EXPECT_FALSE(match.throw_dart(Dart::single(1)).has_value());
}

// Under double out, team 1 scores 180 and leaves 121, team 2 throws one dart for 5 and ends its
// turn at 296, and team 1's T20 T20 would leave 1, which busts and keeps the score at 121; after
// team 2's pass, T19 T16 D8 makes 57 + 48 + 16 = 121 and checks out.
TEST(MatchPlay, TheRecordHoldsEveryVisitWithWhatEachDartDid) {
    MatchSettings settings = match_of(k301, 2, 2, 1);
    settings.out = OutRule::Double;
    MatchPlay match(settings);
    for (const Dart& d : {Dart::treble(20), Dart::treble(20), Dart::treble(20)}) match.throw_dart(d);  // 121
    match.throw_dart(Dart::single(5));
    // The three trebles ended team 1's turn, so the single 5 was team 2's; this change ends that
    // one-dart visit.
    match.change_player();                                                                             // B: 296
    for (const Dart& d : {Dart::treble(20), Dart::treble(20)}) match.throw_dart(d);  // leaves 1: bust
    ASSERT_EQ(match.leg().score[1], 121);
    EXPECT_EQ(match.last_visit()->bust, true);
    match.change_player();  // B passes
    for (const Dart& d : {Dart::treble(19), Dart::treble(16), Dart::doubled(8)}) match.throw_dart(d);

    // Every visit is kept, the pass too; each that did not win counts three darts.
    const LegRecord& leg = match.record().legs.at(0);
    // The five visits are team 1's 180, team 2's single 5, team 1's bust, team 2's pass and team
    // 1's finish.
    ASSERT_EQ(leg.visits.size(), 5u);
    EXPECT_EQ(leg.visits[0], (Visit{1, 301, {{Dart::treble(20), 60, 0}, {Dart::treble(20), 60, 0}, {Dart::treble(20), 60, 0}},
                                    false, false, 3}));
    EXPECT_EQ(leg.visits[1], (Visit{2, 301, {{Dart::single(5), 5, 0}}, false, false, 3}));
    EXPECT_EQ(leg.visits[2], (Visit{1, 121, {{Dart::treble(20), 0, 0}, {Dart::treble(20), 0, 0}}, true, false, 3}))
        << "a busted visit scores nothing";
    EXPECT_EQ(leg.visits[3], (Visit{2, 296, {}, false, false, 3})) << "a pass is three darts off the board";
    EXPECT_EQ(leg.visits[4].won_leg, true);
    EXPECT_EQ(leg.visits[4].points(), 121);
    EXPECT_EQ(leg.visits[4].length, 3);
    EXPECT_EQ(leg.winner, 1);
    EXPECT_EQ(leg.starter, 1);
    ASSERT_EQ(match.record().legs.size(), 2u);
    EXPECT_EQ(match.record().legs[1].starter, 2);
    EXPECT_EQ(match.last_visit(), &leg.visits[4]) << "the winning visit stays on view until the next dart";

    const TeamFigures first = match.match_figures(1);
    // Nine darts, because the busted visit still counts three: 3 + 3 + 3, and 180 + 0 + 121 = 301
    // points.
    EXPECT_EQ(first.darts, 9);
    EXPECT_EQ(first.points, 301);
    EXPECT_EQ(first.marks, 0);
    EXPECT_EQ(first.legs_won, 1);
    EXPECT_EQ(first.highest_finish, 121);
    EXPECT_EQ(first.fewest_darts_won, 9);
    const TeamFigures second = match.match_figures(2);
    // Team 2's one-dart visit and its pass count three darts each, which makes 6, with only the 5
    // scored.
    EXPECT_EQ(second.darts, 6);
    EXPECT_EQ(second.points, 5);
    EXPECT_EQ(second.legs_won, 0);
    EXPECT_EQ(match.leg_figures(1), TeamFigures{}) << "the new leg starts from nothing";
    // Team 2 starts leg 2, so this is its turn passing, and that action alone takes the won visit
    // off view.
    match.change_player();
    EXPECT_EQ(match.last_visit(), nullptr);
}

// Team 1 scores 180, team 2 passes, and T20 T20 leaves 1, which the default out rule lets a single
// 1 finish; the snapshots are taken just before and just after that winning dart.
TEST(MatchPlay, UndoAcrossTheEndOfALegBringsItBackExactlyAndRedoReplaysIt) {
    MatchPlay match(match_of(k301, 2, 2, 1));
    for (const Dart& d : {Dart::treble(20), Dart::treble(20), Dart::treble(20)}) match.throw_dart(d);
    match.change_player();
    for (const Dart& d : {Dart::treble(20), Dart::treble(20)}) match.throw_dart(d);  // 1 left... 301-300
    const Seen before = seen(match);
    const std::optional<Outcome> win = match.throw_dart(Dart::single(1));
    ASSERT_TRUE(win && win->has(Fact::Kind::LegWon));
    const Seen after = seen(match);
    ASSERT_EQ(after.leg_number, 2);

    const std::optional<Outcome> undone = match.undo();
    ASSERT_TRUE(undone.has_value());
    EXPECT_EQ(seen(match), before);
    EXPECT_EQ(match.leg_number(), 1);
    EXPECT_EQ(match.record().legs.size(), 1u);
    // Undo reports no facts, yet leaves the match with leg 1 restored and the second leg's record
    // gone.
    EXPECT_TRUE(undone->facts.empty()) << "nothing happens on the way back";
    EXPECT_EQ(match.next_redo(), Action::throw_of(Dart::single(1)));

    const std::optional<Outcome> redone = match.redo();
    ASSERT_TRUE(redone.has_value());
    EXPECT_EQ(seen(match), after);
    EXPECT_EQ(redone->facts, win->facts) << "a redone win wins again";
}

// Random play over many legs with undo and redo: every step back and forth gives exactly what
// was seen when the match first stood there, however far back the last snapshot lies.
TEST(MatchPlay, UndoAndRedoMoveExactlyAlongTheLogAcrossLegsAndSets) {
    // Covers three games: two-team 301 over sets, three-team cut-throat cricket, and four-team 501
    // with double in and double out.
    std::vector<MatchSettings> matches{match_of(k301, 2, 2, 2), match_of(kCricket, 3, 2, 1),
                                       match_of(k501, 4, 1, 2)};
    matches[1].cricket = CricketVariant::CutThroat;
    matches[2].out = OutRule::Double;
    matches[2].in = InRule::Double;
    // A fixed seed makes any failing step come back on every run.
    std::mt19937 rng(77);
    for (const MatchSettings& settings : matches) {
        MatchPlay match(settings);
        // undo_model.back() is always the match as it stands; each undo moves one snapshot to
        // redo_model and each redo moves it back.
        std::vector<Seen> undo_model{seen(match)};  // the match after each done action, and at the start
        std::vector<Seen> redo_model;
        int legs_ended = 0;
        for (int step = 0; step < 6000 && !match.won(); ++step) {
            const int roll = static_cast<int>(rng() % 100);
            // Out of 100 rolls, 0 to 7 undo, 8 to 13 redo, 14 to 16 change the turn and the rest
            // throw a dart.
            if (roll < 8) {
                // An undo must succeed exactly when there is an action to take back beyond the
                // starting snapshot.
                ASSERT_EQ(match.undo().has_value(), undo_model.size() > 1);
                if (undo_model.size() > 1) {
                    redo_model.push_back(undo_model.back());
                    undo_model.pop_back();
                }
            } else if (roll < 14) {
                ASSERT_EQ(match.redo().has_value(), !redo_model.empty());
                if (!redo_model.empty()) {
                    undo_model.push_back(redo_model.back());
                    redo_model.pop_back();
                }
            } else {
                std::optional<Outcome> out;
                if (roll < 17) {
                    out = match.change_player();
                } else if (match.leg().game_type == kCricket) {
                    // Picks 14 to 20, where 14 stands for the bull and 15 to 20 are the cricket
                    // numbers, each hit in a ring from 1 to 3.
                    const int target = 14 + static_cast<int>(rng() % 7);
                    out = match.throw_dart(target == 14 ? Dart::bull() : Dart::ring(target, 1 + rng() % 3));
                } else {
                    const int left = match.leg().score[match.leg().cur_team];
                    // Half the darts head for a finish so that legs end; the rest land on a random
                    // number and ring.
                    out = match.throw_dart(rng() % 2 ? toward_finish(left, settings.out)
                                                     : Dart::ring(1 + rng() % 20, 1 + rng() % 3));
                }
                ASSERT_TRUE(out.has_value());
                if (out->has(Fact::Kind::LegWon)) ++legs_ended;
                undo_model.push_back(seen(match));
                // A new action drops whatever waited for redo, so the model drops its redo
                // snapshots too.
                redo_model.clear();
            }
            ASSERT_EQ(seen(match), undo_model.back()) << "step " << step;
            // The figures kept dart by dart are the ones worked out afresh from every dart so far.
            const MatchFigures afresh = match_figures(match.record());
            for (int team = 1; team <= settings.teams; ++team) {
                ASSERT_EQ(match.match_figures(team), afresh.team(team)) << "step " << step << ", team " << team;
            }
        }
        EXPECT_GT(legs_ended, 2) << "the run must cross legs to prove anything";
        // Undoing to the very start must pass through every saved snapshot in reverse and end on
        // the opening one.
        while (match.undo()) {
            undo_model.pop_back();
            ASSERT_EQ(seen(match), undo_model.back());
        }
        EXPECT_EQ(undo_model.size(), 1u);
    }
}

}  // namespace
}  // namespace quendel::testing
