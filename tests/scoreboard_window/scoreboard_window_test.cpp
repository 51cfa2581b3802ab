// The scoreboard window driven through the real main window: it shows what the main window
// prints, follows every action at once, opens and fills the screen from the View menu without
// taking the keyboard, scales with its size, and is remembered between runs.
#include <QAction>
#include <QBackingStore>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>

#include <map>

#include "common/accessible_pane.h"
#include "scoreboard_window/fit_label.h"
#include "scoreboard_window/mark_symbol.h"
#include "scoreboard_window/scoreboard_window.h"
#include "scoreboard_window/team_row.h"
#include "window_fixture.h"

namespace {

using quendel::PrintItem;

// Each team's score as the main window prints it in `display`.
std::map<int, int> printed_scores(const quendel::PrintList& display) {
    std::map<int, int> scores;
    int cricket_block = 0;
    for (size_t i = 0; i < display.size(); ++i) {
        const PrintItem& item = display[i];
        if (item.kind != PrintItem::Kind::Text) continue;
        if (item.text == "Team" && i + 3 < display.size()) {  // 301 and 501: Team, t, tab, score
            scores[display[i + 1].value] = display[i + 3].value;
        } else if (item.text == "Scores") {  // Cricket: the left score before, the right one after
            for (size_t j = i; j-- > 0;) {
                if (display[j].kind == PrintItem::Kind::Number) {
                    scores[2 * cricket_block + 1] = display[j].value;
                    break;
                }
            }
            for (size_t j = i; j < display.size(); ++j) {
                if (display[j].kind == PrintItem::Kind::Number) {
                    scores[2 * cricket_block + 2] = display[j].value;
                    break;
                }
            }
            ++cricket_block;
        }
    }
    return scores;
}

class ScoreboardWindowTest : public WindowTest {
protected:
    ScoreboardWindow* scoreboard() const { return program->scoreboard().window(); }

    // Opens the window with `k` on the main window, as the players do. The offscreen platform
    // activates every window it shows, whatever the window asks (a real X server does not: the
    // real-window test checks that), so the main window is given the keyboard back.
    ScoreboardWindow* open_scoreboard(Qt::Key k = Qt::Key_F6) {
        key(k);
        EXPECT_NE(scoreboard(), nullptr);
        if (!scoreboard()) return nullptr;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(scoreboard()));
        activate();
        return scoreboard();
    }

    // The program ends as it does when the main window closes, and starts again.
    void end_and_start_again() {
        window->close();
        open_program();
    }

    QString text(const QString& name) const {
        auto* label = scoreboard()->findChild<FitLabel*>(name);
        EXPECT_NE(label, nullptr) << name.toStdString();
        return label ? label->text() : QString();
    }
    QString team_text(const char* what, int team) const { return text(QString("%1_%2").arg(what).arg(team)); }
    TeamRow* row(int team) const { return scoreboard()->findChild<TeamRow*>(QString("team_row_%1").arg(team)); }

    void dart(const quendel::Dart& d) { ASSERT_TRUE(window->enter_dart(d)) << d.name(); }
    void darts(std::initializer_list<quendel::Dart> list) {
        for (const quendel::Dart& d : list) dart(d);
    }

    // The window agrees with the main window: names, scores, round, whose turn, Cricket marks.
    void expect_same_as_main_window() {
        const quendel::MatchState& s = state();
        const std::map<int, int> scores = printed_scores(box("display")->printed());
        ASSERT_EQ(static_cast<int>(scores.size()), s.game_type == quendel::GameType::Cricket ? 4 : s.team_count);
        for (int team = 1; team <= s.team_count; ++team) {
            SCOPED_TRACE("team " + std::to_string(team));
            EXPECT_EQ(team_text("team_name", team), QString::fromStdString(program->session().play()->settings().name_of(team)));
            EXPECT_EQ(team_text("score", team), QString::number(scores.at(team)));
            EXPECT_EQ(row(team)->throwing(), team == s.cur_team);
            if (s.game_type != quendel::GameType::Cricket) continue;
            for (int n = quendel::kBullTarget; n <= quendel::kLastTarget; ++n) {
                const QString target = n == quendel::kBullTarget ? QString("bull") : QString::number(n);
                const QString name = QString("marks_%1_%2").arg(team).arg(target);
                auto* symbol = scoreboard()->findChild<MarkSymbol*>(name);
                ASSERT_NE(symbol, nullptr) << name.toStdString();
                EXPECT_TRUE(symbol->isVisible());
                // Drawn as the main window prints them, and read out in words.
                EXPECT_EQ(symbol->marks(), s.marks[team][n]) << n;
                static const char* const kWords[] = {"no marks", "1 mark", "2 marks", "closed"};
                EXPECT_EQ(accessible_pane::reading(symbol).toStdString(), kWords[s.marks[team][n]]) << n;
            }
        }
        for (int team = s.team_count + 1; team <= quendel::kTeamSlots; ++team) EXPECT_FALSE(row(team)->isVisible());
        EXPECT_EQ(text("round"), QString("Round %1").arg(box("round_num")->printed().back().value));
        const int current = box("team_no")->printed().back().value;
        EXPECT_EQ(text("status"), QString("Team %1 %2").arg(current).arg(s.game_done ? "wins!" : "to throw"));
    }

    // Every text stands whole inside its label.
    void expect_nothing_clipped() const {
        for (FitLabel* label : scoreboard()->findChildren<FitLabel*>()) {
            if (!label->isVisibleTo(scoreboard()) || label->text().isEmpty()) continue;
            const QFontMetrics metrics(label->type());
            EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width()) << label->objectName().toStdString();
            EXPECT_LE(metrics.height(), label->height()) << label->objectName().toStdString();
        }
    }
};

// ---------------------------------------------------------------- what it shows

TEST_F(ScoreboardWindowTest, ShowsTheScoresTheMainWindowPrintsInEveryGame) {
    struct Game {
        const char* option;
        int teams;
    };
    for (const Game& game : {Game{"cricket_choice", 3}, Game{"three_0_1", 2}, Game{"five_0_1", 4}}) {
        SCOPED_TRACE(game.option);
        start(game.option, game.teams);
        if (!scoreboard()) open_scoreboard();
        hit(20, 2);
        hit(20, 2);
        hit(19, 0);  // the turn passes
        hit(18, 1);
        click("dbl_bull");
        expect_same_as_main_window();
        key(Qt::Key_F8);
        click("bull");
        hit(20, 0);
        expect_same_as_main_window();
    }
}

TEST_F(ScoreboardWindowTest, ShowsEachTeamsDartsAverageAndTheWayOutOfTheTeamThrowing) {
    start("three_0_1", 2);
    open_scoreboard();
    EXPECT_EQ(text("turn_darts"), "\u2013  \u2013  \u2013");
    EXPECT_EQ(team_text("rate", 1), "\u2013") << "no average before the first dart";
    darts({quendel::Dart::treble(20), quendel::Dart::treble(20), quendel::Dart::treble(20)});  // 121 left
    darts({quendel::Dart::miss(), quendel::Dart::single(20)});
    EXPECT_EQ(team_text("darts", 1), "3");
    EXPECT_EQ(team_text("rate", 1), "180.0");
    EXPECT_EQ(team_text("darts", 2), "2");
    EXPECT_EQ(team_text("rate", 2), "30.0") << "a miss is a dart thrown";
    EXPECT_EQ(text("turn_darts"), "Miss  20  \u2013");
    EXPECT_EQ(team_text("way_out", 2), "") << "281 has no way out";
    EXPECT_EQ(team_text("way_out", 1), "") << "only for the team throwing";

    key(Qt::Key_F8);
    EXPECT_EQ(team_text("way_out", 1), "T20 T20 1");
    dart(quendel::Dart::treble(20));
    EXPECT_EQ(team_text("way_out", 1), "T20 1") << "61 with two darts left";
    dart(quendel::Dart::single(20));
    EXPECT_EQ(team_text("way_out", 1), "") << "41 has no one-dart finish";
    dart(quendel::Dart::single(5));  // 36 left
    EXPECT_EQ(team_text("way_out", 2), "") << "259 has no way out";
}

TEST_F(ScoreboardWindowTest, ShowsCricketMarksPerRound) {
    start("cricket_choice", 2);
    open_scoreboard();
    darts({quendel::Dart::treble(20), quendel::Dart::treble(20), quendel::Dart::doubled(19)});
    EXPECT_EQ(team_text("rate", 1), "8.00");
    EXPECT_EQ(team_text("darts", 1), "3");
    EXPECT_EQ(team_text("score", 1), "60");
    EXPECT_EQ(team_text("way_out", 1), "") << "Cricket has no way out";
    EXPECT_FALSE(scoreboard()->findChild<FitLabel*>("way_out_1")->isVisibleTo(scoreboard()));
    EXPECT_EQ(text("caption_2"), "20");
    EXPECT_EQ(text("caption_8"), "Bull");
}

// ---------------------------------------------------------------- following the game

TEST_F(ScoreboardWindowTest, FollowsDartsABustUndoRedoAChangeOfTurnAWinAndANewGame) {
    start("three_0_1", 2);
    open_scoreboard();
    darts({quendel::Dart::treble(20), quendel::Dart::treble(20), quendel::Dart::treble(20)});  // 121
    EXPECT_EQ(team_text("score", 1), "121");
    EXPECT_TRUE(row(2)->throwing());
    key(Qt::Key_F8);
    EXPECT_TRUE(row(1)->throwing());
    darts({quendel::Dart::treble(20), quendel::Dart::treble(20), quendel::Dart::treble(20)});  // bust
    EXPECT_EQ(team_text("score", 1), "121");
    EXPECT_EQ(team_text("darts", 1), "6");
    EXPECT_EQ(team_text("rate", 1), "90.0");
    EXPECT_TRUE(row(2)->throwing());
    expect_same_as_main_window();

    key(Qt::Key_Z, Qt::ControlModifier);  // the bust taken back: team 1 at 1, one dart left
    EXPECT_EQ(team_text("score", 1), "1");
    EXPECT_EQ(team_text("way_out", 1), "1");
    EXPECT_EQ(text("turn_darts"), "T20  T20  \u2013");
    EXPECT_TRUE(row(1)->throwing());
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(team_text("score", 1), "121");
    key(Qt::Key_Z, Qt::ControlModifier);
    expect_same_as_main_window();

    dart(quendel::Dart::single(1));  // the win
    ASSERT_TRUE(state().game_done);
    EXPECT_EQ(text("status"), "Team 1 wins!");
    EXPECT_EQ(team_text("score", 1), "0");
    EXPECT_EQ(team_text("rate", 1), "150.5") << "301 in six darts";
    EXPECT_TRUE(row(1)->throwing()) << "the winner's bar";
    EXPECT_EQ(team_text("way_out", 1), "");
    expect_same_as_main_window();

    key(Qt::Key_F5);
    start("cricket_choice", 4);
    EXPECT_EQ(text("game_name"), "CRICKET");
    EXPECT_EQ(text("status"), "Team 1 to throw");
    for (int team = 1; team <= 4; ++team) {
        EXPECT_TRUE(row(team)->isVisible());
        EXPECT_EQ(team_text("darts", team), "0");
    }
    expect_same_as_main_window();
}

// A dart repaints only the glyphs it changes; what the screen then shows is the window as
// drawn whole, through changes of score, count, average, way out, turn, a bust, an undo and a win.
TEST_F(ScoreboardWindowTest, WhatADartRepaintsLeavesTheWindowOnScreenAsDrawnWhole) {
    const auto on_screen_is_drawn_whole = [&](const std::string& when) {
        scoreboard()->repaint(QRect(0, 0, 1, 1));  // paints what is waiting to be painted
        auto* screen = dynamic_cast<QImage*>(scoreboard()->backingStore()->paintDevice());
        ASSERT_NE(screen, nullptr);
        const QImage drawn = scoreboard()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage shown = screen->copy(QRect(QPoint(0, 0), drawn.size())).convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(shown == drawn) << when;
    };
    start("three_0_1", 2);
    open_scoreboard();
    on_screen_is_drawn_whole("a new game");
    const quendel::Dart darts[] = {
        quendel::Dart::treble(20), quendel::Dart::single(1),  quendel::Dart::doubled(7),  // 226, then team 2
        quendel::Dart::treble(19), quendel::Dart::single(11), quendel::Dart::miss(),      // 233
        quendel::Dart::treble(20), quendel::Dart::treble(20), quendel::Dart::treble(18),  // 52: a way out
        quendel::Dart::single(20), quendel::Dart::single(5),  quendel::Dart::treble(20),  // 148
        quendel::Dart::single(19), quendel::Dart::doubled(20),                            // 33, then a bust
    };
    for (const quendel::Dart& d : darts) {
        dart(d);
        on_screen_is_drawn_whole(d.name());
    }
    key(Qt::Key_Z, Qt::ControlModifier);
    on_screen_is_drawn_whole("the bust taken back");
    dart(quendel::Dart::single(13));
    dart(quendel::Dart::doubled(10));
    ASSERT_TRUE(state().game_done);
    on_screen_is_drawn_whole("the win");

    key(Qt::Key_F5);
    start("cricket_choice", 3);
    on_screen_is_drawn_whole("a new game of Cricket");
    for (const quendel::Dart& d : {quendel::Dart::treble(20), quendel::Dart::single(19), quendel::Dart::doubled(19),
                                   quendel::Dart::double_bull(), quendel::Dart::single(20)}) {
        dart(d);
        on_screen_is_drawn_whole(d.name());
    }
}

TEST_F(ScoreboardWindowTest, ShowsABustAndAWinWhileTheirMessageIsUp) {
    struct Case {
        const char* game_option;
        std::vector<quendel::Dart> darts;  // the last one brings the message
        const char* message;
        const char* status;
        int team_1_score;
        // The main window keeps its order: in 301 and 501 the message opens before it redraws,
        // in Cricket the winning score is printed first.
        bool main_window_printed_first;
    };
    const auto t20 = quendel::Dart::treble(20);
    const auto miss = quendel::Dart::miss();
    const Case cases[] = {
        {"three_0_1", {t20, t20, t20, miss, miss, miss, t20, t20, t20}, "BUST!!!!", "Team 2 to throw", 121, false},
        {"three_0_1", {t20, t20, t20, miss, miss, miss, t20, t20, quendel::Dart::single(1)}, "Player #1 Wins!!",
         "Team 1 wins!", 0, false},
        {"cricket_choice",
         {t20, quendel::Dart::treble(19), quendel::Dart::treble(18), miss, miss, miss, quendel::Dart::treble(17),
          quendel::Dart::treble(16), quendel::Dart::treble(15), miss, miss, miss, quendel::Dart::bull(),
          quendel::Dart::bull(), quendel::Dart::bull()},
         "Team #1 Wins!!", "Team 1 wins!", 0, true},
    };
    open_scoreboard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        key(Qt::Key_F5);
        start(c.game_option, 2);
        for (size_t i = 0; i + 1 < c.darts.size(); ++i) dart(c.darts[i]);
        const std::string printed_before = printed_text(box("display"));
        int shown = 0;
        notifier.while_shown = [&](QWidget*, const QString& message) {
            ++shown;
            EXPECT_EQ(message, c.message);
            EXPECT_EQ(text("status"), c.status);
            EXPECT_EQ(team_text("score", 1), QString::number(c.team_1_score));
            EXPECT_EQ(printed_text(box("display")) != printed_before, c.main_window_printed_first);
        };
        dart(c.darts.back());
        notifier.while_shown = nullptr;
        EXPECT_EQ(shown, 1);
        EXPECT_NE(printed_text(box("display")), printed_before) << "and the main window shows it after the message";
        expect_same_as_main_window();
    }
}

TEST_F(ScoreboardWindowTest, DartsTypedInItCountAndShowInBothWindows) {
    open_scoreboard(Qt::Key_F11);  // one screen, the scoreboard filling it
    start("five_0_1", 2);
    QApplication::setActiveWindow(scoreboard());
    const auto typed_line = [this] { return control<QLineEdit>("dart_entry")->text(); };
    struct Case {
        QString keys;  // typed in the scoreboard window
        Qt::KeyboardModifiers modifiers;
        const char* line;        // the main window's entry line, before Enter
        const char* turn_darts;  // the scoreboard window's turn, before Enter
        int team_1_score;        // after Enter
    };
    const Case cases[] = {
        {"t20", Qt::NoModifier, "T20", "T20  –  –", 441},
        {"*2", Qt::KeypadModifier, "T2", "T20  T2  –", 435},  // the keypad
        {"d1-6", Qt::NoModifier, "D6", "T20  T2  D6", 423},     // the keypad's minus corrects
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.toStdString());
        QTest::keyClicks(scoreboard(), c.keys, c.modifiers);
        EXPECT_EQ(typed_line(), c.line);
        EXPECT_EQ(text("turn_darts"), c.turn_darts);
        QTest::keyClick(scoreboard(), Qt::Key_Enter, c.modifiers);
        EXPECT_EQ(typed_line(), "");
        EXPECT_EQ(state().score[1], c.team_1_score);
    }
    EXPECT_EQ(state().cur_team, 2) << "three darts typed there pass the turn";
    EXPECT_EQ(text("turn_darts"), "–  –  –");

    // Backspace and Escape work the line while it holds text; Escape on an empty line leaves
    // full screen, as ever.
    QTest::keyClicks(scoreboard(), "19");
    QTest::keyClick(scoreboard(), Qt::Key_Backspace);
    EXPECT_EQ(typed_line(), "1");
    EXPECT_EQ(text("turn_darts"), "1  –  –");
    QTest::keyClick(scoreboard(), Qt::Key_Escape);
    EXPECT_EQ(typed_line(), "");
    EXPECT_TRUE(scoreboard()->isFullScreen());
    QTest::keyClick(scoreboard(), Qt::Key_Escape);
    EXPECT_FALSE(scoreboard()->isFullScreen());
    QTest::keyClick(scoreboard(), Qt::Key_Return);
    EXPECT_EQ(state().dart_no, 0) << "Enter on the empty line does nothing";
    EXPECT_EQ(notifier.beeps, 0);

    // An entry that is no dart is refused with a beep and stays, as in the main window.
    QTest::keyClicks(scoreboard(), "t25");
    QTest::keyClick(scoreboard(), Qt::Key_Return);
    EXPECT_EQ(notifier.beeps, 1);
    EXPECT_EQ(typed_line(), "T25");
}

// ---------------------------------------------------------------- the View menu

TEST_F(ScoreboardWindowTest, F6OpensItBesideTheMainWindowWhichKeepsTheKeyboard) {
    EXPECT_EQ(scoreboard(), nullptr) << "made at its first opening";
    ASSERT_NE(open_scoreboard(), nullptr);
    EXPECT_TRUE(scoreboard()->isVisible());
    EXPECT_TRUE(scoreboard()->isWindow());
    EXPECT_EQ(scoreboard()->windowTitle(), "Quendel Scoreboard");
    EXPECT_FALSE(scoreboard()->isFullScreen());
    EXPECT_LT(scoreboard()->minimumWidth(), scoreboard()->maximumWidth()) << "resizable";
    EXPECT_TRUE(scoreboard()->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(text("status"), "No game yet");

    start("five_0_1", 2);
    hit(20, 2);
    EXPECT_EQ(QApplication::activeWindow(), window) << "an update leaves the keyboard where it is";
    EXPECT_EQ(team_text("score", 1), "441");

    scoreboard()->close();
    hit(20, 2);
    ScoreboardWindow* before = scoreboard();
    open_scoreboard();
    EXPECT_EQ(scoreboard(), before) << "one window, shown again";
    EXPECT_TRUE(scoreboard()->isVisible());
    EXPECT_EQ(team_text("score", 1), "381") << "caught up with the dart thrown while it was closed";
}

TEST_F(ScoreboardWindowTest, F11TogglesFullScreenAndEscInsideItLeavesFullScreen) {
    ASSERT_NE(open_scoreboard(Qt::Key_F11), nullptr);  // opens it, in full screen
    EXPECT_TRUE(scoreboard()->isFullScreen());
    EXPECT_EQ(scoreboard()->geometry(), scoreboard()->screen()->geometry());
    const QRect normal = scoreboard()->normalGeometry();

    key(Qt::Key_F11);
    EXPECT_FALSE(scoreboard()->isFullScreen());
    EXPECT_TRUE(scoreboard()->isVisible());
    EXPECT_EQ(scoreboard()->geometry(), normal);
    key(Qt::Key_F11);
    EXPECT_TRUE(scoreboard()->isFullScreen());

    // Some window managers give the keyboard to a window going full screen: the program's keys
    // work there too.
    QApplication::setActiveWindow(scoreboard());
    start("three_0_1", 2);
    QTest::keyClick(scoreboard(), Qt::Key_F8);
    EXPECT_EQ(state().cur_team, 2);
    EXPECT_TRUE(row(2)->throwing());
    QTest::keyClick(scoreboard(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(state().cur_team, 1);
    QTest::keyClick(scoreboard(), Qt::Key_F11);
    EXPECT_FALSE(scoreboard()->isFullScreen());
    QTest::keyClick(scoreboard(), Qt::Key_F11);
    EXPECT_TRUE(scoreboard()->isFullScreen());

    // The setup panels' own Escape (back to the game) stays with the main window.
    key(Qt::Key_F5);
    ASSERT_TRUE(control("input_val")->isVisible());
    QTest::keyClick(scoreboard(), Qt::Key_Escape);
    EXPECT_FALSE(scoreboard()->isFullScreen());
    EXPECT_TRUE(control("input_val")->isVisible());
    QTest::keyClick(scoreboard(), Qt::Key_Escape);
    EXPECT_FALSE(scoreboard()->isFullScreen()) << "Esc outside full screen changes nothing";
    EXPECT_TRUE(scoreboard()->isVisible());
}

TEST_F(ScoreboardWindowTest, TheViewMenuStandsBetweenEditAndHelp) {
    QStringList menus;
    for (QAction* action : window->menuBar()->actions()) menus << action->text();
    EXPECT_EQ(menus, QStringList({"&File", "&Edit", "&View", "&Help"}));
    const MainMenus& commands = window->menus();
    EXPECT_EQ(commands.scoreboard_window->text(), "&Scoreboard Window");
    EXPECT_EQ(commands.scoreboard_window->shortcut(), QKeySequence(Qt::Key_F6));
    EXPECT_EQ(commands.full_screen->text(), "&Full Screen");
    EXPECT_EQ(commands.full_screen->shortcut(), QKeySequence(Qt::Key_F11));
}

// ---------------------------------------------------------------- size and memory

TEST_F(ScoreboardWindowTest, ScoresAreATenthOfTheHeightAt1920x1080AndNothingIsClippedSmall) {
    for (const char* game : {"cricket_choice", "five_0_1"}) {
        SCOPED_TRACE(game);
        start(game, 4);
        if (!scoreboard()) open_scoreboard();
        for (int i = 0; i < 7; ++i) hit(20, 2);  // three-figure averages and Cricket points
        scoreboard()->resize(1920, 1080);
        for (int team = 1; team <= 4; ++team) {
            FitLabel* score = scoreboard()->findChild<FitLabel*>(QString("score_%1").arg(team));
            EXPECT_GE(QFontMetrics(score->type()).tightBoundingRect("0123456789").height(), 108) << team;
            // And it is drawn: a good part of the label is in the colour of its type.
            const QImage drawn = score->grab().toImage();
            const QColor type = score->palette().color(QPalette::WindowText);
            int in_type_colour = 0;
            for (int y = 0; y < drawn.height(); ++y) {
                for (int x = 0; x < drawn.width(); ++x) {
                    const QColor pixel = drawn.pixelColor(x, y);
                    in_type_colour += std::abs(pixel.lightness() - type.lightness()) < 40;
                }
            }
            EXPECT_GT(in_type_colour, 2000) << team;
        }
        expect_nothing_clipped();
        scoreboard()->resize(480, 270);
        expect_nothing_clipped();
        EXPECT_LT(QFontMetrics(scoreboard()->findChild<FitLabel*>("score_1")->type()).height(), 108 / 2)
            << "it shrinks with the window";
    }
}

TEST_F(ScoreboardWindowTest, FourLongNamesStandWholeAtEverySize) {
    quendel::MatchSettings settings;
    settings.game = quendel::GameType::Game501;
    settings.teams = 4;
    settings.names = {"Maximilian Wolfgangs", "Gubomame Papefudings", "WWWWWWWWWWWWWWWWWWWW", "Bartholomew Montague"};
    settings.legs_to_win_set = 3;  // the names share their cells with the standings
    for (int sets : {1, 2}) {
        settings.sets_to_win_match = sets;
        program->session().new_match(settings);
        if (!scoreboard()) open_scoreboard();
        for (const QSize size : {QSize(1920, 1080), QSize(800, 450), QSize(480, 270)}) {
            SCOPED_TRACE(size.width());
            scoreboard()->resize(size);
            for (int team = 1; team <= 4; ++team) {
                EXPECT_EQ(team_text("team_name", team), QString::fromStdString(settings.names[team - 1]));
            }
            expect_nothing_clipped();
        }
    }
}

TEST_F(ScoreboardWindowTest, RemembersWhereItStoodWhetherItFilledTheScreenAndWhetherItWasOpen) {
    open_scoreboard();
    scoreboard()->setGeometry(40, 50, 700, 400);
    const QRect placed = scoreboard()->geometry();
    end_and_start_again();
    ASSERT_NE(scoreboard(), nullptr) << "open again, as it was";
    activate();
    EXPECT_TRUE(scoreboard()->isVisible());
    EXPECT_EQ(scoreboard()->geometry(), placed);
    EXPECT_FALSE(scoreboard()->isFullScreen());

    key(Qt::Key_F11);
    end_and_start_again();
    ASSERT_NE(scoreboard(), nullptr);
    activate();
    EXPECT_TRUE(scoreboard()->isFullScreen());
    // Typed in the scoreboard window, which has the keyboard: with the main window active the
    // Escape would close the About window that stands there since the start.
    QApplication::setActiveWindow(scoreboard());
    QTest::keyClick(scoreboard(), Qt::Key_Escape);
    EXPECT_EQ(scoreboard()->geometry(), placed) << "back to where it stood";

    scoreboard()->close();
    end_and_start_again();
    EXPECT_EQ(scoreboard(), nullptr) << "closed when the program ended: not made at the start";
    open_scoreboard();
    EXPECT_EQ(scoreboard()->geometry(), placed);
}

}  // namespace

// ---------------------------------------------------------------- one label

// A label draws what a label made afresh draws, whatever texts and boxes it has shown before:
// what it keeps laid out is kept by text and size, and forgotten when its box changes.
TEST(FitLabel, DrawsAsAFreshLabelAfterOtherTextsAndAnotherBox) {
    QWidget parent;
    parent.resize(400, 200);
    const auto fresh = [&](const QRect& box, int max_pixels, const QString& text) {
        FitLabel label("fresh", Qt::AlignHCenter, &parent);
        label.fit(box, max_pixels, "888");
        label.show_text(text);
        return label.grab().toImage();
    };
    FitLabel label("score", Qt::AlignHCenter, &parent);
    label.fit(QRect(0, 0, 300, 120), 100, "888");
    for (const char* text : {"501", "60", "1", "501"}) label.show_text(text);
    EXPECT_EQ(label.grab().toImage(), fresh(QRect(0, 0, 300, 120), 100, "501"));
    label.show_text("6000");  // wider than the sample: laid out again in smaller type
    EXPECT_EQ(label.grab().toImage(), fresh(QRect(0, 0, 300, 120), 100, "6000"));

    label.fit(QRect(0, 0, 200, 80), 70, "888");
    for (const char* text : {"60", "501"}) label.show_text(text);
    EXPECT_EQ(label.grab().toImage(), fresh(QRect(0, 0, 200, 80), 70, "501"));
    EXPECT_NE(label.grab().toImage(), fresh(QRect(0, 0, 300, 120), 100, "501").copy(0, 0, 200, 80));
}
