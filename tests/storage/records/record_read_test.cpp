// A match recorded and read back is the same match, by the database directly and through the
// recorder's thread.
#include <QFileInfo>

#include "records/records_schema.h"

#include "records_fixture.h"

using namespace quendel;

namespace {

// Tests that a match written to the records reads back equal to what was written. This is checked
// both through RecordsDatabase directly and through MatchRecorder's own thread. The fixture opens
// the records for writing and gives two keys: a 501 match with a milliseconds timestamp and a
// later cricket match. With those, reads can be checked for newest-first order and for exact
// times. Other tests cover recording a match again, the player list, head-to-head queries, the
// database's settings, and a read side that never makes a file.
class Recording : public RecordsTest {
protected:
    void SetUp() override { ASSERT_EQ(db.open(path()), RecordsAccess::ReadWrite); }

    // The milliseconds must survive the round trip, since the key equality below compares them.
    const MatchKey older = key_at("older-501", "2026-03-01T19:30:00.125Z");
    const MatchKey newer = key_at("newer-cricket", "2026-03-08T20:00:00.000Z");
    RecordsDatabase db;
};

TEST_F(Recording, AMatchIsReadBackAsItWasRecordedNewestFirst) {
    ASSERT_TRUE(db.write_match(older, scripted_501_match()));
    ASSERT_TRUE(db.write_match(newer, scripted_cricket_match()));

    const auto player = db.find_player(kComma);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->matches, 2);
    const std::vector<StoredMatch> matches = db.player_matches(player->id);
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[0].key, newer);
    EXPECT_EQ(matches[0].match, scripted_cricket_match());
    EXPECT_EQ(matches[1].key, older);
    EXPECT_EQ(matches[1].match, scripted_501_match());
    // kComma is team 1 of the 501 match, and kLineBreak is the third team of the cricket match.
    EXPECT_EQ(matches[1].team_of(player->id), 1);
    EXPECT_EQ(matches[0].team_of(db.find_player(kLineBreak)->id), 3);
    EXPECT_EQ(db.match("older-501")->match, scripted_501_match());
}

TEST_F(Recording, AMatchRecordedAgainReplacesTheEarlierRecordOfIt) {
    MatchRecord first_leg = scripted_501_match();
    first_leg.legs.resize(1);
    first_leg.winner = 0;
    ASSERT_TRUE(db.write_match(older, first_leg));
    // The same key is written three times, first with one leg and then twice in full, and must
    // leave one match.
    ASSERT_TRUE(db.write_match(older, scripted_501_match()));
    ASSERT_TRUE(db.write_match(older, scripted_501_match()));

    EXPECT_EQ(db.match_count(), 1);
    EXPECT_EQ(db.match("older-501")->match, scripted_501_match());
    RawConnection raw(path());
    // Only the full match's three legs remain, so the earlier legs were replaced rather than added
    // to.
    EXPECT_EQ(raw.value("SELECT count(*) FROM legs").toInt(), 3);
    // Summed over the legs, each leg's darts column equals the number of dart rows it owns.
    EXPECT_EQ(raw.value("SELECT sum(darts) FROM legs").toInt(), raw.value("SELECT count(*) FROM darts").toInt());
}

TEST_F(Recording, PlayersAreListedByNameWithTheirMatchesAndMeetEachOtherHeadToHead) {
    ASSERT_TRUE(db.write_match(older, scripted_501_match()));
    ASSERT_TRUE(db.write_match(newer, scripted_cricket_match()));
    const std::vector<PlayerSummary> players = db.players();
    ASSERT_EQ(players.size(), 3u);
    // The list is sorted by name, so the quoted name comes before the names starting Line and
    // Smith.
    EXPECT_EQ(players[0].name, kQuotes);
    EXPECT_EQ(players[0].matches, 2);
    EXPECT_EQ(players[1].name, kLineBreak);
    EXPECT_EQ(players[1].matches, 1);
    EXPECT_EQ(players[2].name, kComma);

    // kComma and kQuotes met in both matches, and the newest comes first.
    const auto both = db.head_to_head(players[2].id, players[0].id);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].key, newer);
    const auto against_line_break = db.head_to_head(players[0].id, players[1].id);
    ASSERT_EQ(against_line_break.size(), 1u);
    EXPECT_EQ(against_line_break[0].match, scripted_cricket_match());
    // A player asked against itself gives no matches.
    EXPECT_TRUE(db.head_to_head(players[0].id, players[0].id).empty());
}

TEST_F(Recording, TheDatabaseKeepsItsLogAheadChecksItsReferencesAndSaysItsVersion) {
    RawConnection raw(path());
    EXPECT_EQ(raw.value("PRAGMA journal_mode").toString(), "wal");
    EXPECT_EQ(raw.value("PRAGMA user_version").toInt(), kRecordsSchemaVersion);
    QSqlQuery q(db.connection());
    ASSERT_TRUE(q.exec("PRAGMA foreign_keys") && q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    // With foreign keys on, a leg for a match id that does not exist is refused.
    EXPECT_FALSE(q.exec("INSERT INTO legs (match_id, number, set_number, leg_number, starter, winner, darts)"
                        " VALUES (999, 1, 1, 1, 1, 0, 0)"));
}

TEST_F(Recording, TheReadSideNeverMakesAFile) {
    RecordsDatabase reader;
    // Opening a missing file to read gives Closed and must not create the file.
    EXPECT_EQ(reader.open(dir.filePath("none.sqlite"), RecordsDatabase::Mode::ReadOnly), RecordsAccess::Closed);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("none.sqlite")));

    ASSERT_TRUE(db.write_match(older, scripted_501_match()));
    ASSERT_EQ(reader.open(path(), RecordsDatabase::Mode::ReadOnly), RecordsAccess::ReadOnly);
    EXPECT_EQ(reader.match("older-501")->match, scripted_501_match());
    QString error;
    // The read-only side refuses a rename and gives a reason.
    EXPECT_FALSE(reader.rename_player(reader.find_player(kComma)->id, "X", &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(RecordsTest, TheRecorderWritesOnItsOwnThreadAndSaysWhenAMatchIsIn) {
    const MatchKey key = key_at("after-each-leg", "2026-03-01T19:30:00.000Z");
    MatchRecord first_leg = scripted_501_match();
    first_leg.legs.resize(1);
    first_leg.winner = 0;
    {
        MatchRecorder recorder(path());
        Heard heard(recorder);
        recorder.record(key, first_leg);
        recorder.record(key, scripted_501_match());
        // settle flushes the recorder's queue and then processes events, so its signals reach
        // heard.
        settle(recorder);
        EXPECT_EQ(recorder.waiting(), 0);
        EXPECT_TRUE(heard.problems.isEmpty()) << heard.problems.join("\n").toStdString();
        EXPECT_TRUE(heard.recorded.contains("after-each-leg"));
        // One more, and the program ends at once: the recorder finishes it first.
        recorder.record(key_at("last", "2026-03-02T19:30:00.000Z"), scripted_cricket_match());
    }
    RecordsDatabase db;
    ASSERT_EQ(db.open(path()), RecordsAccess::ReadWrite);
    // Two matches remain: after-each-leg, written twice but kept once, and last. Last was queued
    // just before the recorder was destroyed, so destroying it finished the queued write.
    EXPECT_EQ(db.match_count(), 2);
    EXPECT_EQ(db.match("after-each-leg")->match, scripted_501_match());
    EXPECT_EQ(db.match("last")->match, scripted_cricket_match());
}

}  // namespace
