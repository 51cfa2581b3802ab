// One match taken out of the records: everything of it goes, nothing of any other match.
#include <random>

#include "made_up_matches.h"
#include "match_statistics.h"
#include "records_fixture.h"

using namespace quendel;

namespace {

// Tests that deleting one match removes it with everything that hangs off it and lowers its
// players' totals, while the other matches stay whole. SetUp opens the records for writing and
// records three made-up 501 matches from a seeded generator. It keeps each record in played, so a
// test can work out the expected figures from exactly what was written. Ann plays all three
// matches, Bo plays two and Cy plays one, so deleting ann-cy leaves Cy with no match. The orphans
// helper is run over a separate raw connection and counts rows whose parent row is gone.
class DeletingAMatch : public RecordsTest {
protected:
    void SetUp() override {
        ASSERT_EQ(db.open(path()), RecordsAccess::ReadWrite);
        // A fixed seed makes the made-up matches the same on every run, so a failure can be
        // repeated.
        std::mt19937 rng(3);
        const struct {
            const char* id;
            const char* a;
            const char* b;
        } matches[] = {{"ann-bo", "Ann", "Bo"}, {"ann-cy", "Ann", "Cy"}, {"bo-ann", "Bo", "Ann"}};
        int day = 1;
        for (const auto& m : matches) {
            played[m.id] = made_up::random_501_match(rng, m.a, m.b);
            ASSERT_TRUE(db.write_match({m.id, QDateTime(QDate(2026, 3, day++), QTime(20, 0), Qt::UTC)}, played[m.id]));
        }
    }
    // Rows of a table that belong to no match still recorded.
    int orphans(RawConnection& raw, const QString& table) {
        // Darts and visits hang off legs rather than matches, so their orphans are rows whose
        // leg_id names no leg. The other tables are checked by match_id.
        const QString sql =
            table == "darts" || table == "visits"
                ? QString("SELECT count(*) FROM %1 WHERE leg_id NOT IN (SELECT id FROM legs)").arg(table)
                : QString("SELECT count(*) FROM %1 WHERE match_id NOT IN (SELECT id FROM matches)").arg(table);
        return raw.value(sql).toInt();
    }

    RecordsDatabase db;
    std::map<QString, MatchRecord> played;
};

TEST_F(DeletingAMatch, TakesItsLegsDartsAndFiguresOutOfEveryTotal) {
    const std::int64_t ann = db.find_player("Ann")->id;
    ASSERT_TRUE(db.delete_match("ann-cy"));
    EXPECT_FALSE(db.match("ann-cy"));
    EXPECT_EQ(db.match_count(), 2);

    // Ann was team 1 in ann-bo and team 2 in bo-ann, so only those sides' figures should remain
    // once ann-cy is gone.
    TeamFigures expected;
    expected += match_figures(played["ann-bo"]).team(1);
    expected += match_figures(played["bo-ann"]).team(2);
    TeamFigures left;
    // A row of ann-cy left behind would add to this sum and break the equality.
    for (const MatchFiguresRow& row : db.player_figures(ann)) left += row.figures.team(row.team_of(ann));
    EXPECT_EQ(left, expected);
    EXPECT_EQ(db.player_matches(ann).size(), 2u);
    EXPECT_EQ(db.find_player("Ann")->matches, 2);

    RawConnection raw(path());
    for (const char* table : {"match_teams", "legs", "match_figures", "visits", "darts"})
        EXPECT_EQ(orphans(raw, table), 0) << table;
    // Guards against the orphan checks passing only because every dart was removed.
    EXPECT_GT(raw.value("SELECT count(*) FROM darts").toInt(), 0);
}

TEST_F(DeletingAMatch, RemovesAPlayerLeftWithoutAMatchAndKeepsTheOthers) {
    ASSERT_TRUE(db.delete_match("ann-cy"));
    EXPECT_FALSE(db.find_player("Cy"));
    // Ann and Bo still share bo-ann, so both stay, and Bo's kept count drops from two to one.
    ASSERT_TRUE(db.delete_match("ann-bo"));
    ASSERT_TRUE(db.find_player("Ann"));
    ASSERT_TRUE(db.find_player("Bo"));
    EXPECT_EQ(db.find_player("Bo")->matches, 1);
}

TEST_F(DeletingAMatch, IsRefusedForAnUnknownMatchAndForRecordsOpenedToRead) {
    QString error;
    EXPECT_FALSE(db.delete_match("no-such-match", &error));
    EXPECT_EQ(error, "no such match");
    db.close();
    ASSERT_EQ(db.open(path(), RecordsDatabase::Mode::ReadOnly), RecordsAccess::ReadOnly);
    EXPECT_FALSE(db.delete_match("ann-bo", &error));
    EXPECT_EQ(error, "the records cannot be changed");
    EXPECT_EQ(db.match_count(), 3);
}

TEST_F(DeletingAMatch, FailsWithTheReasonWhileAnotherConnectionHoldsTheLock) {
    // The short busy timeout makes the delete give up quickly instead of waiting on the lock.
    RecordsDatabase quick({/*busy_timeout_ms=*/50});
    ASSERT_EQ(quick.open(path()), RecordsAccess::ReadWrite);
    RawConnection other(path(), "other");
    // BEGIN IMMEDIATE takes the write lock on the other connection, so the delete cannot start its
    // write.
    other.exec("BEGIN IMMEDIATE");
    QString error;
    EXPECT_FALSE(quick.delete_match("ann-bo", &error));
    EXPECT_FALSE(error.isEmpty());
    other.exec("ROLLBACK");
    // The fixture's own connection still sees all three matches, so the failed delete changed
    // nothing.
    EXPECT_EQ(db.match_count(), 3);
    EXPECT_TRUE(db.match("ann-bo"));
}

}  // namespace
