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

#include <QProgressDialog>

#include <algorithm>
#include <optional>
#include <random>

#include <unistd.h>

#include "match_records.h"
#include "match_session.h"
#include "made_up_matches.h"
#include "page_damage.h"
#include "match_summary/match_summary.h"
#include "records/csv_export.h"
#include "records/records_database.h"
#include "statistics_export.h"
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

    StatisticsExport& exporter() const { return program->records().statistics_export(); }
    // Waits for the export asked for to end, and gives what it said at the end (nothing: "").
    std::string export_said(std::size_t notices_before) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !exporter().running(); }, 20000));
        return notifier.notices.size() > notices_before ? notifier.notices.back() : std::string();
    }
    std::string export_now(const QString& folder) {
        program->records().set_folder_chooser([folder](QWidget*) { return folder; });
        const std::size_t before = notifier.notices.size();
        program->window().menus().export_statistics->trigger();
        return export_said(before);
    }
    // Matches enough that the export takes a while, written straight into the records.
    void fill_records(int matches) {
        quendel::RecordsDatabase db;
        ASSERT_EQ(db.open(program->records().database_path()), quendel::RecordsAccess::ReadWrite);
        std::mt19937 rng(33);
        for (int n = 0; n < matches; ++n) {
            const quendel::MatchKey key{QString("filled-%1").arg(n), QDateTime::fromMSecsSinceEpoch(
                                                                         1767225600000LL + n * 3600000LL, Qt::UTC)};
            ASSERT_TRUE(db.write_match(key, made_up::random_501_match(rng, "Anna", "Ben", 3)));
        }
    }
    // Earlier files in the folder, each with a line of its own.
    static void write_earlier_files(const QString& folder) {
        for (const char* name : {quendel::kMatchesCsv, quendel::kLegsCsv, quendel::kDartsCsv}) {
            QFile file(QDir(folder).filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("earlier ") + name + "\r\n");
        }
    }
    static void expect_earlier_files_alone(const QString& folder) {
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                  QStringList({quendel::kDartsCsv, quendel::kLegsCsv, quendel::kMatchesCsv}));
        for (const char* name : {quendel::kMatchesCsv, quendel::kLegsCsv, quendel::kDartsCsv}) {
            QFile file(QDir(folder).filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), QByteArray("earlier ") + name + "\r\n");
        }
    }
};

// Whether the records were open when the main window painted its first frame.
class RecordsAtFirstPaint : public QObject {
public:
    explicit RecordsAtFirstPaint(Program& program) : program_(program) { qApp->installEventFilter(this); }
    ~RecordsAtFirstPaint() override { qApp->removeEventFilter(this); }
    std::optional<bool> opened;  // none before the first paint

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!opened && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &program_.window()) {
            opened = program_.records().opened();
        }
        return false;
    }

private:
    Program& program_;
};

TEST_F(MatchRecordsTest, MatchesLeftWaitingAreTakenInOnceTheWindowHasPaintedItsFirstFrame) {
    // An earlier run could not record its first leg: the records' place was taken by a folder.
    const QString records = program->records().database_path();
    ASSERT_TRUE(QDir().mkpath(records));
    begin_league_match();
    play_first_leg();
    program->records().flush();
    QTRY_COMPARE_WITH_TIMEOUT(notifier.notices.size(), 1u, 10000);
    program.reset();
    ASSERT_TRUE(QDir(records).removeRecursively());
    notifier.notices.clear();

    program = std::make_unique<Program>(notifier, saved_game_path());
    window = &program->window();
    RecordsAtFirstPaint at_first_paint(*program);
    program->start();
    EXPECT_FALSE(program->records().opened());
    ASSERT_TRUE(QTest::qWaitFor([this] { return program->settled(); }, 10000));
    ASSERT_TRUE(at_first_paint.opened.has_value());
    EXPECT_FALSE(*at_first_paint.opened) << "the records wait for the first frame";
    EXPECT_TRUE(program->records().opened());
    QTRY_COMPARE_WITH_TIMEOUT(notifier.notices.size(), 1u, 10000);
    EXPECT_EQ(notifier.notices[0], "The match that waited is recorded now.");
    EXPECT_EQ(recorded().size(), 1u);
}

TEST_F(MatchRecordsTest, AMatchWonBeforeTheFirstFrameIsRecorded) {
    program.reset();
    program = std::make_unique<Program>(notifier, saved_game_path());
    window = &program->window();
    program->start();
    // The whole match is played before the window has painted anything.
    window->start_match(anna_v_ben(quendel::GameType::Game301));
    using quendel::Dart;
    const Dart leg_one[] = {Dart::treble(20), Dart::treble(20), Dart::treble(20), Dart::miss(), Dart::miss(),
                            Dart::miss(),     Dart::treble(20), Dart::single(11), Dart::double_bull()};
    const Dart leg_two[] = {Dart::miss(),     Dart::miss(),     Dart::miss(),      Dart::treble(20),
                            Dart::treble(20), Dart::treble(20), Dart::miss(),      Dart::miss(),
                            Dart::miss(),     Dart::treble(20), Dart::treble(11), Dart::doubled(14)};
    for (const Dart& dart : leg_one) ASSERT_TRUE(window->enter_dart(dart)) << dart.name();
    for (const Dart& dart : leg_two) ASSERT_TRUE(window->enter_dart(dart)) << dart.name();
    ASSERT_TRUE(program->session().play()->won());
    EXPECT_FALSE(program->settled()) << "no frame has been painted yet";

    ASSERT_TRUE(QTest::qWaitFor([this] { return program->settled(); }, 10000));
    const std::vector<quendel::StoredMatch> matches = recorded();
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].match, program->session().play()->record());
    EXPECT_TRUE(notifier.notices.empty());
}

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
    const std::size_t notices = notifier.notices.size();
    program->window().menus().export_statistics->trigger();
    EXPECT_EQ(asked, 1);
    const std::string said = export_said(notices);
    EXPECT_NE(said.find("exported"), std::string::npos) << said;
    for (const char* name : {quendel::kMatchesCsv, quendel::kLegsCsv, quendel::kDartsCsv}) {
        EXPECT_TRUE(QFile::exists(QDir(out.path()).filePath(name))) << name;
    }
    QFile matches(QDir(out.path()).filePath(quendel::kMatchesCsv));
    ASSERT_TRUE(matches.open(QIODevice::ReadOnly));
    EXPECT_TRUE(matches.readAll().contains("Anna"));

    // No folder chosen: nothing is written, nothing said.
    const std::size_t told = notifier.notices.size();
    program->records().set_folder_chooser([](QWidget*) { return QString(); });
    program->window().menus().export_statistics->trigger();
    EXPECT_FALSE(exporter().running());
    EXPECT_EQ(notifier.notices.size(), told);

    // A folder that cannot be written: said, nothing lost.
    const std::string refused = export_now("/proc/no-such-folder");
    EXPECT_EQ(notifier.notices.size(), told + 1);
    EXPECT_NE(refused.find("could not be exported"), std::string::npos) << refused;
    EXPECT_TRUE(notifier.messages.empty() || notifier.messages.back().find("export") == std::string::npos);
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
        const std::size_t notices = notifier.notices.size();
        if (c.from_menu) program->window().menus().export_statistics->trigger();
        else export_button->click();
        const std::string said = export_said(notices);
        const QByteArray bytes = exported();
        EXPECT_TRUE(bytes.startsWith(c.mark ? "\xEF\xBB\xBFmatch," : "match,")) << bytes.left(12).toHex().toStdString();
        EXPECT_NE(said.find("exported"), std::string::npos) << said;
    }
}

TEST_F(MatchRecordsTest, NothingToExportBeforeTheFirstMatch) {
    QTemporaryDir out;
    EXPECT_EQ(export_now(out.path()), "There are no statistics to export yet.");
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// The export runs beside the board: its progress window stops nothing, a dart counts meanwhile,
// and the bar stands at its end when the export is done.
TEST_F(MatchRecordsTest, TheBoardTakesADartWhileAnExportRunsAndTheProgressReachesTheEnd) {
    begin_league_match();
    play_first_leg();
    program->records().flush();
    QTemporaryDir out;
    int asked = 0;
    program->records().set_folder_chooser([&](QWidget*) {
        ++asked;
        return out.path();
    });
    int value_at_end = -1, maximum = 0;
    QObject::connect(&exporter(), &StatisticsExport::finished, [&] {
        value_at_end = exporter().progress()->value();
        maximum = exporter().progress()->maximum();
    });
    const std::size_t notices = notifier.notices.size();
    program->window().menus().export_statistics->trigger();
    ASSERT_TRUE(exporter().running());
    QProgressDialog* progress = exporter().progress();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_EQ(progress->windowModality(), Qt::NonModal);
    EXPECT_NE(QApplication::activeWindow(), progress);  // the keys stay with the board

    const int team = state().cur_team;
    const int score = state().score[team];
    type("t20");  // the export is told as ended only by the event loop, which has not run yet
    EXPECT_TRUE(exporter().running());
    EXPECT_EQ(state().score[team], score - 60);

    // Asked again meanwhile, the export running is shown again; no second one starts.
    program->window().menus().export_statistics->trigger();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(exporter().progress(), progress);

    const std::string said = export_said(notices);
    EXPECT_NE(said.find("exported"), std::string::npos) << said;
    EXPECT_GT(maximum, 0);
    EXPECT_EQ(value_at_end, maximum);
    EXPECT_EQ(exporter().progress(), nullptr);
    EXPECT_EQ(notifier.notices.size(), notices + 1);
}

// Cancel stops the export midway: the files there before are as they were, and no temporary
// file is left beside them.
TEST_F(MatchRecordsTest, ACancelledExportLeavesTheEarlierFilesAndNoTemporaryFile) {
    click_about_ok();
    fill_records(150);  // some 30,000 darts: the export is far from done when Cancel is clicked
    QTemporaryDir out;
    write_earlier_files(out.path());
    program->records().set_folder_chooser([&](QWidget*) { return out.path(); });
    const std::size_t notices = notifier.notices.size();
    program->window().menus().export_statistics->trigger();
    ASSERT_TRUE(exporter().running());
    auto* cancel = exporter().progress()->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_EQ(export_said(notices), "");  // asked by the player: nothing to say
    expect_earlier_files_alone(out.path());

    // Not cancelled, the same folder gets the whole export.
    const std::string said = export_now(out.path());
    EXPECT_NE(said.find("exported"), std::string::npos) << said;
    QFile matches(QDir(out.path()).filePath(quendel::kMatchesCsv));
    ASSERT_TRUE(matches.open(QIODevice::ReadOnly));
    EXPECT_EQ(matches.readAll().count("filled-"), 150);
}

// A folder that cannot be written into is said clearly, and the files in it are kept.
TEST_F(MatchRecordsTest, AReadOnlyFolderIsSaidAndKeepsItsFiles) {
    begin_league_match();
    play_first_leg();
    QTemporaryDir out;
    write_earlier_files(out.path());
    QFile::setPermissions(out.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool superuser = ::access(qPrintable(out.path()), W_OK) == 0;  // writes into read-only folders
    // The superuser is refused only where the system itself writes.
    const QString folder = superuser ? QString("/sys") : out.path();
    const std::string said = export_now(folder);
    QFile::setPermissions(out.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_NE(said.find("The statistics could not be exported ("), std::string::npos) << said;
    EXPECT_NE(said.find(QDir::toNativeSeparators(folder + "/matches.csv").toStdString()), std::string::npos) << said;
    expect_earlier_files_alone(out.path());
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

// Help > Check Records reads the records whole beside the board and says what it found; damaged
// records are kept as they were and new ones begun, as at a start.
TEST_F(MatchRecordsTest, CheckRecordsSaysWhatTheWholeReadFound) {
    const QString path = program->records().database_path();
    const QString aside = path + ".broken-" + QDate::currentDate().toString(Qt::ISODate);
    const struct {
        const char* what;
        bool damaged;
        std::string says;
    } cases[] = {
        {"sound", false, "were checked whole and are sound: 40 matches."},
        {"damaged", true, "could not be used (it is damaged). The file was kept as " +
                              QDir::toNativeSeparators(aside).toStdString() + " and new records were started."},
    };
    for (const auto& c : cases) {
        program->records().flush();
        QFile::remove(path);
        QFile::remove(aside);
        fill_records(40);
        const QByteArray before = c.damaged ? damage_a_middle_page(path) : QByteArray("-");
        ASSERT_FALSE(before.isEmpty()) << c.what;
        const std::size_t asked = notifier.messages.size();
        program->window().menus().check_records->trigger();
        EXPECT_EQ(notifier.messages.size(), asked) << c.what << ": nothing waits for the check";
        ASSERT_TRUE(QTest::qWaitFor([&] { return notifier.messages.size() > asked; }, 30000)) << c.what;
        const std::string said = notifier.messages.back();
        EXPECT_NE(said.find(c.says), std::string::npos) << c.what << ": " << said;
        EXPECT_EQ(QFileInfo::exists(aside), c.damaged) << c.what;
    }
}

TEST_F(MatchRecordsTest, CheckRecordsBeforeTheFirstMatchSaysThereAreNone) {
    program->window().menus().check_records->trigger();
    ASSERT_FALSE(notifier.messages.empty());
    EXPECT_EQ(notifier.messages.back(), "No matches have been recorded yet: there are no records to check.");
    EXPECT_FALSE(QFileInfo::exists(program->records().database_path())) << "no records are made by the check";
}

}  // namespace
