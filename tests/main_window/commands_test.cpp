// The menu commands and their keys: a new setup, undo and redo, quit, About.
#include "window_fixture.h"
#include "window_places.h"

namespace {

// F5 brings back the setup panels over a running 501 while its 62 targets stay up and keep
// scoring: T20 then S20 leave team 1 on 501 - 60 - 20 = 421 with two darts thrown. Only Continue
// replaces the game, here with a fresh Cricket at zero.
TEST_F(WindowTest, NewGameShowsThePanelsAndTheRunningGameScoresUntilContinue) {
    start("five_0_1", 2);
    hit(20, 2);
    key(Qt::Key_F5);
    EXPECT_TRUE(control("input_val")->isVisible());
    EXPECT_TRUE(control("Players")->isVisible());
    EXPECT_EQ(visible_targets(), 62);
    hit(20, 0);
    EXPECT_EQ(state().score[1], 501 - 60 - 20);
    EXPECT_EQ(state().dart_no, 2);

    click("cricket_choice");
    click("continue");
    EXPECT_FALSE(control("input_val")->isVisible());
    EXPECT_FALSE(control("Players")->isVisible());
    EXPECT_EQ(quendel::game_name(state().game_type), "CRICKET");
    EXPECT_EQ(state().score[1], 0);
    EXPECT_EQ(state().dart_no, 0);
}

TEST_F(WindowTest, TheNextSetupOffersTheChoiceMadeLast) {
    start("five_0_1", 4);
    key(Qt::Key_F5);
    // The setup after F5 shows the game and team choice of the last start, so Continue alone
    // starts the same 501 for four teams again.
    EXPECT_TRUE(control<QRadioButton>("five_0_1")->isChecked());
    EXPECT_FALSE(control<QRadioButton>("cricket_choice")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("two_play_2")->isChecked());
    EXPECT_FALSE(control<QRadioButton>("two_play_0")->isChecked());
    click("continue");
    EXPECT_EQ(quendel::game_name(state().game_type), "501");
    EXPECT_EQ(state().team_count, 4);
}

TEST_F(WindowTest, MenuCommandsRunWhatTheirKeysRun) {
    start("three_0_1", 3);
    QAction* p_chg = control<QAction>("p_chg");
    ASSERT_NE(p_chg, nullptr);
    // With three teams the menu action and F8 each pass the turn on by one team: 1 to 2, then 2 to
    // 3.
    p_chg->trigger();
    EXPECT_EQ(state().cur_team, 2);
    key(Qt::Key_F8);
    EXPECT_EQ(state().cur_team, 3);
    EXPECT_EQ(control<QAction>("New_game")->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(control<QAction>("quit")->shortcut(), QKeySequence(Qt::Key_F9));
    EXPECT_EQ(control<QAction>("About")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    EXPECT_EQ(control<QAction>("About")->text(), "&About...");
}

TEST_F(WindowTest, UndoingTheWinningDartBringsTheBoardBackAndPlayGoesOn) {
    start("three_0_1", 2);
    // In 301, team 1 throws 180 to leave 121, play_chg passes team 2's turn back, and T20 T20 S1
    // then check out the 121 exactly.
    for (const char* name : {"twenty_2", "twenty_2", "twenty_2", "play_chg", "twenty_2", "twenty_2", "one_0"}) {
        click(name);
    }
    ASSERT_EQ(visible_targets(), 0);
    const size_t messages = notifier.messages.size();

    // Taking back the winning dart reopens the game with team 1 on 1 and two darts thrown, with no
    // message and no beep.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(visible_targets(), 62);
    EXPECT_EQ(state().game_done, 0);
    EXPECT_EQ(state().score[1], 1);
    EXPECT_EQ(printed_text(box("dart_num")), "Dart #  2 ");
    EXPECT_EQ(notifier.messages.size(), messages);  // taking back announces nothing
    EXPECT_EQ(notifier.beeps, 0);

    // Double 1 scores 2 against the 1 left, a bust, so team 1 goes back to the 121 it began the
    // turn with.
    hit(1, 1);  // a bust this time: the turn passes to team 2
    EXPECT_EQ(notifier.messages.back(), "BUST!!!!");
    EXPECT_EQ(state().cur_team, 2);
    EXPECT_EQ(state().score[1], 121);
    EXPECT_EQ(visible_targets(), 62);
}

TEST_F(WindowTest, RedoReplaysTheUndoneDart) {
    start("five_0_1", 2);
    hit(20, 2);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(state().score[1], 501);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(state().score[1], 441);
    key(Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Shift+Z redoes as Ctrl+Y does, so the score is again 501 - 60 = 441.
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(state().score[1], 441);
    EXPECT_EQ(notifier.beeps, 0);
}

TEST_F(WindowTest, WithNothingToUndoUndoAndRedoAreGreyedOutAndChangeNothing) {
    auto* undo = window->findChild<QAction*>("Undo");
    auto* redo = window->findChild<QAction*>("Redo");
    ASSERT_TRUE(undo && redo);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    const quendel::MatchState before_any_game = state();
    // Before any game the undo key leaves the whole state as it was.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(state(), before_any_game);

    start("cricket_choice", 2);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    const quendel::MatchState fresh = state();
    const auto printed = box("display")->printed();
    // On a fresh Cricket, undo and redo change neither the state nor the printed display, the 20
    // Cricket targets stay up and the setup choice stays checked.
    key(Qt::Key_Z, Qt::ControlModifier);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(state(), fresh);
    EXPECT_EQ(box("display")->printed(), printed);
    EXPECT_EQ(visible_targets(), 20);
    EXPECT_TRUE(control<QRadioButton>("cricket_choice")->isChecked());
}

TEST_F(WindowTest, CancellingTheQuitQuestionChangesNothing) {
    start("cricket_choice", 2);
    hit(20, 2);
    const quendel::MatchState playing = state();
    // The notifier answers no, so the question is asked once and both the window and the match
    // stay as they were.
    notifier.answer = false;
    key(Qt::Key_F9);
    EXPECT_EQ(notifier.questions, std::vector<std::string>{"Quit? Are You Sure"});
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(state(), playing);
}

TEST_F(WindowTest, ConfirmingTheQuitQuestionClosesTheWindowAndItsCompanions) {
    // The About window is open from the start, so quitting must close it along with the main
    // window.
    ASSERT_NE(dialogs().about_window(), nullptr);
    notifier.answer = true;
    key(Qt::Key_F9);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(dialogs().about_window() == nullptr || !dialogs().about_window()->isVisible());
}

TEST_F(WindowTest, AboutOpensOneWindowAndAFreshOneAfterClosing) {
    AboutWindow* first = dialogs().about_window();
    ASSERT_NE(first, nullptr);
    // While About is open, Ctrl+A brings back the same window at its fixed place rather than
    // making a second one.
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(dialogs().about_window(), first);
    EXPECT_EQ(dialogs().about_window()->pos(), kAboutWindowPlace.topLeft());

    first->close();
    // Once closed, the dialogs hold no About window, and the next Ctrl+A makes a new, visible one.
    ASSERT_TRUE(QTest::qWaitFor([this] { return dialogs().about_window() == nullptr; }, 5000));
    activate();
    key(Qt::Key_A, Qt::ControlModifier);
    ASSERT_NE(dialogs().about_window(), nullptr);
    EXPECT_TRUE(dialogs().about_window()->isVisible());
}

}  // namespace
