// A player's name put right, and two names of one player made one.
#include "records_fixture.h"

using namespace quendel;

namespace {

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
    EXPECT_EQ(matches[0].match.settings.names[2], "Lina Break");
}

TEST_F(Players, ARenameToATakenOrEmptyNameIsRefusedAndChangesNothing) {
    for (const std::string& name : {kComma, std::string("  ")}) {
        QString error;
        EXPECT_FALSE(db.rename_player(id(kLineBreak), name, &error)) << name;
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_FALSE(db.rename_player(12345, "Nobody"));
    EXPECT_EQ(db.players().size(), 4u);
    EXPECT_TRUE(db.find_player(kLineBreak));
}

TEST_F(Players, AMergeGivesOneThePlayersMatchesAndRemovesTheOther) {
    const std::int64_t typo = id("Smith, Jon");
    const std::int64_t right = id(kComma);
    ASSERT_TRUE(db.merge_players(typo, right));
    EXPECT_FALSE(db.find_player("Smith, Jon"));
    EXPECT_EQ(db.find_player(kComma)->matches, 3);
    const auto matches = db.player_matches(right);
    ASSERT_EQ(matches.size(), 3u);
    EXPECT_EQ(matches[2].key.id, "typo");
    EXPECT_EQ(matches[2].match, scripted_501_match());
    EXPECT_EQ(db.head_to_head(right, id(kQuotes)).size(), 3u);
}

TEST_F(Players, AMergeThatCannotBeDoneChangesNothing) {
    const auto before = db.players();
    EXPECT_FALSE(db.merge_players(id(kComma), id(kComma)));
    EXPECT_FALSE(db.merge_players(id(kComma), 12345));
    EXPECT_FALSE(db.merge_players(12345, id(kComma)));
    EXPECT_EQ(db.players(), before);
}

}  // namespace
