// The program keeps the matches: the summary after a match's win, the records database written
// at the end of each leg (across a restart from the saved game), the statistics window on Ctrl+T
// and the export to CSV. Through the real program, with a real database in the test's folder.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

#include "match_records.h"
#include "match_session.h"
#include "match_summary/match_summary.h"
#include "records/csv_export.h"
#include "records/records_database.h"
#include "statistics_window/csv_export_choice.h"
#include "statistics_window/statistics_window.h"
#include "window_fixture.h"

namespace {

class MatchRecordsTest : public WindowTest {
protected:
    void begin_league_match() {
        click_about_ok();
        program->session().new_match(anna_v_ben(quendel::GameType::Game301));
        key(Qt::Key_Escape);  // the setup panels give way to the match
    }
    // Anna wins leg 1 (she throws first): 180, 61 - 11, double bull.
    void play_first_leg() {
        visit({"t20", "t20", "t20"});
        visit({"0", "0", "0"});
        visit({"t20", "11"});
        type("50");
    }
    // Ben throws first in leg 2 and misses throughout; Anna checks out 121 with T20 T11 D14.
    void play_second_leg() {
        visit({"0", "0", "0"});
        visit({"t20", "t20", "t20"});
        visit({"0", "0", "0"});
        visit({"t20", "t11", "d14"});
    }
    // The matches in the database as they stand once the recorder is done.
    std::vector<quendel::StoredMatch> recorded() {
        program->records().flush();
        QCoreApplication::processEvents();
        quendel::RecordsDatabase db;
        EXPECT_NE(db.open(program->records().database_path(), quendel::RecordsDatabase::Mode::ReadOnly),
                  quendel::RecordsAccess::Closed);
        const auto anna = db.find_player("Anna");
        if (!anna) return {};
        return db.player_matches(anna->id);
    }
    MatchSummary* summary() const { return program->records().summary(); }
};

TEST_F(MatchRecordsTest, TheRecordsStandBesideTheSavedGame) {
    EXPECT_EQ(program->records().database_path(), QDir(data_folder.path()).filePath("quendel.sqlite"));
}

TEST_F(MatchRecordsTest, ALeagueMatchIsRecordedLegByLegAndClosedByItsSummary) {
    begin_league_match();
    play_first_leg();
    EXPECT_EQ(summary(), nullptr) << "a leg's win is no match's";
    std::vector<quendel::StoredMatch> matches = recorded();
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].match.winner, 0);
    EXPECT_EQ(matches[0].match, program->session().play()->record());

    play_second_leg();
    EXPECT_EQ(notifier.messages.back(), "Anna wins the match, 2\u20130");
    ASSERT_NE(summary(), nullptr);
    EXPECT_TRUE(summary()->isVisible());
    EXPECT_EQ(summary()->findChild<QLabel*>("summary_headline")->text(), "Anna wins the match");
    matches = recorded();
    ASSERT_EQ(matches.size(), 1u) << "the same match, recorded again";
    EXPECT_EQ(matches[0].match.winner, 1);
    EXPECT_EQ(matches[0].match.legs.size(), 2u);
    EXPECT_EQ(matches[0].match, program->session().play()->record());
    EXPECT_EQ(notifier.messages.size(), 2u) << "nothing said of the records";

    // New Match: the same settings, at once.
    QTest::mouseClick(summary()->findChild<QPushButton*>("summary_new_match"), Qt::LeftButton);
    EXPECT_FALSE(summary()->isVisible());
    ASSERT_NE(program->session().play(), nullptr);
    EXPECT_FALSE(program->session().play()->won());
    EXPECT_EQ(program->session().play()->settings(), anna_v_ben(quendel::GameType::Game301));
    EXPECT_FALSE(control("input_val")->isVisible()) << "no setup panels in the way";
    activate();
    play_first_leg();
    play_second_leg();
    ASSERT_TRUE(summary()->isVisible());
    EXPECT_EQ(recorded().size(), 2u) << "a new match, a new record";

    // Setup: the setup panels.
    QTest::mouseClick(summary()->findChild<QPushButton*>("summary_setup"), Qt::LeftButton);
    EXPECT_FALSE(summary()->isVisible());
    EXPECT_TRUE(control("input_val")->isVisible());
}

TEST_F(MatchRecordsTest, AMatchResumedFromTheSavedGameKeepsItsRecord) {
    begin_league_match();
    play_first_leg();
    type("0");  // the saved game is written after the leg
    window->wait_for_saved_game();
    const QString id = recorded().at(0).key.id;

    open_program();  // after a crash, say
    click_about_ok();
    key(Qt::Key_R, Qt::ControlModifier);
    ASSERT_NE(program->session().play(), nullptr);
    EXPECT_EQ(program->session().play()->leg_number(), 2);
    visit({"0", "0"});  // Ben's turn goes on where it stood
    visit({"t20", "t20", "t20"});
    visit({"0", "0", "0"});
    visit({"t20", "t11", "d14"});
    const std::vector<quendel::StoredMatch> matches = recorded();
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].key.id, id);
    EXPECT_EQ(matches[0].match.winner, 1);
}

TEST_F(MatchRecordsTest, ASavedGameWithoutAKeyIsGivenOne) {
    begin_league_match();
    type("t20");
    window->wait_for_saved_game();
    QFile file(saved_game_path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    ASSERT_TRUE(text.contains("\nkey "));
    text.remove(QRegularExpression("\nkey [^\n]*"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    file.close();

    open_program();
    click_about_ok();
    key(Qt::Key_R, Qt::ControlModifier);
    ASSERT_NE(program->session().play(), nullptr);
    EXPECT_FALSE(program->session().match_key().empty());
    visit({"t20", "t20"});
    visit({"0", "0", "0"});
    visit({"t20", "11"});
    type("50");
    EXPECT_EQ(recorded().size(), 1u);
}

TEST_F(MatchRecordsTest, CtrlTOpensTheStatisticsOnceAndShowsThePlayers) {
    begin_league_match();
    play_first_leg();
    play_second_leg();
    summary()->close();
    activate();
    key(Qt::Key_T, Qt::ControlModifier);
    StatisticsWindow* statistics = program->records().statistics();
    ASSERT_NE(statistics, nullptr);
    EXPECT_TRUE(statistics->isVisible());
    EXPECT_EQ(statistics->windowTitle(), "Quendel Statistics");
    auto* players = statistics->findChild<QComboBox*>("player");
    ASSERT_NE(players, nullptr);
    EXPECT_GE(players->findText("Anna", Qt::MatchStartsWith), 0);
    EXPECT_TRUE(statistics->show_player("Ben"));

    // Again: the same window; a match recorded since is read in.
    statistics->close();
    activate();
    key(Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(program->records().statistics(), statistics);
    EXPECT_TRUE(statistics->isVisible());
}

TEST_F(MatchRecordsTest, ExportWritesTheThreeFilesAndSaysSo) {
    begin_league_match();
    play_first_leg();
    QTemporaryDir out;
    int asked = 0;
    program->records().set_folder_chooser([&](QWidget*) {
        ++asked;
        return out.path();
    });
    program->window().menus().export_statistics->trigger();
    EXPECT_EQ(asked, 1);
    for (const char* name : {quendel::kMatchesCsv, quendel::kLegsCsv, quendel::kDartsCsv}) {
        EXPECT_TRUE(QFile::exists(QDir(out.path()).filePath(name))) << name;
    }
    QFile matches(QDir(out.path()).filePath(quendel::kMatchesCsv));
    ASSERT_TRUE(matches.open(QIODevice::ReadOnly));
    EXPECT_TRUE(matches.readAll().contains("Anna"));
    EXPECT_NE(notifier.messages.back().find("exported"), std::string::npos) << notifier.messages.back();

    // Cancelled: nothing is written, nothing said.
    const std::size_t said = notifier.messages.size();
    program->records().set_folder_chooser([](QWidget*) { return QString(); });
    program->window().menus().export_statistics->trigger();
    EXPECT_EQ(notifier.messages.size(), said);

    // A folder that cannot be written: said, nothing lost.
    program->records().set_folder_chooser([](QWidget*) { return QString("/proc/no-such-folder"); });
    program->window().menus().export_statistics->trigger();
    EXPECT_EQ(notifier.messages.size(), said + 1);
    EXPECT_NE(notifier.messages.back().find("could not be exported"), std::string::npos) << notifier.messages.back();
}

// The byte-order mark chosen in the statistics window goes into its own export and into
// File > Export Statistics alike; unchosen, the files start with their header as ever.
TEST_F(MatchRecordsTest, TheByteOrderMarkChosenInTheStatisticsGoesIntoEveryExport) {
    choose_csv_byte_order_mark(false);
    begin_league_match();
    play_first_leg();
    activate();
    key(Qt::Key_T, Qt::ControlModifier);
    StatisticsWindow* statistics = program->records().statistics();
    ASSERT_NE(statistics, nullptr);
    QTemporaryDir out;
    program->records().set_folder_chooser([&](QWidget*) { return out.path(); });
    auto exported = [&] {
        QFile matches(QDir(out.path()).filePath(quendel::kMatchesCsv));
        return matches.open(QIODevice::ReadOnly) ? matches.readAll() : QByteArray();
    };
    auto* mark = statistics->findChild<QCheckBox*>("byte_order_mark");
    auto* export_button = statistics->findChild<QPushButton*>("export");
    ASSERT_TRUE(mark && export_button);

    const struct {
        bool mark;
        bool from_menu;
    } cases[] = {{false, false}, {true, false}, {true, true}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mark " << c.mark << ", menu " << c.from_menu);
        mark->setChecked(c.mark);
        QFile::remove(QDir(out.path()).filePath(quendel::kMatchesCsv));
        if (c.from_menu) program->window().menus().export_statistics->trigger();
        else export_button->click();
        const QByteArray bytes = exported();
        EXPECT_TRUE(bytes.startsWith(c.mark ? "\xEF\xBB\xBFmatch," : "match,")) << bytes.left(12).toHex().toStdString();
        EXPECT_NE(notifier.messages.back().find("exported"), std::string::npos) << notifier.messages.back();
    }
}

TEST_F(MatchRecordsTest, NothingToExportBeforeTheFirstMatch) {
    QTemporaryDir out;
    program->records().set_folder_chooser([&](QWidget*) { return out.path(); });
    program->window().menus().export_statistics->trigger();
    ASSERT_FALSE(notifier.messages.empty());
    EXPECT_EQ(notifier.messages.back(), "There are no statistics to export yet.");
}

TEST_F(MatchRecordsTest, AQuickGameEndsWithItsWinMessageAlone) {
    click_about_ok();
    start("three_0_1", 2);
    visit({"t20", "t20", "t20"});
    visit({"0", "0", "0"});
    visit({"t20", "t20", "1"});
    EXPECT_EQ(notifier.messages.back(), "Player #1 Wins!!");
    EXPECT_EQ(summary(), nullptr);
    program->records().flush();
    quendel::RecordsDatabase db;
    ASSERT_EQ(db.open(program->records().database_path(), quendel::RecordsDatabase::Mode::ReadOnly),
              quendel::RecordsAccess::ReadOnly);
    EXPECT_EQ(db.match_count(), 1) << "a quick game is kept like any match";
}

TEST_F(MatchRecordsTest, AMatchThatCannotBeRecordedIsSaidOnceWithoutStoppingPlayAndRecordedAtTheNextStart) {
    // The records' place is taken by a folder: no database can be opened there.
    ASSERT_TRUE(QDir().mkpath(program->records().database_path()));
    begin_league_match();
    play_first_leg();
    program->records().flush();
    QTRY_COMPARE_WITH_TIMEOUT(notifier.notices.size(), 1u, 10000);
    EXPECT_NE(notifier.notices[0].find("the match is recorded at the next chance"), std::string::npos)
        << notifier.notices[0];
    for (const std::string& m : notifier.messages) EXPECT_NE(m.find("wins the"), std::string::npos) << m;
    play_second_leg();
    program->records().flush();
    QCoreApplication::processEvents();
    EXPECT_TRUE(program->session().play()->won());
    EXPECT_EQ(notifier.notices.size(), 1u) << "said once for the match, not once a leg";
    const quendel::MatchRecord played = program->session().play()->record();

    program.reset();  // the program ends with the match still waiting
    ASSERT_TRUE(QDir(QDir(data_folder.path()).filePath("quendel.sqlite")).removeRecursively());
    notifier.notices.clear();
    open_program();
    click_about_ok();
    QTRY_COMPARE_WITH_TIMEOUT(notifier.notices.size(), 1u, 10000);
    EXPECT_EQ(notifier.notices[0], "The match that waited is recorded now.");
    const std::vector<quendel::StoredMatch> matches = recorded();
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].match, played);
}

}  // namespace
