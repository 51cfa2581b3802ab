// The tables are brought up to this version from every earlier one, one step at a time.
#include "records/records_schema.h"
#include "records_fixture.h"

using namespace quendel;

namespace {

TEST(RecordsSchema, EveryVersionHasTheStepThatLeadsToIt) {
    // Raising the version without a step to reach it fails here.
    ASSERT_EQ(records_schema_steps().size(), std::size_t(kRecordsSchemaVersion));
    for (const auto& step : records_schema_steps()) EXPECT_FALSE(step.empty());
}

class SchemaUpgrade : public RecordsTest, public ::testing::WithParamInterface<int> {
protected:
    // A database of this program at an earlier version, as that version left it.
    void make_database_at(int version) {
        RawConnection raw(path());
        raw.exec(QString("PRAGMA application_id = %1").arg(kRecordsApplicationId));
        for (int step = 0; step < version; ++step)
            for (const std::string& statement : records_schema_steps()[step]) raw.exec(QString::fromStdString(statement));
        raw.exec(QString("PRAGMA user_version = %1").arg(version));
        if (version >= 1) raw.exec("INSERT INTO players (name) VALUES ('Kept from before')");
    }
};

TEST_P(SchemaUpgrade, FromAnEarlierVersionKeepsWhatWasThereAndRecordsAsNew) {
    const int version = GetParam();
    make_database_at(version);
    RecordsDatabase db;
    QString message;
    ASSERT_EQ(db.open(path(), RecordsDatabase::Mode::ReadWrite, &message), RecordsAccess::ReadWrite);
    EXPECT_TRUE(message.isEmpty()) << message.toStdString();
    {
        RawConnection raw(path());
        EXPECT_EQ(raw.value("PRAGMA user_version").toInt(), kRecordsSchemaVersion);
    }
    if (version >= 1) {
        EXPECT_TRUE(db.find_player("Kept from before"));
    }
    ASSERT_TRUE(db.write_match(key_at("after upgrade", "2026-04-01T12:00:00.000Z"), scripted_501_match()));
    EXPECT_EQ(db.match("after upgrade")->match, scripted_501_match());
    EXPECT_FALSE(QFileInfo::exists(path() + ".broken-" + QDate::currentDate().toString(Qt::ISODate)));
}

INSTANTIATE_TEST_SUITE_P(EachEarlierVersion, SchemaUpgrade, ::testing::Range(0, kRecordsSchemaVersion));

// Each player's number of matches, kept with the player, against a count of the matches themselves.
void expect_kept_counts(const RecordsDatabase& db, const QString& path, const char* when) {
    RawConnection raw(path, "counts");
    const std::vector<PlayerSummary> players = db.players();
    ASSERT_FALSE(players.empty()) << when;
    for (const PlayerSummary& p : players)
        EXPECT_EQ(p.matches,
                  raw.value(QString("SELECT count(DISTINCT match_id) FROM match_teams WHERE player_id = %1").arg(p.id)).toInt())
            << when << ": " << p.name;
}

// Version 3 counted a player's matches by reading every team of every match; from version 4 the
// count is kept with the player. The upgrade counts what was there, and the count follows every
// change after it.
TEST_F(RecordsTest, ThePlayersMatchesOfVersion3AreCountedOnceAndKeptFromThenOn) {
    {
        RecordsDatabase db;
        ASSERT_EQ(db.open(path()), RecordsAccess::ReadWrite);
        ASSERT_TRUE(db.write_match(key_at("a", "2026-01-01T10:00:00.000Z"), scripted_501_match()));
        ASSERT_TRUE(db.write_match(key_at("b", "2026-01-02T10:00:00.000Z"), scripted_cricket_match()));
    }
    {
        RawConnection raw(path());  // as version 3 left it
        back_to_version_3(raw);
        raw.exec("PRAGMA user_version = 3");
    }
    RecordsDatabase db;
    ASSERT_EQ(db.open(path()), RecordsAccess::ReadWrite);
    EXPECT_TRUE(db.checked_whole()) << "read whole before it is upgraded";
    ASSERT_EQ(db.find_player(kComma)->matches, 2);
    ASSERT_EQ(db.find_player(kLineBreak)->matches, 1);
    expect_kept_counts(db, path(), "upgraded");

    ASSERT_TRUE(db.write_match(key_at("a", "2026-01-01T10:00:00.000Z"), scripted_cricket_match()));
    expect_kept_counts(db, path(), "a match recorded again with other players");
    ASSERT_TRUE(db.write_match(key_at("c", "2026-01-03T10:00:00.000Z"), scripted_501_match()));
    ASSERT_TRUE(db.rename_player(db.find_player(kLineBreak)->id, "Solo"));
    MatchRecord alone = scripted_501_match();
    alone.settings.names[0] = "Merged away";
    ASSERT_TRUE(db.write_match(key_at("d", "2026-01-04T10:00:00.000Z"), alone));
    ASSERT_TRUE(db.merge_players(db.find_player("Merged away")->id, db.find_player("Solo")->id));
    expect_kept_counts(db, path(), "merged");
    EXPECT_EQ(db.find_player("Solo")->matches, 3);
    ASSERT_TRUE(db.delete_match("a"));
    expect_kept_counts(db, path(), "a match deleted");
    EXPECT_EQ(db.find_player(kComma)->matches, 2);
}

}  // namespace
