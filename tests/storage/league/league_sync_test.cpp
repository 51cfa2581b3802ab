// The background sync against a real server: boards share their matches, nothing is doubled or
// lost when the server goes away or the sync's connection dies in the middle of a match, and
// the board's own records are kept whatever the server says.
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include "league/league_server.h"
#include "league/league_sync.h"
#include "league_fixture.h"

using quendel::LeagueSync;

namespace {

constexpr int kBound = 30000;  // ms: how long a test waits for what it expects


}  // namespace

using LeagueSyncTest = LeagueTest;

TEST_F(LeagueSyncTest, TwoBoardsSeeEachOthersMatchesInTheLeague) {
    Board a, b;
    for (int i = 0; i < 3; ++i) record(a, "Anna", "Ben");
    for (int i = 0; i < 2; ++i) record(b, "Cleo", "Anna");
    LeagueSync sync_a(league(), a.records(), quick_sync());
    QTRY_COMPARE_WITH_TIMEOUT(sync_a.status(), QString("League: up to date"), kBound);
    LeagueSync sync_b(league(), b.records(), quick_sync());
    // Up to date means the other boards' matches are here too.
    QTRY_COMPARE_WITH_TIMEOUT(sync_b.status(), QString("League: up to date"), kBound);
    EXPECT_EQ(matches_in(sync_b.cache_path()), 5);
    QTRY_COMPARE_WITH_TIMEOUT(matches_in(sync_a.cache_path()), 5, kBound);
    EXPECT_EQ(matches_in(a.records()), 3);  // the board's own records stay its own
    quendel::RecordsDatabase league_view;
    ASSERT_NE(league_view.open(sync_b.cache_path(), quendel::RecordsDatabase::Mode::ReadOnly),
              quendel::RecordsAccess::Closed);
    const auto anna = league_view.find_player("Anna");
    ASSERT_TRUE(anna);
    EXPECT_EQ(anna->matches, 5);  // one player, whichever board she threw at
}

TEST_F(LeagueSyncTest, MatchesWaitWhileTheServerIsAwayAndAreSentOnceWhenItIsBack) {
    Board board;
    const quendel::LeagueSettings settings = league();  // the database is made while the server runs
    ASSERT_TRUE(cluster().stop());
    for (int i = 0; i < 3; ++i) record(board, "Anna", "Ben");
    LeagueSync sync(settings, board.records(), quick_sync());
    QTRY_COMPARE_WITH_TIMEOUT(sync.status(), QString("League: server unreachable"), kBound);
    EXPECT_EQ(sync.waiting(), 3);
    record(board, "Anna", "Ben");  // play goes on
    ASSERT_TRUE(cluster().start());
    QTRY_COMPARE_WITH_TIMEOUT(sync.status(), QString("League: up to date"), kBound);
    EXPECT_EQ(server_count("SELECT count(*) FROM matches"), 4);
    EXPECT_EQ(server_count("SELECT count(DISTINCT uid) FROM matches"), 4);
}

TEST_F(LeagueSyncTest, ASyncKilledInTheMiddleOfAMatchLeavesNoHalfMatchAndSendsItOnce) {
    Board board;
    const quendel::LeagueSettings settings = league();
    { quendel::LeagueServer maker; ASSERT_EQ(maker.open(settings), quendel::LeagueAccess::ReadWrite); }
    for (int i = 0; i < 3; ++i) record(board, "Anna", "Ben");
    // Another session holds the darts: the sync's first match stops half written.
    QSqlDatabase holder = QSqlDatabase::addDatabase("QPSQL", "holder");
    holder.setHostName(settings.host);
    holder.setPort(settings.port);
    holder.setDatabaseName(settings.database);
    holder.setUserName(settings.user);
    holder.setPassword(settings.password);
    ASSERT_TRUE(holder.open());
    ASSERT_TRUE(QSqlQuery(holder).exec("BEGIN"));
    ASSERT_TRUE(QSqlQuery(holder).exec("LOCK TABLE darts IN EXCLUSIVE MODE"));
    {
        LeagueSync sync(settings, board.records(), quick_sync());
        struct Release {  // before the sync ends, whatever happens: it waits for the lock
            QSqlDatabase db;
            ~Release() { QSqlQuery(db).exec("COMMIT"); }
        } release{holder};
        const QString waiting = QString("FROM pg_stat_activity WHERE wait_event_type = 'Lock' AND datname = '%1'")
                                    .arg(database_);
        QTRY_COMPARE_WITH_TIMEOUT(server_count("SELECT count(*) " + waiting), 1, kBound);
        EXPECT_EQ(server_count("SELECT count(*) FROM matches"), 0);  // nothing seen of the half match
        cluster().psql(database_, "SELECT pg_terminate_backend(pid) " + waiting);
        QSqlQuery(holder).exec("COMMIT");
        QTRY_COMPARE_WITH_TIMEOUT(sync.status(), QString("League: up to date"), kBound);
    }
    holder.close();
    holder = QSqlDatabase();
    QSqlDatabase::removeDatabase("holder");
    EXPECT_EQ(server_count("SELECT count(*) FROM matches"), 3);
    EXPECT_EQ(server_count("SELECT count(DISTINCT uid) FROM matches"), 3);
    EXPECT_EQ(server_count("SELECT count(*) FROM legs l LEFT JOIN visits v ON v.leg_id = l.id WHERE v.leg_id IS NULL"), 0);
}

TEST_F(LeagueSyncTest, AWrongPasswordIsSaidAndTheBoardKeepsRecording) {
    Board board;
    quendel::LeagueSettings settings = league();
    settings.password = "wrong-secret";
    LeagueSync sync(settings, board.records(), quick_sync());
    QTRY_COMPARE_WITH_TIMEOUT(sync.status(), QString("League: password refused"), kBound);
    record(board, "Anna", "Ben");
    EXPECT_EQ(matches_in(board.records()), 1);
    EXPECT_FALSE(sync.status().contains("wrong-secret"));
}

TEST_F(LeagueSyncTest, ANewerServerIsReadAndTheBoardIsTold) {
    Board mine, other;
    const quendel::LeagueSettings settings = league();
    record(other, "Cleo", "Dan");
    {
        LeagueSync before(settings, other.records(), quick_sync());
        QTRY_COMPARE_WITH_TIMEOUT(before.status(), QString("League: up to date"), kBound);
    }
    cluster().psql(database_, "UPDATE league_schema SET version = 99");
    record(mine, "Anna", "Ben");
    LeagueSync sync(settings, mine.records(), quick_sync());
    QSignalSpy told(&sync, &LeagueSync::problem);
    QTRY_COMPARE_WITH_TIMEOUT(sync.status(), QString("League: the server is read-only"), kBound);
    QTRY_COMPARE_WITH_TIMEOUT(told.count(), 1, kBound);
    EXPECT_TRUE(told.front().front().toString().contains("newer version of Quendel"));
    QTRY_COMPARE_WITH_TIMEOUT(matches_in(sync.cache_path()), 1, kBound);  // the other board's
    EXPECT_EQ(server_count("SELECT count(*) FROM matches"), 1);
}

TEST_F(LeagueSyncTest, ARenameOnTheServerReachesEveryBoardAndIsRefusedOffline) {
    Board a, b;
    record(a, "Anna", "Ben");
    const quendel::LeagueSettings settings = league();
    LeagueSync sync_a(settings, a.records(), quick_sync());
    LeagueSync sync_b(settings, b.records(), quick_sync());
    QTRY_COMPARE_WITH_TIMEOUT(matches_in(sync_b.cache_path()), 1, kBound);
    bool done = false, ok = false;
    QString why;
    sync_a.change([](quendel::LeagueServer& server, QString* error) { return server.rename_player("Ben", "Benjamin", error); },
                  [&](bool changed, const QString& reason) { done = true, ok = changed, why = reason; });
    QTRY_VERIFY_WITH_TIMEOUT(done, kBound);
    EXPECT_TRUE(ok) << why.toStdString();
    auto has_player = [](const QString& path, const std::string& name) {
        quendel::RecordsDatabase db;
        db.open(path, quendel::RecordsDatabase::Mode::ReadOnly);
        return db.find_player(name).has_value();
    };
    QTRY_VERIFY_WITH_TIMEOUT(has_player(sync_b.cache_path(), "Benjamin"), kBound);
    EXPECT_FALSE(has_player(sync_b.cache_path(), "Ben"));

    ASSERT_TRUE(cluster().stop());
    done = false;
    sync_a.change([](quendel::LeagueServer& server, QString* error) { return server.delete_match("none", error); },
                  [&](bool changed, const QString& reason) { done = true, ok = changed, why = reason; });
    // The connection the sync had is found gone at the next statement.
    QTRY_VERIFY_WITH_TIMEOUT(done, kBound);
    EXPECT_FALSE(ok);
    EXPECT_EQ(why, "server unreachable");
    ASSERT_TRUE(cluster().start());
}
