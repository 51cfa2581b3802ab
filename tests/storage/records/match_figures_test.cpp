// Each team's figures of a match are kept beside its darts, equal to the match statistics of
// those darts, and worked out for the matches recorded before they were kept.
#include "match_statistics.h"
#include "records/records_schema.h"
#include "sets_and_legs.h"

#include "made_up_matches.h"
#include "records_fixture.h"

using namespace quendel;

namespace {

// Tests that the figures kept for each team of a match equal what match_figures works out from
// that match's stored darts. This is checked after new matches, a match recorded again, a merge,
// and an upgrade from schema version 1. The helper expect_rows_match_the_darts reads a player's
// figure rows and stored matches side by side and compares them field by field. Each test writes
// matches through the database that SetUp opened for writing, then calls the helper for every
// player it cares about.
class KeptFigures : public RecordsTest {
protected:
    void SetUp() override { ASSERT_EQ(db.open(path()), RecordsAccess::ReadWrite); }

    // Every row of the player's equals the match statistics of the match read back with its darts.
    void expect_rows_match_the_darts(const std::string& name, std::size_t matches) {
        const auto player = db.find_player(name);
        ASSERT_TRUE(player);
        const std::vector<MatchFiguresRow> rows = db.player_figures(player->id);
        const std::vector<StoredMatch> stored = db.player_matches(player->id);
        // Both lists must have the expected length before they are indexed in pairs.
        ASSERT_EQ(rows.size(), matches);
        ASSERT_EQ(stored.size(), matches);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(rows[i].key.id.toStdString());
            // Pairing rows[i] with stored[i] holds only if both reads put the matches in the same
            // order, which this key check confirms.
            EXPECT_EQ(rows[i].key, stored[i].key);
            EXPECT_EQ(rows[i].settings, stored[i].match.settings);
            EXPECT_EQ(rows[i].players, stored[i].players);
            EXPECT_EQ(rows[i].winner, stored[i].match.winner);
            EXPECT_EQ(rows[i].figures, match_figures(stored[i].match));
            int finished = 0;
            // Only legs with a winner count. For example, three legs whose last has winner 0 give
            // two legs played.
            for (const LegRecord& leg : stored[i].match.legs) finished += leg.winner != 0;
            EXPECT_EQ(rows[i].legs_played, finished);
            // Sets are counted only when more than one set is needed to win. A match of legs alone
            // expects all zeros in sets_won.
            const bool sets = stored[i].match.settings.sets_to_win_match > 1;
            const std::array<int, kMaxTeams> sets_won = sets ? sets_and_legs(stored[i].match).sets
                                                             : std::array<int, kMaxTeams>{};
            EXPECT_EQ(rows[i].sets_won, sets_won);
            EXPECT_EQ(rows[i].team_of(player->id), stored[i].team_of(player->id));
        }
    }

    RecordsDatabase db;
};

TEST_F(KeptFigures, EqualTheMatchStatisticsOfTheDartsNewestFirst) {
    ASSERT_TRUE(db.write_match(key_at("a", "2026-03-01T19:30:00.000Z"), scripted_501_match()));
    ASSERT_TRUE(db.write_match(key_at("b", "2026-03-08T20:00:00.000Z"), scripted_cricket_match()));
    // kComma plays both matches, and kLineBreak plays only the cricket one.
    expect_rows_match_the_darts(kComma, 2);
    expect_rows_match_the_darts(kLineBreak, 1);
    // The newest match comes first, and b is stamped later than a.
    EXPECT_EQ(db.player_figures(db.find_player(kComma)->id)[0].key.id, "b");
}

TEST_F(KeptFigures, CountTheSetsEachTeamWonInAMatchOfSets) {
    std::mt19937 rng(11);
    const MatchRecord sets = made_up::random_501_match(rng, "Ann", "Bo", 2, 3);
    MatchRecord unfinished = made_up::random_501_match(rng, "Bo", "Ann", 3, 2);
    unfinished.legs.resize(unfinished.legs.size() - 1);  // one leg short of the last set
    // Winner 0 marks the match as unfinished, in line with the dropped leg.
    unfinished.winner = 0;
    ASSERT_TRUE(db.write_match(key_at("sets", "2026-03-01T19:30:00.000Z"), sets));
    ASSERT_TRUE(db.write_match(key_at("unfinished", "2026-03-02T19:30:00.000Z"), unfinished));
    ASSERT_TRUE(db.write_match(key_at("legs", "2026-03-03T19:30:00.000Z"), made_up::random_501_match(rng, "Ann", "Bo")));
    expect_rows_match_the_darts("Ann", 3);
    const std::vector<MatchFiguresRow> rows = db.player_figures(db.find_player("Ann")->id);
    // rows[2] is the oldest match, sets. Its winner's team sits at index winner minus one, so
    // winner 2 reads sets_won[1].
    EXPECT_EQ(rows[2].sets_won[std::size_t(sets.winner - 1)], 3);
    // The unfinished match stopped before either team reached two sets.
    EXPECT_LT(rows[1].sets_won[0], 2);
    EXPECT_LT(rows[1].sets_won[1], 2);
}

TEST_F(KeptFigures, FollowAMatchRecordedAgainAndAMerge) {
    MatchRecord first_leg = scripted_501_match();
    first_leg.legs.resize(1);
    first_leg.winner = 0;
    ASSERT_TRUE(db.write_match(key_at("a", "2026-03-01T19:30:00.000Z"), first_leg));
    expect_rows_match_the_darts(kComma, 1);
    // Recording match a again with the full record must replace its kept figures rather than add a
    // second row.
    ASSERT_TRUE(db.write_match(key_at("a", "2026-03-01T19:30:00.000Z"), scripted_501_match()));
    expect_rows_match_the_darts(kComma, 1);
    ASSERT_TRUE(db.write_match(key_at("b", "2026-03-08T20:00:00.000Z"), scripted_cricket_match()));
    MatchRecord typo = scripted_501_match();
    typo.settings.names[0] = "Smith, Jon";
    ASSERT_TRUE(db.write_match(key_at("c", "2026-03-09T20:00:00.000Z"), typo));
    // Smith, Jon only ever played kQuotes and never met kComma, so this merge is allowed and
    // kComma ends with three matches.
    ASSERT_TRUE(db.merge_players(db.find_player("Smith, Jon")->id, db.find_player(kComma)->id));
    expect_rows_match_the_darts(kComma, 3);
    // Two who met are never made one: one player on both sides would muddle both their figures.
    EXPECT_FALSE(db.merge_players(db.find_player(kLineBreak)->id, db.find_player(kQuotes)->id));
    // kQuotes played a, b and c, and the refused merge left all three rows as they were.
    expect_rows_match_the_darts(kQuotes, 3);
    expect_rows_match_the_darts(kLineBreak, 1);
}

TEST_F(KeptFigures, AreWorkedOutFromTheDartsWhenAVersionOneDatabaseIsUpgraded) {
    std::mt19937 rng(7);
    for (int n = 0; n < 300; ++n)  // more than one batch of the upgrade
        ASSERT_TRUE(db.write_match(MatchKey{QString("m%1").arg(n), QDateTime::fromMSecsSinceEpoch(n * 60000LL, Qt::UTC)},
                                   made_up::random_501_match(rng, n % 2 ? "Ann" : "Bo", "Cy")));
    ASSERT_TRUE(db.write_match(key_at("b", "2026-03-08T20:00:00.000Z"), scripted_cricket_match()));
    db.close();
    {  // version 1 had everything but the figures, the visits' lengths and their totals
        RawConnection raw(path());
        // Strips what versions 4 and 5 added, then the figures table and the visits' lengths. The
        // file is then marked version 1, so the next open must upgrade it.
        back_to_version_3(raw);
        raw.exec("DROP TABLE match_figures");
        raw.exec("ALTER TABLE visits DROP COLUMN length");
        raw.exec("PRAGMA user_version = 1");
    }
    QString message;
    // Opening for writing runs the upgrade, which must rebuild the figures from the darts without
    // leaving a message.
    ASSERT_EQ(db.open(path(), RecordsDatabase::Mode::ReadWrite, &message), RecordsAccess::ReadWrite);
    EXPECT_TRUE(message.isEmpty()) << message.toStdString();
    // Cy is the second player of every one of the 300 made-up matches, so every row of Cy's had to
    // be rebuilt, across more than one batch.
    expect_rows_match_the_darts("Cy", 300);
    expect_rows_match_the_darts(kQuotes, 1);
    RawConnection raw(path(), "check");
    // After the upgrade the file says the current schema version.
    EXPECT_EQ(raw.value("PRAGMA user_version").toInt(), kRecordsSchemaVersion);
}

TEST_F(KeptFigures, AreNotReadFromClosedRecords) {
    db.close();
    QString error;
    // Closed records give no rows and set an error, rather than returning an empty result as a
    // success.
    EXPECT_TRUE(db.player_figures(1, &error).empty());
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
