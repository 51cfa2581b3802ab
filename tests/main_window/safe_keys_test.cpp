// No single key press skips a turn or throws a dart by accident; the setup panels answer
// Return and Escape; undo and redo say what they take back and close a stale announcement.
#include <QAction>

#include "window_fixture.h"

namespace {

class SafeKeys : public WindowTest {
protected:
    QAction* action(const char* name) const { return window->findChild<QAction*>(name); }
    bool dialog_shown() const { return dialogs().player_change_dialog() && dialogs().player_change_dialog()->isVisible(); }
    void open_dialog_now() {
        window->open_player_change_timer()->stop();
        QMetaObject::invokeMethod(window->open_player_change_timer(), "timeout");
    }
};

struct KeyCase {
    const char* name;
    Qt::Key key;
    bool after_f5;      // the setup panels opened during the game
    bool new_game;      // the key starts a new game (Continue)
    bool panels_shown;  // the panels are on view afterwards
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyAfterContinue : public SafeKeys, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyAfterContinue, DoesOnlyWhatItSays) {
    const KeyCase& c = GetParam();
    click_about_ok();  // while it is up, the panels' keys close it
    start("three_0_1", 2);
    hit(20, 2);
    if (c.after_f5) key(Qt::Key_F5);
    const quendel::MatchState before = state();
    key(c.key);
    if (c.new_game) {
        EXPECT_EQ(state().score[1], 301) << "Continue started a new game";
        EXPECT_EQ(state().dart_no, 0);
    } else {
        EXPECT_EQ(state(), before) << "no dart, no change of turn";
    }
    EXPECT_EQ(control("input_val")->isVisible(), c.panels_shown);
    EXPECT_EQ(control("Players")->isVisible(), c.panels_shown);
    if (!c.panels_shown) {
        hit(20, 0);
        EXPECT_EQ(state().dart_no, c.new_game ? 1 : 2) << "the game goes on";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyAfterContinue,
    ::testing::Values(KeyCase{"SpaceInPlay", Qt::Key_Space, false, false, false},
                      KeyCase{"ReturnInPlay", Qt::Key_Return, false, false, false},
                      KeyCase{"EnterInPlay", Qt::Key_Enter, false, false, false},
                      KeyCase{"EscapeInPlay", Qt::Key_Escape, false, false, false},
                      KeyCase{"SpaceOnTheSetup", Qt::Key_Space, true, false, true},
                      KeyCase{"ReturnOnTheSetupContinues", Qt::Key_Return, true, true, false},
                      KeyCase{"EnterOnTheSetupContinues", Qt::Key_Enter, true, true, false},
                      KeyCase{"EscapeOnTheSetupGoesBackToTheGame", Qt::Key_Escape, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SafeKeys, NoButtonOfPlayTakesTheFocus) {
    start("cricket_choice", 2);
    EXPECT_EQ(control("play_chg")->focusPolicy(), Qt::NoFocus);
    for (const QString& name : all_target_names()) EXPECT_EQ(control(name)->focusPolicy(), Qt::NoFocus) << name.toStdString();
    QWidget* focused = QApplication::focusWidget();
    EXPECT_TRUE(focused == nullptr || qobject_cast<QAbstractButton*>(focused) == nullptr)
        << "focus on " << focused->objectName().toStdString();
}

TEST_F(SafeKeys, ReturnStartsTheFirstGameAndEscapeWithNoGameKeepsTheSetup) {
    click_about_ok();
    key(Qt::Key_Escape);
    EXPECT_TRUE(control("input_val")->isVisible()) << "there is no game to go back to";
    key(Qt::Key_Return);
    EXPECT_FALSE(control("input_val")->isVisible());
    EXPECT_EQ(quendel::game_name(state().game_type), "CRICKET");
    EXPECT_EQ(state().team_count, 2);
}

// At start the About window stands over the setup panels: the key that closes it does only that,
// whichever of the two windows has the keyboard.
struct AboutKeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool to_the_about_window;  // else to the main window, active behind it
};
void PrintTo(const AboutKeyCase& c, std::ostream* os) { *os << c.name; }

class KeyWithTheAboutWindowUp : public SafeKeys, public ::testing::WithParamInterface<AboutKeyCase> {};

TEST_P(KeyWithTheAboutWindowUp, ClosesItAndStartsNoGame) {
    const AboutKeyCase& c = GetParam();
    ASSERT_TRUE(about_shown()) << "the About window is up at start";
    QWidget* target = c.to_the_about_window ? static_cast<QWidget*>(dialogs().about_window()) : window;
    QTest::keyClick(target, c.key, c.modifiers);
    EXPECT_FALSE(about_shown());
    EXPECT_FALSE(state().game_on) << "no game started behind it";
    EXPECT_TRUE(control("input_val")->isVisible());
    EXPECT_TRUE(control("Players")->isVisible());

    // With the About window gone the panels have their keys again.
    activate();
    key(Qt::Key_Return);
    EXPECT_TRUE(state().game_on);
    EXPECT_FALSE(control("input_val")->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyWithTheAboutWindowUp,
    ::testing::Values(AboutKeyCase{"ReturnInTheMainWindow", Qt::Key_Return, Qt::NoModifier, false},
                      AboutKeyCase{"KeypadEnterInTheMainWindow", Qt::Key_Enter, Qt::KeypadModifier, false},
                      AboutKeyCase{"EscapeInTheMainWindow", Qt::Key_Escape, Qt::NoModifier, false},
                      AboutKeyCase{"ReturnInTheAboutWindow", Qt::Key_Return, Qt::NoModifier, true},
                      AboutKeyCase{"EnterInTheAboutWindow", Qt::Key_Enter, Qt::KeypadModifier, true},
                      AboutKeyCase{"EscapeInTheAboutWindow", Qt::Key_Escape, Qt::NoModifier, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Opened again over the panels during a game, the About window takes the panels' keys the same
// way, and the game stays as it was.
TEST_F(SafeKeys, TheAboutWindowOverThePanelsOfAGameTakesReturnAndEscape) {
    start("three_0_1", 2);
    hit(20, 2);
    key(Qt::Key_F5);
    key(Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(about_shown());
    activate();
    const quendel::MatchState before = state();
    for (Qt::Key k : {Qt::Key_Escape, Qt::Key_Return}) {
        key(k);
        EXPECT_FALSE(about_shown());
        EXPECT_EQ(state(), before);
        EXPECT_TRUE(control("input_val")->isVisible());
        key(Qt::Key_A, Qt::ControlModifier);
        activate();
    }
    key(Qt::Key_Escape);  // closes the About window
    key(Qt::Key_Escape);  // back to the game
    EXPECT_FALSE(control("input_val")->isVisible());
    EXPECT_EQ(state(), before);
}

TEST_F(SafeKeys, UndoAndRedoNameTheirStep) {
    QAction* undo = action("Undo");
    QAction* redo = action("Redo");
    start("five_0_1", 2);
    EXPECT_FALSE(undo->isEnabled());

    struct Step {
        std::function<void()> act;
        const char* undo_text;
    };
    const Step steps[] = {
        {[this] { hit(20, 2); }, "&Undo Treble 20"},
        {[this] { click("bull"); }, "&Undo Bull"},
        {[this] { click("dbl_bull"); }, "&Undo Double Bull"},  // the third dart and its change of turn
        {[this] { hit(7, 0); }, "&Undo Single 7"},
        {[this] { key(Qt::Key_F8); }, "&Undo Player Change"},
        {[this] { hit(3, 1); }, "&Undo Double 3"},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_TRUE(undo->isEnabled());
        EXPECT_EQ(undo->text(), step.undo_text);
        EXPECT_FALSE(redo->isEnabled());
        EXPECT_EQ(redo->text(), "&Redo");
    }
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(undo->text(), "&Undo Player Change");
    EXPECT_EQ(redo->text(), "&Redo Double 3");
    EXPECT_TRUE(redo->isEnabled());
    for (int i = 0; i < 5; ++i) key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->text(), "&Undo");
    EXPECT_EQ(redo->text(), "&Redo Treble 20");
    EXPECT_EQ(notifier.beeps, 0);
}

TEST_F(SafeKeys, UndoClosesTheAnnouncementOfTheTurnItTakesBack) {
    start("three_0_1", 2);
    for (int dart = 0; dart < 3; ++dart) hit(1, 0);
    open_dialog_now();
    ASSERT_TRUE(dialog_shown());
    ASSERT_EQ(dialogs().player_change_dialog()->next_team_label()->text(), "Team #2 is next");

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(dialog_shown()) << "team 1 is throwing its third dart again";
    EXPECT_FALSE(window->open_player_change_timer()->isActive());
    EXPECT_FALSE(window->close_player_change_timer()->isActive());
    EXPECT_EQ(state().cur_team, 1);
    EXPECT_EQ(state().dart_no, 2);

    // Redo replays the change of turn, announcement and all.
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(window->open_player_change_timer()->isActive());
    open_dialog_now();
    EXPECT_TRUE(dialog_shown());
    EXPECT_EQ(dialogs().player_change_dialog()->next_team_label()->text(), "Team #2 is next");

    // A redone dart that does not end the turn leaves no announcement up either.
    key(Qt::Key_Z, Qt::ControlModifier);
    key(Qt::Key_Z, Qt::ControlModifier);
    open_dialog_now();
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_FALSE(dialog_shown());
}

TEST_F(SafeKeys, ThePlayerChangeWindowTakesNoInput) {
    start("three_0_1", 2);
    key(Qt::Key_F8);
    open_dialog_now();
    PlayerChangeWindow* dialog = dialogs().player_change_dialog();
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(dialog->testAttribute(Qt::WA_TransparentForMouseEvents));
    // The board under it still counts.
    hit(20, 0);
    EXPECT_EQ(state().score[2], 281);
}

}  // namespace
