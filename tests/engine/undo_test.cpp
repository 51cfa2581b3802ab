// Undo and redo: each action comes back exactly, quietly, and replays as it first ran.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "match/leg_fixture.h"

namespace quendel::testing {
namespace {

using UndoTest = LegTest;

// throw_dart returns an empty optional when a dart is refused. Each refusal fails the test and is
// labelled with the dart's name.
void darts(MatchPlay& m, const std::vector<Dart>& thrown) {
    for (const Dart& dart : thrown) ASSERT_TRUE(m.throw_dart(dart).has_value()) << dart.name();
}
void changes(MatchPlay& m, int count) {
    for (int i = 0; i < count; ++i) ASSERT_TRUE(m.change_player().has_value());
}

struct ActionCase {
    const char* name;
    GameType game;
    std::function<void(MatchPlay&)> arrange;  // after team 1's single 20, three teams
    std::function<void(MatchPlay&)> act;
    // wins is true when act ends the leg; the test checks game_done, won() and the LegWon fact on
    // redo against it.
    bool wins;
};
void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.name; }

class UndoEachAction : public LegTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(UndoEachAction, UndoRestoresTheStateBeforeAndRedoTheStateAfter) {
    const ActionCase& c = GetParam();
    start(c.game, 3);
    const MatchState at_start = s();
    hit(20, kSingle);  // some history before the action
    // arrange must leave the game at the point where act is tested. Its record and state are kept
    // so the single undo can be compared against them.
    c.arrange(match);
    const MatchState before = s();
    const MatchRecord record_before = match.record();
    c.act(match);
    const MatchState after = s();
    const MatchRecord record_after = match.record();
    // Guards against an act that changes nothing, which would make the undo and redo checks pass
    // trivially.
    ASSERT_NE(after, before);
    ASSERT_EQ(after.game_done, c.wins ? 1 : 0);
    ASSERT_EQ(match.won(), c.wins);

    const std::optional<Outcome> undone = match.undo();
    ASSERT_TRUE(undone.has_value());
    EXPECT_EQ(s(), before);
    EXPECT_EQ(undone->state, before);
    EXPECT_EQ(match.record(), record_before);
    // Undo returns the earlier state but reports no facts, so a leg win that is undone is not
    // announced.
    EXPECT_TRUE(undone->facts.empty()) << "nothing happens on the way back";
    EXPECT_FALSE(match.won());

    const std::optional<Outcome> redone = match.redo();
    ASSERT_TRUE(redone.has_value());
    EXPECT_EQ(s(), after);
    EXPECT_EQ(match.record(), record_after);
    EXPECT_EQ(redone->has(Fact::Kind::LegWon), c.wins) << "a redone winning dart wins again";
    EXPECT_EQ(match.won(), c.wins);
    // One undo followed by one redo uses up the redo history.
    EXPECT_FALSE(match.can_redo());

    // undo returns an empty optional once no history is left, which ends the loop.
    while (match.undo()) {
    }
    EXPECT_EQ(s(), at_start) << "undoing every step goes back to the start of the game";
}

// nothing is used as an arrange step when the fixture's single 20 is enough history.
void nothing(MatchPlay&) {}

INSTANTIATE_TEST_SUITE_P(
    Actions, UndoEachAction,
    ::testing::Values(
        ActionCase{"CricketScoringHit", kCricket, [](MatchPlay& m) { darts(m, {Dart::treble(19)}); },
                   [](MatchPlay& m) { darts(m, {Dart::treble(19)}); }, false},
        ActionCase{"CricketClosingHit", kCricket, nothing, [](MatchPlay& m) { darts(m, {Dart::treble(19)}); }, false},
        ActionCase{"CountdownDart", k301, nothing, [](MatchPlay& m) { darts(m, {Dart::doubled(7)}); }, false},
        ActionCase{"Bust", k301,
                   [](MatchPlay& m) {
                       // After the fixture's single 20, these are team 1's second and third darts:
                       // 301 - 20 - 120 = 161. The third dart passes the turn, and two changes
                       // skip teams 2 and 3.
                       darts(m, {Dart::treble(20), Dart::treble(20)});  // 161 left
                       changes(m, 2);
                       // The act's treble 20 is 60 against 41 left, which busts.
                       darts(m, {Dart::treble(20), Dart::treble(20)});  // 41 left
                   },
                   [](MatchPlay& m) { darts(m, {Dart::treble(20)}); }, false},
        ActionCase{"ThirdDart", k301, [](MatchPlay& m) { darts(m, {Dart::single(1)}); },
                   [](MatchPlay& m) { darts(m, {Dart::single(2)}); }, false},
        ActionCase{"ManualChange", kCricket, nothing, [](MatchPlay& m) { changes(m, 1); }, false},
        ActionCase{"WinningCricketDart", kCricket,
                   [](MatchPlay& m) {
                       // Team 1 closes everything but 18, where it has one mark.
                       darts(m, {Dart::doubled(20), Dart::treble(19)});
                       // Each third dart ends team 1's turn, and two changes bring team 1 back.
                       // The single 18 leaves 18 one mark short, and the bull and double bull give
                       // the bull 3 marks.
                       changes(m, 2);
                       darts(m, {Dart::single(18), Dart::treble(17), Dart::treble(16)});
                       changes(m, 2);
                       darts(m, {Dart::treble(15), Dart::double_bull(), Dart::bull()});
                       changes(m, 2);
                   },
                   [](MatchPlay& m) { darts(m, {Dart::doubled(18)}); }, true},
        ActionCase{"WinningCountdownDart", k301,
                   [](MatchPlay& m) {
                       darts(m, {Dart::treble(20), Dart::treble(20)});  // 161 left
                       changes(m, 2);
                       // 60 + 51 + 0 = 111 takes 161 down to 50, which the act's double bull
                       // finishes.
                       darts(m, {Dart::treble(20), Dart::treble(17), Dart::miss()});  // 50 left
                       changes(m, 2);
                   },
                   [](MatchPlay& m) { darts(m, {Dart::double_bull()}); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UndoTest, ThirdDartAndItsChangeOfTurnAreOneStep) {
    start(k301, 2);
    hit(1, kSingle);
    hit(1, kSingle);
    const MatchState before = s();
    hit(1, kSingle);
    ASSERT_EQ(s().cur_team, 2);
    match.undo();
    EXPECT_EQ(s(), before);
    EXPECT_EQ(s().cur_team, 1);
    EXPECT_EQ(s().dart_no, 2);
    // The third dart and the turn change it caused are undone together, leaving the first two
    // darts done.
    EXPECT_EQ(match.done_count(), 2u);
}

TEST_F(UndoTest, StepsComeBackInOrderBothWays) {
    start(k501, 2);
    std::vector<MatchState> states{s()};
    // In 501, five trebles make 60 + 57 + 54 + 51 + 48 = 270, so no dart busts. The third dart
    // changes the team, and every state is recorded after its step.
    for (int n : {20, 19, 18, 17, 16}) {
        hit(n, kTriple);
        states.push_back(s());
    }
    // Undo walks back from the second-to-last state to the opening state, index 0.
    for (int i = static_cast<int>(states.size()) - 2; i >= 0; --i) {
        ASSERT_TRUE(match.undo());
        EXPECT_EQ(s(), states[i]) << "after undoing to step " << i;
    }
    EXPECT_FALSE(match.undo());
    for (size_t i = 1; i < states.size(); ++i) {
        ASSERT_TRUE(match.redo());
        EXPECT_EQ(s(), states[i]) << "after redoing step " << i;
    }
    EXPECT_FALSE(match.redo());
}

TEST_F(UndoTest, NewActionAfterUndoDropsTheRedoSteps) {
    start(kCricket, 2);
    hit(20, kSingle);
    hit(19, kSingle);
    match.undo();
    ASSERT_TRUE(match.can_redo());
    // A new throw after an undo discards the undone single 19, so the log holds only the two
    // throws that stand.
    hit(18, kSingle);
    EXPECT_FALSE(match.can_redo());
    EXPECT_FALSE(match.redo());
    EXPECT_EQ(s().marks[1][19], 0);
    EXPECT_EQ(s().marks[1][18], 1);
    EXPECT_EQ(match.log(), (std::vector<Action>{Action::throw_of(Dart::single(20)), Action::throw_of(Dart::single(18))}));
}

TEST_F(UndoTest, ANewMatchHasNoHistory) {
    start(k301, 2);
    hit(20, kSingle);
    hit(19, kSingle);
    match.undo();
    // Starting a new game clears both histories, even while a redo is pending.
    start(kCricket, 3);
    EXPECT_FALSE(match.can_undo());
    EXPECT_FALSE(match.can_redo());
    const MatchState fresh = s();
    EXPECT_FALSE(match.undo());
    EXPECT_FALSE(match.redo());
    EXPECT_EQ(s(), fresh);
}

// Two teams of 301: team 1 at its turn's first dart with 5 left.
void five_left(MatchPlay& m) {
    // Each third dart passes the turn to team 2, whose turn one change skips. 180 leaves 121, then
    // 100 leaves 21, then a single 16 leaves 5 with two darts to go.
    darts(m, {Dart::treble(20), Dart::treble(20), Dart::treble(20)});  // 121 left
    changes(m, 1);
    darts(m, {Dart::treble(20), Dart::single(20), Dart::single(20)});  // 21 left
    changes(m, 1);
    darts(m, {Dart::single(16)});
}

TEST_F(UndoTest, ChangeAfterAWinIsNoStep) {
    start(k301, 2);
    five_left(match);
    const MatchState before_win = s();
    hit(5, kSingle);
    ASSERT_TRUE(match.won());
    const std::size_t logged = match.log().size();
    // The refused change is not logged, so one undo takes back the winning dart itself.
    EXPECT_FALSE(change_player());
    EXPECT_EQ(match.log().size(), logged);
    ASSERT_TRUE(match.undo());
    EXPECT_EQ(s(), before_win);
}

TEST_F(UndoTest, PlayGoesOnAfterUndoingAWin) {
    start(k301, 2);
    five_left(match);
    hit(5, kSingle);
    ASSERT_TRUE(match.won());
    match.undo();
    EXPECT_FALSE(match.won());
    // After the win is undone, the single 4 leaves 1 and play goes on normally, including the
    // change to team 2.
    hit(4, kSingle);
    EXPECT_EQ(s().score[1], 1);
    EXPECT_EQ(s().game_done, 0);
    change_player();
    EXPECT_EQ(s().cur_team, 2);
}

}  // namespace
}  // namespace quendel::testing
