// A match against the computer through the real widgets: chosen in Match Settings (the slot it
// takes from a person under its own name), its darts coming one at a time at the pace set there,
// the board refusing the players meanwhile, undo in its turn, the match to its summary and the
// records; and a resumed match that goes on with the same darts.
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>

#include "computer/computer_turn.h"
#include "main_window/board_area.h"
#include "records/records_database.h"
#include "match_session.h"
#include "match_summary/match_summary.h"
#include "window_fixture.h"

namespace {

using quendel::Dart;

// A match's log as the Edit menu names its steps: "Treble 20", "Miss", ...
std::vector<std::string> action_names(const std::vector<quendel::Action>& log) {
    std::vector<std::string> names;
    for (const quendel::Action& action : log) names.push_back(action.name());
    return names;
}

class ComputerMatch : public WindowTest {
protected:
    const quendel::MatchPlay& match() const { return *program->session().play(); }
    std::size_t done() const { return match().done_count(); }

    // Match Settings by its menu key: 301, double out, first to `legs`, Anna against Ben, then
    // Ben's slot to the computer at `level`, darts `pace` seconds apart; OK, then Continue.
    void choose_computer_match(int level, double pace, int legs = 1) {
        QTimer::singleShot(0, [level, pace, legs] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QLineEdit*>("team_name_0")->setText("Anna");
            dialog->findChild<QLineEdit*>("team_name_1")->setText("Ben");
            dialog->findChild<QComboBox*>("team_player_1")->setCurrentIndex(level);
            dialog->findChild<QComboBox*>("out_rule")->setCurrentIndex(1);
            dialog->findChild<QSpinBox*>("legs_to_win_set")->setValue(legs);
            dialog->findChild<QDoubleSpinBox*>("computer_pace")->setValue(pace);
            QTest::mouseClick(dialog->findChild<QPushButton*>("ok"), Qt::LeftButton);
        });
        key(Qt::Key_M, Qt::ControlModifier);
        activate();
        click("three_0_1");
        click("continue");
    }

    // Waits for the computer's dart; how long it took from the last action.
    qint64 wait_for_computer_dart() {
        const std::size_t before = done();
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return done() > before; }, 5000)) << "no dart from the computer";
        return clock.elapsed();
    }

    // Until the computer's turn is over (or the match).
    void wait_for_the_computers_turn() {
        EXPECT_TRUE(QTest::qWaitFor([&] { return match().won() || !program->session().computer_to_throw(); }, 15000));
    }
};

TEST_F(ComputerMatch, IsPlayedAtThePaceWithTheBoardLockedAndUndoInItsTurn) {
    click_about_ok();
    program->session().set_seed_source([] { return std::uint64_t{4242}; });
    choose_computer_match(9, 0.3);
    ASSERT_TRUE(program->session().has_match());
    EXPECT_EQ(match().settings().computer_levels[1], 9);
    EXPECT_EQ(match().settings().names[1], "Computer (level 9)");
    EXPECT_EQ(match().settings().computer_seed, 4242u);
    EXPECT_EQ(program->computer().pace(), 300);

    visit({"t20", "t20", "1"});
    ASSERT_TRUE(program->session().computer_to_throw());
    // While the computer throws, the board takes nothing from the players.
    const std::size_t before = done();
    hit(20, 2);
    QTest::keyClicks(window, "t20");
    key(Qt::Key_Return);
    key(Qt::Key_Escape);
    EXPECT_EQ(done(), before);

    // Its first dart comes once the player-change window is gone; the next at the pace.
    wait_for_computer_dart();
    const qint64 second = wait_for_computer_dart();
    EXPECT_GE(second, 250);
    EXPECT_LT(second, 1500);
    const Dart flashed = match().log()[done() - 1].dart;
    EXPECT_EQ(control<BoardArea>("client_area")->flashing(), flashed) << "shown on the board as a typed dart is";
    EXPECT_NE(control<QLabel>("turn_darts")->text().toStdString().find(flashed.short_name()), std::string::npos);

    // Undo in its turn: its two darts go, and Anna's third dart with them.
    activate();  // the player-change window has come and gone
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(done(), before - 1);
    EXPECT_EQ(state().cur_team, 1);
    EXPECT_EQ(state().score[1], 181);
    type("1");
    // The same draws again: the computer's darts are those taken back.
    wait_for_computer_dart();
    wait_for_computer_dart();
    EXPECT_EQ(match().log()[done() - 1].dart, flashed);

    // To the end: Anna misses, the computer finishes, and the summary closes the match.
    for (int round = 0; round < 40 && !match().won(); ++round) {
        if (!program->session().computer_to_throw()) visit({"0", "0", "0"});
        wait_for_the_computers_turn();
    }
    ASSERT_TRUE(match().won());
    EXPECT_EQ(match().winner(), 2);
    MatchSummary* summary = program->records().summary();
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(summary->isVisible());
    EXPECT_EQ(summary->findChild<QLabel*>("summary_headline")->text(), "Computer (level 9) wins the match");

    // Recorded under the computer's name: none of its darts go into Ben's record.
    program->records().flush();
    quendel::RecordsDatabase db;
    ASSERT_NE(db.open(program->records().database_path(), quendel::RecordsDatabase::Mode::ReadOnly),
              quendel::RecordsAccess::Closed);
    EXPECT_FALSE(db.find_player("Ben").has_value());
    const std::optional<quendel::PlayerSummary> computer = db.find_player("Computer (level 9)");
    ASSERT_TRUE(computer.has_value());
    const std::vector<quendel::StoredMatch> matches = db.player_matches(computer->id);
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].match.settings.names[1], "Computer (level 9)");
    EXPECT_EQ(matches[0].match.legs, match().record().legs) << "every dart of the match";
}

TEST_F(ComputerMatch, AResumedMatchGoesOnWithTheSameDarts) {
    click_about_ok();
    choose_computer_match(4, 3.0);  // slow: the program closes before the computer's dart
    visit({"t20", "t20", "t20"});
    ASSERT_TRUE(program->session().computer_to_throw());
    const std::optional<quendel::ComputerThrow> next = quendel::computer_throw(match());
    ASSERT_TRUE(next.has_value());
    window->wait_for_saved_game();

    open_program();
    click_about_ok();
    key(Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(program->session().has_match());
    EXPECT_EQ(match().settings().computer_levels[1], 4);
    program->computer().set_pace(200);
    EXPECT_TRUE(QTest::qWaitFor([&] { return match().log().size() > 3; }, 5000));
    EXPECT_EQ(match().log()[3].dart, next->dart);
}

// Played partway (a leg won, the computer two darts into the next), closed and resumed from the
// saved game: the match goes on to its end with the darts it would have had without the break.
TEST_F(ComputerMatch, AResumedMatchThrowsTheDartsOfAnUninterruptedOne) {
    click_about_ok();
    program->session().set_seed_source([] { return std::uint64_t{20261213}; });
    choose_computer_match(9, 0.2, 2);
    // Anna wins the first leg: 180, then 121 with T20 T11 D14; the computer throws between.
    visit({"t20", "t20", "t20"});
    wait_for_the_computers_turn();
    visit({"t20", "t11", "d14"});
    ASSERT_EQ(match().legs_won(1), 1);
    // The computer throws first in the second leg; two of its darts, then the program ends.
    ASSERT_TRUE(QTest::qWaitFor([&] { return done() >= 11; }, 10000));
    quendel::MatchPlay uninterrupted = match();
    window->wait_for_saved_game();

    // Without the break: Anna misses every dart, the computer throws until the match is won.
    for (int action = 0; action < 600 && !uninterrupted.won(); ++action) {
        const std::optional<quendel::ComputerThrow> thrown = quendel::computer_throw(uninterrupted);
        ASSERT_TRUE(uninterrupted.throw_dart(thrown ? thrown->dart : Dart::miss()).has_value());
    }
    ASSERT_TRUE(uninterrupted.won());

    open_program();
    click_about_ok();
    key(Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(program->session().has_match());
    program->computer().set_pace(200);
    for (int round = 0; round < 60 && !match().won(); ++round) {
        if (!program->session().computer_to_throw()) {
            activate();  // the player-change window may have had the focus
            visit({"0", "0", "0"});
        }
        wait_for_the_computers_turn();
    }
    ASSERT_TRUE(match().won());
    EXPECT_EQ(action_names(match().log()), action_names(uninterrupted.log())) << "the same darts, every one, to the end";
    EXPECT_EQ(match().record(), uninterrupted.record());
}

}  // namespace
