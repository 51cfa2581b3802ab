// Darts typed on the keyboard or the keypad into the strip under the board, and the turn shown
// beside the entry line.
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <functional>

#include "main_window/entry_strip.h"
#include "window_fixture.h"

namespace {

class TypedEntryTest : public WindowTest {
public:
    // Keys go where a keyboard sends them: to the control with the focus, or to the window.
    QWidget* keyboard_target() const {
        QWidget* focus = QApplication::focusWidget();
        return focus && focus->window() == window ? focus : window;
    }
    void type(const QString& keys) { QTest::keyClicks(keyboard_target(), keys); }
    void press(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(keyboard_target(), k, modifiers);
    }
    void enter(const QString& keys) {
        type(keys);
        press(Qt::Key_Return);
    }

    QString line() const { return control<QLineEdit>("dart_entry")->text(); }
    QString turn() const { return control<QLabel>("turn_darts")->text(); }
    // Plays the message box the program has just put up, which `play` closes; a box left open is
    // closed, so nothing waits for a person.
    static void play_real_box(std::function<void(QMessageBox&)> play) {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no message box on view";
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
            return;
        }
        play(*box);
        if (box->isVisible()) {
            ADD_FAILURE() << "the box was left open";
            box->reject();
        }
    }
    std::string last_step() const {
        const auto action = window->session().next_undo();
        return action ? action->name() : "none";
    }
};

TEST_F(TypedEntryTest, ADartTypedAndEnteredIsScored) {
    start("five_0_1", 2);
    type("t20");
    EXPECT_EQ(line(), "T20");
    EXPECT_EQ(state().score[1], 501) << "nothing counts before Enter";
    press(Qt::Key_Return);
    EXPECT_EQ(state().score[1], 441);
    EXPECT_EQ(line(), "");
    enter("d16");
    enter("25");
    EXPECT_EQ(state().score[1], 441 - 32 - 25);
    EXPECT_EQ(state().cur_team, 2);
    enter("50");
    EXPECT_EQ(state().score[2], 451);
    press(Qt::Key_Enter);  // the empty line: nothing
    EXPECT_EQ(state().dart_no, 1);
    EXPECT_EQ(notifier.beeps, 0);
}

TEST_F(TypedEntryTest, TheKeypadAloneIsEnough) {
    start("three_0_1", 2);
    const auto keypad = [this](std::initializer_list<Qt::Key> keys) {
        for (Qt::Key k : keys) press(k, Qt::KeypadModifier);
    };
    keypad({Qt::Key_Asterisk, Qt::Key_2, Qt::Key_1});
    EXPECT_EQ(line(), "T21");
    keypad({Qt::Key_Minus, Qt::Key_0});  // the keypad's minus corrects
    EXPECT_EQ(line(), "T20");
    keypad({Qt::Key_Enter});
    EXPECT_EQ(last_step(), "Treble 20");
    keypad({Qt::Key_Slash, Qt::Key_1, Qt::Key_6, Qt::Key_Enter});
    EXPECT_EQ(last_step(), "Double 16");
    keypad({Qt::Key_0, Qt::Key_Enter});
    EXPECT_EQ(last_step(), "Miss");
    EXPECT_EQ(state().score[1], 301 - 60 - 32);
    EXPECT_EQ(state().cur_team, 2);
    EXPECT_EQ(notifier.beeps, 0);
}

TEST_F(TypedEntryTest, AnEntryThatIsNoDartIsRefusedWithABeepAndStays) {
    start("three_0_1", 2);
    const quendel::MatchState fresh = state();
    int beeps = 0;
    for (const char* keys : {"21", "t25", "d0", "t", "/"}) {
        enter(keys);
        EXPECT_EQ(notifier.beeps, ++beeps) << keys;
        EXPECT_EQ(line(), QString(keys).toUpper().replace('/', 'D')) << keys;
        press(Qt::Key_Escape);
        EXPECT_EQ(line(), "") << keys;
    }
    EXPECT_EQ(state(), fresh);

    type("21");
    press(Qt::Key_Backspace);
    enter("");
    EXPECT_EQ(last_step(), "Single 2");
    // A fifth key has no room: a beep, and the line keeps its four.
    type("t2011");
    EXPECT_EQ(line(), "T201");
    EXPECT_EQ(notifier.beeps, beeps + 1);
}

TEST_F(TypedEntryTest, DartsTheGameDoesNotTakeAreRefusedOrAMissInCricket) {
    type("20");
    press(Qt::Key_Return);
    EXPECT_EQ(notifier.beeps, 1) << "no game yet";
    EXPECT_EQ(line(), "20");
    press(Qt::Key_Escape);

    start("cricket_choice", 2);
    enter("t5");
    EXPECT_EQ(last_step(), "Miss");
    EXPECT_EQ(state().dart_no, 1);
    enter("t20");
    EXPECT_EQ(state().marks[1][20], 3);
    EXPECT_EQ(notifier.beeps, 1);
}

TEST_F(TypedEntryTest, TypingNeedsNoClickAndLeavesEveryShortcutToTheMenus) {
    start("five_0_1", 2);
    enter("20");
    enter("19");
    control("cricket_choice")->setFocus();  // a control of the hidden panel keeps the focus
    type("t1");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(last_step(), "Single 20");
    EXPECT_EQ(line(), "T1");
    press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(last_step(), "Single 19");
    press(Qt::Key_D, Qt::ControlModifier);
    press(Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(line(), "T1");
    press(Qt::Key_F8);
    EXPECT_EQ(state().cur_team, 2);
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(dialogs().about_window()->isVisible());
    activate();
    press(Qt::Key_8);
    press(Qt::Key_Return);
    EXPECT_EQ(last_step(), "Treble 18");
    EXPECT_EQ(state().score[2], 501 - 54);
}

// The setup panels answer Return and Escape while the line is empty; a dart being typed keeps
// them, and so does a game in progress with the panels hidden.
// Return and Escape belong to the entry line while it holds text, and to the setup panels
// (Continue, back to the game) only while it is empty.
TEST_F(TypedEntryTest, ReturnAndEscapeGoToTheSetupPanelsOnlyWhileTheLineIsEmpty) {
    click_about_ok();  // while the About window is up, the panels' keys close it
    ASSERT_TRUE(control("input_val")->isVisible());
    type("5");
    press(Qt::Key_Return);  // refused: no game yet
    EXPECT_EQ(line(), "5");
    EXPECT_FALSE(state().game_on) << "the Return went to the line, not to Continue";
    press(Qt::Key_Escape);
    EXPECT_EQ(line(), "");
    EXPECT_TRUE(control("input_val")->isVisible());

    press(Qt::Key_Return);  // the empty line: Continue
    EXPECT_TRUE(state().game_on);
    EXPECT_FALSE(control("input_val")->isVisible());
    hit(20, 0);

    key(Qt::Key_F5);
    type("7");
    press(Qt::Key_Escape);  // clears the line; the panels stay
    EXPECT_TRUE(control("input_val")->isVisible());
    press(Qt::Key_Escape);  // the empty line: back to the game
    EXPECT_FALSE(control("input_val")->isVisible());
    EXPECT_EQ(state().dart_no, 1) << "the game goes on as it was";

    press(Qt::Key_Return);
    press(Qt::Key_Escape);
    EXPECT_EQ(state().dart_no, 1);
    EXPECT_FALSE(control("input_val")->isVisible());
}

TEST_F(TypedEntryTest, EntryWorksWhileThePlayerChangeWindowIsOpen) {
    start("three_0_1", 2);
    enter("0");
    enter("0");
    enter("0");
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return dialogs().player_change_dialog() && dialogs().player_change_dialog()->isVisible(); }, 5000));
    // The offscreen platform activates every window it shows; under X the window keeps the focus
    // where it was, which the end-to-end test checks, and typing there goes on while it is open.
    EXPECT_TRUE(dialogs().player_change_dialog()->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    enter("t20");
    EXPECT_TRUE(dialogs().player_change_dialog()->isVisible());
    EXPECT_EQ(state().score[2], 241);
}

TEST_F(TypedEntryTest, ADartTypedWhileTheBustMessageIsUpIsNotLost) {
    struct Case {
        const char* how;
        std::function<void(TypedEntryTest&, QMessageBox&)> in_the_box;
        int team_2_score;    // once the message's action is over
        const char* line;    // what the line holds then
        int team_2_after_enter;  // after Enter then
    };
    const Case cases[] = {
        {"Enter closes the box and enters the dart typed there",
         [](TypedEntryTest& test, QMessageBox& box) {
             QTest::keyClicks(&box, "t20");
             EXPECT_EQ(test.line(), "T20") << "typed into the main window's line";
             EXPECT_TRUE(box.isVisible());
             QTest::keyClick(&box, Qt::Key_Return);
             EXPECT_FALSE(box.isVisible());
         },
         241, "", 241},
        {"OK closes the box and the dart waits in the line",
         [](TypedEntryTest&, QMessageBox& box) {
             QTest::keyClicks(&box, "t2");
             QTest::keyClick(&box, Qt::Key_Backspace);
             QTest::keyClicks(&box, "19");
             QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
         },
         301, "T19", 301 - 57},
        {"Escape clears the line first, then closes the box",
         [](TypedEntryTest& test, QMessageBox& box) {
             QTest::keyClicks(&box, "d16");
             QTest::keyClick(&box, Qt::Key_Escape);
             EXPECT_EQ(test.line(), "");
             EXPECT_TRUE(box.isVisible());
             QTest::keyClick(&box, Qt::Key_Escape);
             EXPECT_FALSE(box.isVisible());
         },
         301, "", 301},
        {"Return with nothing typed closes the box as ever",
         [](TypedEntryTest&, QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, 301, "", 301},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        key(Qt::Key_F5);
        start("three_0_1", 2);
        for (const char* keys : {"t20", "t20", "t20", "0", "0", "0", "t20", "t20"}) enter(keys);
        ASSERT_EQ(state().score[1], 1) << "team 1 on 1 with a dart to throw: a treble 20 is a bust";
        DesktopNotifier desktop;
        notifier.real_messages = &desktop;
        const std::size_t messages_before = notifier.messages.size();
        enter("t20");
        ASSERT_EQ(notifier.messages.size(), messages_before + 1);
        EXPECT_EQ(notifier.messages.back(), "BUST!!!!");
        play_real_box([&](QMessageBox& box) { c.in_the_box(*this, box); });
        notifier.real_messages = nullptr;
        // The line's dart is entered once the whole action is over, from the event queue.
        EXPECT_TRUE(QTest::qWaitFor([&] { return state().score[2] == c.team_2_score && line() == c.line; }, 10000));
        QCoreApplication::processEvents();  // and nothing else is left waiting there
        EXPECT_EQ(state().score[1], 121) << "the bust put back the score of the turn's start";
        EXPECT_EQ(state().score[2], c.team_2_score);
        EXPECT_EQ(state().cur_team, 2);
        EXPECT_EQ(line(), c.line);
        press(Qt::Key_Return);
        EXPECT_EQ(state().score[2], c.team_2_after_enter) << "a dart kept in the line is entered with Enter";
    }
}

TEST_F(TypedEntryTest, AMissCountsAsADartAndScoresNothing) {
    start("three_0_1", 2);
    enter("t20");
    const auto scoreboard = box("display")->printed();
    enter("0");
    EXPECT_EQ(state().score[1], 241);
    EXPECT_EQ(box("display")->printed(), scoreboard);
    EXPECT_EQ(printed_text(box("dart_num")), "Dart #  2 ");

    enter("0");  // the third dart: the turn passes
    EXPECT_EQ(printed_text(box("team_no")), "Team #  2 ");
    EXPECT_EQ(printed_text(box("dart_num")), "Dart #  0 ");
    EXPECT_EQ(turn(), "Team 1:  T20  Miss  Miss   = 60");

    press(Qt::Key_Z, Qt::ControlModifier);  // undo takes the miss back, and the turn with it
    EXPECT_EQ(printed_text(box("team_no")), "Team #  1 ");
    EXPECT_EQ(printed_text(box("dart_num")), "Dart #  2 ");
    EXPECT_EQ(state().score[1], 241);
    EXPECT_EQ(turn(), "Team 1:  T20  Miss   = 60");
    EXPECT_EQ(control<QAction>("Redo")->isEnabled(), true);
    EXPECT_EQ(window->session().next_redo()->name(), "Miss");
}

TEST_F(TypedEntryTest, TheTurnAtAGlanceFollowsEveryAction) {
    start("five_0_1", 2);
    EXPECT_EQ(turn(), "");
    click("twenty_2");
    enter("5");
    EXPECT_EQ(turn(), "Team 1:  T20  5   = 65");
    EXPECT_EQ(control("turn_darts")->toolTip(), "Treble 20, Single 5");
    press(Qt::Key_F8);
    EXPECT_EQ(turn(), "");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(turn(), "Team 1:  T20  5   = 65");
    key(Qt::Key_F5);
    click("cricket_choice");
    click("continue");
    EXPECT_EQ(turn(), "");
    click("dbl_bull");
    EXPECT_EQ(turn(), "Team 1:  DBull");
}

// The turn is printed on the board area's own ground: a label repainted alone at every dart
// shows the same pixels as the window drawn whole.
TEST_F(TypedEntryTest, TheTurnStandsOnTheGroundOfTheBoardArea) {
    start("three_0_1", 2);
    click("twenty_2");
    auto* turn_label = control<QLabel>("turn_darts");
    const QImage alone = turn_label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect place(turn_label->mapTo(window, QPoint(0, 0)), turn_label->size());
    const QImage whole = window->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(alone == whole);
    const QColor ground = window->centralWidget()->palette().color(QPalette::Window);
    EXPECT_EQ(alone.pixelColor(alone.width() - 1, alone.height() / 2), ground) << "past the end of the text";
}

// The strip stands on room no control of the window uses, and its texts fit it.
TEST_F(TypedEntryTest, TheStripCoversNoControlAndItsTextsFit) {
    const QRect strip = control("entry_strip")->geometry();
    EXPECT_TRUE(window->centralWidget()->rect().contains(strip));
    EXPECT_EQ(placed_controls_under(strip), std::vector<std::string>{});
    EXPECT_GE(strip.left(), 0);

    auto* turn_label = control<QLabel>("turn_darts");
    const QString widest = "Team 4:  DBull  DBull  DBull   = 150";
    EXPECT_LE(turn_label->fontMetrics().horizontalAdvance(widest), turn_label->width());
    auto* entry_line = control<QLineEdit>("dart_entry");
    EXPECT_LE(entry_line->fontMetrics().horizontalAdvance("T201") + 8, entry_line->width());
    auto* keys = control<QLabel>("entry_keys");
    EXPECT_LE(keys->heightForWidth(keys->width()), keys->height());
    for (QWidget* child : control("entry_strip")->findChildren<QWidget*>()) {
        EXPECT_TRUE(QRect(QPoint(), strip.size()).contains(child->geometry())) << child->objectName().toStdString();
    }
}

}  // namespace
