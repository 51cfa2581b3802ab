// The game is kept in a file after every action; a new start offers it back with Resume Game,
// exactly as it was, and never half-loads a file it cannot use.
#include <QAction>
#include <QFile>

#include "main_window/resume_line.h"
#include "../dialogs/label_fit.h"
#include "window_fixture.h"

namespace {

class SavedGame : public WindowTest {
protected:
    QAction* resume() const { return window->findChild<QAction*>("Resume_game"); }
    QLabel* resume_line() const { return control<QLabel>("resume_line"); }

    // Everything a player sees of the game, and what undo would do.
    struct Seen {
        quendel::MatchState state;
        std::vector<std::string> boxes;
        int visible_targets;
        bool can_undo, can_redo;
        bool cricket_chosen, five_01_chosen;
        bool operator==(const Seen&) const = default;
    };
    Seen seen() const {
        std::vector<std::string> boxes;
        for (const char* name : {"display", "round_num", "team_no", "dart_num"}) boxes.push_back(printed_text(box(name)));
        return {state(),
                boxes,
                visible_targets(),
                window->session().can_undo(),
                window->session().can_redo(),
                control<QRadioButton>("cricket_choice")->isChecked(),
                control<QRadioButton>("five_0_1")->isChecked()};
    }

    void write_file(const QByteArray& bytes) {
        QFile file(saved_game_path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
};

struct PlayCase {
    const char* name;
    const char* game_option;
    std::function<void(WindowTest&)> play;
};
void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }

class ResumeAfterRestart : public SavedGame, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(ResumeAfterRestart, BringsBackExactlyTheGameAsItWas) {
    start(GetParam().game_option, 3);
    // The choice in the setup panels, made but not started, is kept too.
    key(Qt::Key_F5);
    click("five_0_1");
    key(Qt::Key_Escape);
    GetParam().play(*this);
    const Seen before = seen();
    notifier.messages.clear();
    EXPECT_FALSE(resume()->isEnabled()) << "the game on the board is the one saved";

    open_program();  // the program closed and started again
    EXPECT_TRUE(resume()->isEnabled());
    EXPECT_TRUE(control("input_val")->isVisible()) << "the start itself is as always";
    resume()->trigger();
    EXPECT_EQ(seen(), before);
    EXPECT_FALSE(control("input_val")->isVisible());
    EXPECT_FALSE(resume()->isEnabled());
    EXPECT_TRUE(notifier.messages.empty());
    // And play goes on from there.
    if (window->session().can_undo()) {
        key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_NE(state(), before.state);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Games, ResumeAfterRestart,
    ::testing::Values(
        PlayCase{"OneDart", "three_0_1", [](WindowTest& t) { t.hit(20, 2); }},
        PlayCase{"ThirdDart", "cricket_choice",
                 [](WindowTest& t) {
                     for (int dart = 0; dart < 3; ++dart) t.hit(19, 1);
                     t.click("bull");
                 }},
        PlayCase{"Bust", "three_0_1",
                 [](WindowTest& t) {
                     for (int turn = 0; turn < 3; ++turn) {
                         for (int dart = 0; dart < 3; ++dart) t.hit(20, 2);
                         t.key(Qt::Key_F8);
                         t.key(Qt::Key_F8);
                     }
                     t.hit(20, 2);  // 121 left: two trebles leave 1, the next busts
                 }},
        PlayCase{"WithStepsToRedo", "five_0_1",
                 [](WindowTest& t) {
                     t.hit(5, 1);
                     t.hit(6, 2);
                     t.key(Qt::Key_Z, Qt::ControlModifier);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// A game after a game of another kind, ended by a crash or by Exit, comes back like any other.
struct ChangeOfGameCase {
    const char* name;
    const char* earlier_option;
    const char* later_option;
    int later_teams;
    bool clean_exit;  // F9 and yes; else the program is gone without a word
};
void PrintTo(const ChangeOfGameCase& c, std::ostream* os) { *os << c.name; }

class ResumeAfterAChangeOfGame : public SavedGame, public ::testing::WithParamInterface<ChangeOfGameCase> {};

TEST_P(ResumeAfterAChangeOfGame, BringsBackTheLaterGame) {
    const ChangeOfGameCase& c = GetParam();
    start(c.earlier_option, 2);
    for (int dart = 0; dart < 3; ++dart) hit(20, 2);
    key(Qt::Key_F5);
    start(c.later_option, c.later_teams);
    hit(20, 0);
    hit(20, 2);
    const Seen before = seen();
    if (c.clean_exit) {
        key(Qt::Key_F9);
        ASSERT_EQ(notifier.questions.size(), 1u);
    }
    open_program();
    ASSERT_TRUE(resume()->isEnabled()) << "the saved game is offered";
    EXPECT_TRUE(resume_line()->isVisible());
    key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(seen(), before);
    EXPECT_TRUE(notifier.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Games, ResumeAfterAChangeOfGame,
    ::testing::Values(ChangeOfGameCase{"CricketAfter501", "five_0_1", "cricket_choice", 2, false},
                      ChangeOfGameCase{"FourTeamCricketAfter501AndExit", "five_0_1", "cricket_choice", 4, true},
                      ChangeOfGameCase{"301AfterCricket", "cricket_choice", "three_0_1", 3, false},
                      ChangeOfGameCase{"501After301AndExit", "three_0_1", "five_0_1", 2, true}),
    [](const auto& info) { return std::string(info.param.name); });

// While an unfinished game can be resumed, a line under the setup panels says which, and Ctrl+R
// brings it back.
TEST_F(SavedGame, TheSetupPanelsSayWhichGameCanBeResumed) {
    EXPECT_FALSE(resume_line()->isVisible()) << "nothing saved on the first start";
    start("five_0_1", 2);
    for (int turn = 0; turn < 7; ++turn) key(Qt::Key_F8);  // round 4, team 2 to throw
    hit(5, 0);
    const Seen before = seen();
    EXPECT_FALSE(resume_line()->isVisible());

    open_program();
    ASSERT_TRUE(resume_line()->isVisible());
    EXPECT_EQ(resume_line()->text(), "Resume: 501, Team 2 to throw, round 4 \u2014 File > Resume Game, or Ctrl+R");
    EXPECT_TRUE(text_fits(*resume_line()));

    key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(seen(), before);
    EXPECT_FALSE(resume_line()->isVisible());
    key(Qt::Key_F5);
    EXPECT_FALSE(resume_line()->isVisible()) << "the game on the board is the saved one";
}

TEST_F(SavedGame, TheResumeLineGoesAtTheNewGamesFirstDart) {
    start("cricket_choice", 3);
    hit(19, 1);
    key(Qt::Key_F8);
    open_program();
    ASSERT_TRUE(resume_line()->isVisible());
    EXPECT_EQ(resume_line()->text(), "Resume: Cricket, Team 2 to throw, round 1 \u2014 File > Resume Game, or Ctrl+R");

    start("three_0_1", 2);
    EXPECT_FALSE(resume_line()->isVisible()) << "it goes with the panels";
    key(Qt::Key_F5);
    EXPECT_TRUE(resume_line()->isVisible()) << "nothing done yet in the new game";
    key(Qt::Key_Escape);
    hit(20, 0);
    key(Qt::Key_F5);
    EXPECT_FALSE(resume_line()->isVisible());
    key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(quendel::game_name(state().game_type), "301") << "nothing to resume: the game goes on";
}

TEST_F(SavedGame, NoResumeLineForAFileThatCannotBeUsed) {
    for (const QByteArray& bad : {QByteArray("not a saved game at all\n"),
                                  QByteArray("Quendel saved game\nversion 1\ngame 301 2\n")}) {
        write_file(bad);
        open_program();
        EXPECT_FALSE(resume_line()->isVisible()) << bad.toStdString();
    }
}

// The line stands on the scoreboard box, under the panels, clear of every other control, and the
// longest game it can name fits in it.
TEST_F(SavedGame, TheResumeLineCoversNoControlAndFits) {
    const QRect line = resume_line()->geometry();
    EXPECT_EQ(resume_line()->parentWidget(), window->centralWidget());
    EXPECT_TRUE(control("display")->geometry().contains(line)) << "it lies on the scoreboard box";
    EXPECT_EQ(placed_controls_under(line, "display"), std::vector<std::string>{});
    EXPECT_FALSE(line.intersects(control("entry_strip")->geometry()));

    quendel::MatchState longest;
    longest.game_type = quendel::GameType::Cricket;
    longest.cur_team = 4;
    longest.round_no = 999;
    quendel::MatchSettings settings;
    settings.teams = 4;
    resume_line()->setText(resume_line_text(longest, settings));
    EXPECT_TRUE(text_fits(*resume_line())) << resume_line()->text().toStdString();
}

TEST_F(SavedGame, AWonGameIsNotOffered) {
    start("three_0_1", 2);
    for (int dart = 0; dart < 3; ++dart) hit(20, 2);
    key(Qt::Key_F8);
    hit(20, 2);
    hit(20, 2);
    hit(1, 0);  // 301 - 5 x 60 - 1
    ASSERT_TRUE(state().game_done);
    open_program();
    EXPECT_FALSE(resume()->isEnabled());
}

TEST_F(SavedGame, ANewGameKeepsTheSavedOneOfferedUntilItsFirstDart) {
    start("three_0_1", 2);
    hit(20, 0);
    open_program();
    ASSERT_TRUE(resume()->isEnabled());
    start("cricket_choice", 2);
    EXPECT_TRUE(resume()->isEnabled()) << "nothing done yet in the new game";
    hit(20, 0);
    EXPECT_FALSE(resume()->isEnabled());
    open_program();
    resume()->trigger();
    EXPECT_EQ(quendel::game_name(state().game_type), "CRICKET");
}

TEST_F(SavedGame, AFileThatCannotBeUsedIsNotOffered) {
    for (const QByteArray& bad : {QByteArray(), QByteArray("Quendel saved game\nversion 1\ngame 301 2\n"),
                                  QByteArray("not a saved game at all\n")}) {
        write_file(bad);
        open_program();
        EXPECT_FALSE(resume()->isEnabled()) << bad.toStdString();
        EXPECT_TRUE(notifier.messages.empty());
    }
}

TEST_F(SavedGame, AFileSpoiledAfterTheStartIsSaidSoAndTheGameGoesOn) {
    start("three_0_1", 2);
    hit(20, 0);
    open_program();
    start("five_0_1", 2);
    ASSERT_TRUE(resume()->isEnabled());
    write_file("Quendel saved game\nversion 1\n");
    resume()->trigger();
    EXPECT_EQ(notifier.messages, std::vector<std::string>{"The saved game could not be read."});
    EXPECT_EQ(quendel::game_name(state().game_type), "501");
    EXPECT_FALSE(resume()->isEnabled());
}

// A long game is kept as one line an action added to the file, with the whole game written
// now and then. It comes back exactly; a line torn by a crash is left out; a broken line makes
// the file one that cannot be used.
TEST_F(SavedGame, ALongGameKeptLineByLineComesBackExactly) {
    start("cricket_choice", 2);
    for (int action = 0; action < 300; ++action) {
        if (action % 7 == 3) {
            key(Qt::Key_Z, Qt::ControlModifier);
        } else if (action % 11 == 5) {
            key(Qt::Key_Y, Qt::ControlModifier);
        } else if (action % 2) {
            hit(15 + action % 6, action % 3);
        } else {
            key(Qt::Key_F8);
        }
    }
    const Seen before = seen();
    window->wait_for_saved_game();
    QFile file(saved_game_path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray kept = file.readAll();
    file.close();
    const qsizetype end = kept.indexOf("\nend\n");
    ASSERT_GT(end, 0);
    const qsizetype lines = kept.mid(end + 5).count('\n');
    EXPECT_GT(lines, 0) << "lines follow the whole game";
    EXPECT_LT(lines, 256) << "the whole game was written again on the way";

    const struct {
        const char* name;
        QByteArray added;
        bool offered;
    } cases[] = {
        {"as kept", "", true},
        {"a torn line", "do T2", true},
        {"a torn undo", "und", true},
        {"a line that is no action", "do T21\n", false},
        {"a line of nothing", "\n", false},
    };
    for (const auto& c : cases) {
        window->wait_for_saved_game();  // the game resumed before is written again whole
        write_file(kept + c.added);
        open_program();
        ASSERT_EQ(resume()->isEnabled(), c.offered) << c.name;
        if (!c.offered) continue;
        key(Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(seen(), before) << c.name;
        EXPECT_TRUE(notifier.messages.empty()) << c.name;
    }
}

// The game is handed to its writer once the event loop has painted the action: each action
// reaches the file by itself, with no one waiting for the writer.
TEST_F(SavedGame, EachActionReachesTheFileWithNoOneWaitingForIt) {
    const auto kept = [&] {
        QFile file(saved_game_path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    start("five_0_1", 2);
    hit(20, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return kept().contains("\nend\n"); }, 5000)) << "the whole game";
    hit(19, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return kept().endsWith("\nend\ndo D19\n"); }, 5000)) << kept().toStdString();
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return kept().endsWith("\nend\ndo D19\nundo\n"); }, 5000)) << kept().toStdString();
}

// A line cannot be added to a file that is gone: the whole game is written in its place, and
// the players need not hear of it.
TEST_F(SavedGame, AFileRemovedDuringTheGameIsWrittenWholeAgain) {
    start("five_0_1", 2);
    hit(20, 2);
    hit(19, 1);
    window->wait_for_saved_game();
    ASSERT_TRUE(QFile::remove(saved_game_path()));
    hit(18, 0);
    const Seen before = seen();
    window->wait_for_saved_game();
    EXPECT_TRUE(notifier.messages.empty());
    open_program();
    ASSERT_TRUE(resume()->isEnabled());
    key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(seen(), before);
}

TEST_F(SavedGame, AFileThatCannotBeWrittenIsSaidOnceAndPlayGoesOn) {
    // The saved game's folder is a file: nothing can be written there.
    QFile blocker(data_folder.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    open_program(data_folder.filePath("blocked/saved-game.txt"));
    start("three_0_1", 2);
    hit(20, 2);
    hit(20, 2);
    hit(20, 2);
    key(Qt::Key_F8);
    window->wait_for_saved_game();
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_NE(notifier.messages[0].find("The game cannot be saved"), std::string::npos) << notifier.messages[0];
    EXPECT_EQ(state().score[1], 121);
    EXPECT_EQ(state().cur_team, 1);
}

}  // namespace
