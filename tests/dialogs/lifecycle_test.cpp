// The player-change dialog, the About window, the quit question and the end of the program,
// driven through the real main window with a notifier that records and answers at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/about_window.h"
#include "common/notifier.h"
#include "dialogs/player_change_window.h"
#include "main_window/main_window.h"
#include "window_fixture.h"
#include "window_places.h"

namespace {

// The longest any wait in this file lasts, and how long a started event loop may run before it is
// counted as stuck.
constexpr int kPatienceMs = 10000;

// Runs the event loop with `action` as its first event; true when the loop then ends by itself
// (a stuck loop is ended after a while and counts as false).
bool event_loop_ends_after(const std::function<void()>& action) {
    bool stuck = false;
    // A zero-delay timer runs the action once exec has started the loop, so a quit it causes ends
    // this very loop.
    QTimer::singleShot(0, action);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&stuck] {
        stuck = true;
        // Exiting with 1 makes the result false even if the guard fires just as the loop was
        // ending; the guard is destroyed on return, so it cannot end a later loop.
        QCoreApplication::exit(1);
    });
    guard.start(kPatienceMs);
    const int code = QApplication::exec();
    return !stuck && code == 0;
}

class Lifecycle : public WindowTest {
protected:
    void three_darts(const char* target) {
        for (int dart = 0; dart < 3; ++dart) click(target);
    }

    // The pointer is checked first, since before the first change of turn there may be no dialog
    // at all.
    bool dialog_shown() const { return dialogs().player_change_dialog() && dialogs().player_change_dialog()->isVisible(); }
    QString dialog_text() const { return dialogs().player_change_dialog()->next_team_label()->text(); }
    // False when the dialog has not reached the wanted visibility within the patience.
    bool wait_for_dialog(bool shown) {
        return QTest::qWaitFor([&] { return dialog_shown() == shown; }, kPatienceMs);
    }
};

// ---------------------------------------------------------------- the player-change dialog

TEST_F(Lifecycle, TheThirdDartAnnouncesTheNextTeamWithOneBeepAndTheDialogClosesItself) {
    // Team 1's three darts end its turn: team 2 is announced with one beep, and the dialog later
    // closes without a second one.
    start("cricket_choice", 3);  // 3 teams
    three_darts("twenty_2");
    ASSERT_TRUE(wait_for_dialog(true));
    EXPECT_EQ(dialog_text(), "Team #2 is next");
    EXPECT_EQ(notifier.beeps, 1);
    ASSERT_TRUE(wait_for_dialog(false));
    EXPECT_EQ(notifier.beeps, 1);

    // Past the last team the turn comes back to team 1; the same window serves again.
    PlayerChangeWindow* dialog = dialogs().player_change_dialog();
    // The two changes pass team 2 to team 3 and team 3 back to team 1, starting round 2, and the
    // same dialog object is shown again.
    click("play_chg");
    click("play_chg");
    ASSERT_TRUE(wait_for_dialog(true));
    EXPECT_EQ(dialogs().player_change_dialog(), dialog);
    EXPECT_EQ(dialog_text(), "Team #1 is next");
    EXPECT_EQ(state().round_no, 2);
}

TEST_F(Lifecycle, AChangeWhileTheDialogIsOpenRenamesTheTeamAndBeepsAgain) {
    start("cricket_choice", 3);
    three_darts("ninteen_2");
    ASSERT_TRUE(wait_for_dialog(true));
    ASSERT_EQ(dialog_text(), "Team #2 is next");

    click("play_chg");
    // Once the opening tick has fired, the open dialog is relabelled for team 3 and beeps again,
    // while its closing tick is still pending.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->open_player_change_timer()->isActive(); }, kPatienceMs)) << "the opening tick";
    EXPECT_TRUE(dialog_shown());
    EXPECT_EQ(dialog_text(), "Team #3 is next");
    EXPECT_EQ(notifier.beeps, 2);
    EXPECT_TRUE(window->close_player_change_timer()->isActive()) << "the closing tick is still to come";
    ASSERT_TRUE(wait_for_dialog(false));
    EXPECT_EQ(notifier.beeps, 2);
}

TEST_F(Lifecycle, BeforeAnyGameTheDialogNamesTeamZero) {
    // F8 with no game started opens the dialog for the current team, which is still 0.
    key(Qt::Key_F8);
    ASSERT_TRUE(wait_for_dialog(true));
    EXPECT_EQ(dialog_text(), "Team #0 is next");
    EXPECT_EQ(notifier.beeps, 1);
    EXPECT_EQ(state().cur_team, 0);
}

TEST_F(Lifecycle, AfterAWinNoChangeOfTurnOpensTheDialog) {
    start("three_0_1", 2);
    three_darts("twenty_2");  // 121 left
    click("play_chg");        // team 2 passes
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return !window->open_player_change_timer()->isActive() && !window->close_player_change_timer()->isActive(); }, kPatienceMs));
    ASSERT_FALSE(dialog_shown());
    const int beeps_before_win = notifier.beeps;

    click("twenty_2");
    click("twenty_2");
    // 121 − 60 − 60 − 1 = 0: team 1 ends exactly on zero with its third dart, which wins the game
    // and brings up one message.
    click("one_0");  // exactly zero with the third dart: the win
    ASSERT_EQ(state().game_done, 1);
    ASSERT_EQ(notifier.messages.size(), 1u);

    key(Qt::Key_F8);
    click("play_chg");
    EXPECT_FALSE(window->open_player_change_timer()->isActive()) << "no opening tick to come";
    // Queued events are run so anything waiting to open the dialog would have done so before the
    // check.
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog_shown());
    EXPECT_EQ(notifier.beeps, beeps_before_win);
}

// ---------------------------------------------------------------- the About window

TEST_F(Lifecycle, OkDestroysTheAboutWindowAndTheMenuBuildsAFreshOne) {
    ASSERT_NE(dialogs().about_window(), nullptr);
    const quendel::MatchState before = state();
    // The main window is hidden first, so it being visible afterwards proves OK showed it.
    window->hide();
    QTest::mouseClick(dialogs().about_window()->findChild<QPushButton*>("About_OK"), Qt::LeftButton);
    EXPECT_TRUE(window->isVisible()) << "OK brings the main window back";
    ASSERT_TRUE(QTest::qWaitFor([this] { return dialogs().about_window() == nullptr; }, kPatienceMs));
    EXPECT_EQ(state(), before);

    activate();
    key(Qt::Key_A, Qt::ControlModifier);
    AboutWindow* fresh = dialogs().about_window();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->isVisible());
    EXPECT_EQ(fresh->pos(), kAboutWindowPlace.topLeft());
    EXPECT_EQ(fresh->findChild<QLabel*>("Label1")->text(), "Varnel");
    int about_windows = 0;
    // Counting top-level About windows proves the old one is gone, not just hidden behind the new
    // one.
    for (QWidget* top : QApplication::topLevelWidgets()) about_windows += qobject_cast<AboutWindow*>(top) ? 1 : 0;
    EXPECT_EQ(about_windows, 1);
}

// "Show at start" is remembered from one start to the next; Help > About opens the window either way.
TEST_F(Lifecycle, WithShowAtStartOffTheProgramStartsWithoutTheSplash) {
    // The box is looked up each time, since each opening builds a fresh About window.
    const auto at_start_box = [this] { return dialogs().about_window()->findChild<QCheckBox*>("show_at_start"); };
    // A click on the box's caption, as the players turn it.
    const auto turn_box = [&] {
        QCheckBox* box = at_start_box();
        // The click lands at half the size hint's width, on the caption even when the box is drawn
        // wider than its text.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->sizeHint().width() / 2, box->height() / 2));
    };
    ASSERT_NE(dialogs().about_window(), nullptr);
    ASSERT_NE(at_start_box(), nullptr);
    EXPECT_TRUE(at_start_box()->isChecked()) << "on the first run the splash is shown at start";
    turn_box();
    EXPECT_FALSE(at_start_box()->isChecked());
    click_about_ok();

    // open_program starts the program again, so the turned-off box must have been kept between
    // starts.
    open_program();
    EXPECT_EQ(dialogs().about_window(), nullptr);
    EXPECT_TRUE(control("input_val")->isVisible()) << "the setup panels are up as ever";
    key(Qt::Key_Return);  // Continue, as no splash waits for the key
    EXPECT_TRUE(state().game_on);

    key(Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(about_shown());
    EXPECT_FALSE(at_start_box()->isChecked());
    turn_box();
    click_about_ok();
    open_program();
    EXPECT_TRUE(about_shown()) << "turned on again, the splash is back at the next start";
}

// ---------------------------------------------------------------- quitting and closing

TEST_F(Lifecycle, CancellingTheQuitQuestionKeepsTheGameAndTheRotation) {
    start("five_0_1", 2);
    click("twenty_2");
    click("five_0");
    // 60 and 5 have been thrown, so this is the second dart of team 1's turn.
    const quendel::MatchState before = state();
    ASSERT_EQ(before.dart_no, 2);

    notifier.answer = false;
    key(Qt::Key_F9);
    // Exactly one question is asked, with this text; a false answer leaves the window and the game
    // state as they were.
    ASSERT_EQ(notifier.questions, std::vector<std::string>{"Quit? Are You Sure"});
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(state(), before);

    click("one_2");  // the third dart still passes the turn
    EXPECT_EQ(state().cur_team, 2);
    EXPECT_EQ(state().dart_no, 0);
    // 501 − 60 − 5 − 3 = 433 is left after the turn the quit question interrupted.
    EXPECT_EQ(state().score[1], 501 - 60 - 5 - 3);
    ASSERT_TRUE(wait_for_dialog(true));
    EXPECT_EQ(dialog_text(), "Team #2 is next");
}

TEST_F(Lifecycle, ConfirmingTheQuitQuestionEndsTheEventLoop) {
    start("cricket_choice", 2);
    notifier.answer = true;
    // F9 is the loop's first event; with a true answer the loop must end with code 0 within the
    // patience.
    EXPECT_TRUE(event_loop_ends_after([this] { key(Qt::Key_F9); }));
    EXPECT_EQ(notifier.questions, std::vector<std::string>{"Quit? Are You Sure"});
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Lifecycle, ClosingTheMainWindowEndsTheEventLoopWhateverElseIsOpen) {
    struct Case {
        const char* name;
        bool about_open;
        bool dialog_open;
    };
    for (const Case c : {Case{"nothing else", false, false}, Case{"About", true, false},
                         Case{"player change", false, true}, Case{"both", true, true}}) {
        SCOPED_TRACE(c.name);
        open_program();
        // Each start brings up the About window, so it is closed here when the case wants it shut,
        // and the code waits until it is deleted.
        if (!c.about_open) {
            dialogs().about_window()->close();
            ASSERT_TRUE(QTest::qWaitFor([this] { return dialogs().about_window() == nullptr; }, kPatienceMs));
        }
        if (c.dialog_open) {
            key(Qt::Key_F8);
            ASSERT_TRUE(wait_for_dialog(true));
        }
        // The count is taken before closing, so the check covers only what closing the window
        // asks.
        const int questions = int(notifier.questions.size());

        EXPECT_TRUE(event_loop_ends_after([this] { window->close(); }));
        EXPECT_EQ(int(notifier.questions.size()), questions) << "closing asks nothing";
        EXPECT_FALSE(dialog_shown());
        // After the loop ends the About window may be gone or only hidden; either passes.
        EXPECT_TRUE(dialogs().about_window() == nullptr || !dialogs().about_window()->isVisible());
    }
}

}  // namespace
