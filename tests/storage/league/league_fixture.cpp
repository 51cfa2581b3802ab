/*
 * Gives each league test a database of its own on one PostgreSQL cluster shared by all tests,
 * started by the first call to cluster() and stopped by a global test environment. SetUp must run
 * before league() or server_count(), since both use the database name it sets.
 */
#include "league_fixture.h"


#include "made_up_matches.h"

namespace {
std::unique_ptr<PostgresServer> the_cluster;

// Stops the cluster when the tests are done, while the application object still runs.
class ClusterEnvironment : public ::testing::Environment {
public:
    void TearDown() override { the_cluster.reset(); }
};
const auto* const environment = ::testing::AddGlobalTestEnvironment(new ClusterEnvironment);
}  // namespace

PostgresServer& LeagueTest::cluster() {
    if (!the_cluster) the_cluster = std::make_unique<PostgresServer>();
    return *the_cluster;
}

void LeagueTest::SetUp() {
    ASSERT_TRUE(cluster().ok()) << cluster().error().toStdString();
    // Suite LeagueProgramTest with test WithAServer gives leagueprogramtest_withaserver, cut to 60
    // characters.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // PostgreSQL keeps 63 characters of a name.
    database_ = QString("%1_%2").arg(info->test_suite_name(), info->name()).toLower().left(60);
}

quendel::LeagueSettings LeagueTest::league() { return cluster().league(database_); }

quendel::MatchKey LeagueTest::record(const Board& board, const std::string& one, const std::string& two) {
    // Seeded once and shared by every call, so the made-up matches repeat from run to run.
    static std::mt19937 rng{17};
    quendel::RecordsDatabase db;
    EXPECT_EQ(db.open(board.records()), quendel::RecordsAccess::ReadWrite);
    const quendel::MatchKey key = quendel::MatchKey::make_new();
    QString error;
    EXPECT_TRUE(db.write_match(key, made_up::random_501_match(rng, one, two), &error)) << error.toStdString();
    return key;
}

int LeagueTest::matches_in(const QString& sqlite_path) {
    quendel::RecordsDatabase db;
    // A records file that cannot be opened, such as one never written, counts as zero matches.
    if (db.open(sqlite_path, quendel::RecordsDatabase::Mode::ReadOnly) == quendel::RecordsAccess::Closed) return 0;
    return db.match_count();
}

// Text that is not a number gives 0.
int LeagueTest::server_count(const QString& sql) { return cluster().psql(database_, sql).toInt(); }

quendel::LeagueSync::Options LeagueTest::quick_sync() {
    quendel::LeagueSync::Options options;
    options.sync_interval_ms = 200;
    options.retry_interval_ms = 100;
    options.max_retry_interval_ms = 400;
    return options;
}
