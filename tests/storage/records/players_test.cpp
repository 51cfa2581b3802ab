// A player's name put right, and two names of one player made one.
#include <algorithm>

#include "records_fixture.h"

using namespace quendel;

namespace {

// Tests renaming a player and merging two entries of one player into one. SetUp records three
// matches: a 501 match with kComma misspelt as Smith, Jon, the same match with the right names,
// and the cut-throat cricket match. That gives four players, and the misspelt name never met
// kComma. The id helper looks a player up by name and assumes the player exists. A merge must keep
// every row of every table and move the figures and matches to the player that stays. It must be
// refused, changing nothing, when the two met or either id is wrong.
class Players : public RecordsTest {
protected:
    void SetUp() override {
        ASSERT_EQ(db.open(path()), RecordsAccess::ReadWrite);
        MatchRecord typo = scripted_501_match();
        typo.settings.names[0] = "Smith, Jon";
        ASSERT_TRUE(db.write_match(key_at("typo", "2026-02-01T10:00:00.000Z"), typo));
        ASSERT_TRUE(db.write_match(key_at("right", "2026-02-02T10:00:00.000Z"), scripted_501_match()));
        ASSERT_TRUE(db.write_match(key_at("cricket", "2026-02-03T10:00:00.000Z"), scripted_cricket_match()));
    }
    std::int64_t id(const std::string& name) const { return db.find_player(name)->id; }

    RecordsDatabase db;
};

TEST_F(Players, ARenameChangesTheNameInEveryMatch) {
    const std::int64_t player = id(kLineBreak);
    ASSERT_TRUE(db.rename_player(player, "Lina Break"));
    EXPECT_FALSE(db.find_player(kLineBreak));
    const auto matches = db.player_matches(player);
    ASSERT_EQ(matches.size(), 1u);
    // kLineBreak is the third name of the cricket match, so the new name is at index 2.
    EXPECT_EQ(matches[0].match.settings.names[2], "Lina Break");
}

TEST_F(Players, ARenameToATakenOrEmptyNameIsRefusedAndChangesNothing) {
    // A name another player already holds and a name of spaces alone are both refused with a
    // reason.
    for (const std::string& name : {kComma, std::string("  ")}) {
        QString error;
        EXPECT_FALSE(db.rename_player(id(kLineBreak), name, &error)) << name;
        EXPECT_FALSE(error.isEmpty());
    }
    // An id that names no player fails too.
    EXPECT_FALSE(db.rename_player(12345, "Nobody"));
    // All four players are still listed after the refusals.
    EXPECT_EQ(db.players().size(), 4u);
    EXPECT_TRUE(db.find_player(kLineBreak));
}

TEST_F(Players, AMergeGivesOneThePlayersMatchesAndRemovesTheOther) {
    const std::int64_t typo = id("Smith, Jon");
    const std::int64_t right = id(kComma);
    ASSERT_TRUE(db.merge_players(typo, right));
    EXPECT_FALSE(db.find_player("Smith, Jon"));
    // kComma now also has the misspelt match, so two 501 matches and the cricket one.
    EXPECT_EQ(db.find_player(kComma)->matches, 3);
    const auto matches = db.player_matches(right);
    ASSERT_EQ(matches.size(), 3u);
    // The misspelt match is the oldest, so it comes last. Read back under kComma's name, it equals
    // the scripted match.
    EXPECT_EQ(matches[2].key.id, "typo");
    EXPECT_EQ(matches[2].match, scripted_501_match());
    // All three of kComma's matches were against kQuotes.
    EXPECT_EQ(db.head_to_head(right, id(kQuotes)).size(), 3u);
}

// Every figure of the player, added up over the matches as recorded.
TeamFigures figures_of(const RecordsDatabase& db, std::int64_t player) {
    TeamFigures sum;
    // Each row holds the figures of every team, and team_of picks the side this player was on.
    for (const MatchFiguresRow& row : db.player_figures(player)) sum += row.figures.team(row.team_of(player));
    return sum;
}

int rows_in(const RecordsDatabase& db, const char* table) {
    QSqlQuery q(db.connection());
    // A failed count gives -1, so it can never equal a real row count.
    return q.exec(QString("SELECT count(*) FROM %1").arg(table)) && q.next() ? q.value(0).toInt() : -1;
}

TEST_F(Players, AMergeKeepsEveryMatchLegAndDartAndAddsTheFiguresUp) {
    const std::int64_t typo = id("Smith, Jon"), right = id(kComma);
    const TeamFigures expected = [&] {
        TeamFigures sum = figures_of(db, typo);
        return sum += figures_of(db, right);
    }();
    // Guards against comparing two empty totals.
    ASSERT_GT(expected.darts, 0);
    const char* tables[] = {"matches", "legs", "visits", "darts", "match_teams", "match_figures"};
    std::vector<int> before;
    for (const char* table : tables) before.push_back(rows_in(db, table));
    std::vector<StoredMatch> both = db.player_matches(typo);
    for (StoredMatch& m : db.player_matches(right)) both.push_back(m);

    // The two never met, which is what allows the merge.
    ASSERT_EQ(db.matches_together(typo, right), 0);
    ASSERT_TRUE(db.merge_players(typo, right));
    EXPECT_EQ(figures_of(db, right), expected);
    // A merge changes whom rows belong to, never how many rows there are.
    for (std::size_t t = 0; t < std::size(tables); ++t) EXPECT_EQ(rows_in(db, tables[t]), before[t]) << tables[t];
    const std::vector<StoredMatch> merged = db.player_matches(right);
    ASSERT_EQ(merged.size(), both.size());
    for (const StoredMatch& m : both) {
        const auto found = std::find_if(merged.begin(), merged.end(), [&](const StoredMatch& s) { return s.key == m.key; });
        ASSERT_NE(found, merged.end()) << m.key.id.toStdString();
        EXPECT_EQ(found->match.legs, m.match.legs) << "every leg, visit and dart";
        // The merged player must hold the side that whichever of the two played there held, taken
        // as the larger team number.
        EXPECT_EQ(found->team_of(right), std::max(m.team_of(typo), m.team_of(right)));
    }
}

TEST_F(Players, PlayersWhoMetInAMatchAreNotMergedAndNothingChanges) {
    // kComma and kQuotes met in two matches; kQuotes and kLineBreak in the cut-throat one.
    const struct {
        std::string from, into;
        int together;
    } cases[] = {{kComma, kQuotes, 2}, {kQuotes, kComma, 2}, {kLineBreak, kQuotes, 1}};
    const auto players = db.players();
    const auto matches = db.player_matches(id(kQuotes));
    for (const auto& c : cases) {
        EXPECT_EQ(db.matches_together(id(c.from), id(c.into)), c.together);
        QString error;
        EXPECT_FALSE(db.merge_players(id(c.from), id(c.into), &error)) << c.from;
        EXPECT_EQ(error, players_met_text(c.together));
        EXPECT_TRUE(error.contains("cannot be on both sides of a match")) << error.toStdString();
    }
    EXPECT_EQ(players_met_text(1), "they played against each other in a match, and one player cannot be on both sides of a match");
    EXPECT_TRUE(players_met_text(2).contains("in 2 matches"));
    // The three refusals changed no player and no match.
    EXPECT_EQ(db.players(), players);
    EXPECT_EQ(db.player_matches(id(kQuotes)), matches);
}

TEST_F(Players, AMergeThatCannotBeDoneChangesNothing) {
    const auto before = db.players();
    // Merging a player into itself, or with an id that names no player, is refused.
    EXPECT_FALSE(db.merge_players(id(kComma), id(kComma)));
    EXPECT_FALSE(db.merge_players(id(kComma), 12345));
    EXPECT_FALSE(db.merge_players(12345, id(kComma)));
    EXPECT_EQ(db.players(), before);
}

}  // namespace
