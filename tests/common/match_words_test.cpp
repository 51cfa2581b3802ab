// The windows' words for the match: its one-line account, its darts, a turn and the names' problems.

#include <string>
#include <vector>

#include "common/match_words.h"
#include "match/match_play.h"

#include <gtest/gtest.h>

namespace quendel {
namespace {

// Teams equals the number of names given, and only that many leading names are set; later names
// keep their defaults.
MatchSettings named(GameType game, std::vector<std::string> names) {
    MatchSettings s;
    s.game = game;
    s.teams = int(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) s.names[i] = names[i];
    return s;
}

// Parts are joined by " · "; straight in and out and a length of one leg are left unsaid, and
// Cricket never names the countdown rules.
TEST(MatchSettingsLine, SaysTheGameItsRulesTheLengthAndTheTeams) {
    struct Case {
        const char* what;
        MatchSettings settings;
        const char* line;
    };
    std::vector<Case> cases;
    // The defaults are Cricket for two teams with one leg and one set, so only the game and the
    // two team names appear.
    cases.push_back({"the defaults", MatchSettings{}, "Cricket · Team 1 v Team 2"});
    {
        MatchSettings s = named(GameType::Game501, {"Anna", "Ben"});
        s.out = OutRule::Double;
        s.legs_to_win_set = 3;
        cases.push_back({"a league 501", s, "501 · double out · first to 3 legs · Anna v Ben"});
    }
    {
        MatchSettings s = named(GameType::Game301, {"Anna", "Ben"});
        s.in = InRule::Double;
        s.out = OutRule::Master;
        cases.push_back({"double in and master out", s, "301 · double in · master out · Anna v Ben"});
    }
    {
        MatchSettings s = named(GameType::Game301, {"Anna", "Ben"});
        s.in = InRule::Master;
        cases.push_back({"master in, straight out", s, "301 · master in · Anna v Ben"});
    }
    cases.push_back({"straight in and out go unsaid", named(GameType::Game501, {"Team 1", "Team 2"}), "501 · Team 1 v Team 2"});
    {
        MatchSettings s = named(GameType::Cricket, {"Anna", "Ben", "Cy"});
        s.cricket = CricketVariant::CutThroat;
        cases.push_back({"cut-throat for three", s, "Cut-throat Cricket · Anna v Ben v Cy"});
    }
    {
        MatchSettings s = named(GameType::Cricket, {"Anna", "Ben"});
        s.in = InRule::Double;  // no meaning in Cricket
        s.out = OutRule::Double;
        cases.push_back({"countdown rules not said for Cricket", s, "Cricket · Anna v Ben"});
    }
    {
        MatchSettings s = named(GameType::Game501, {"Anna", "Ben"});
        s.legs_to_win_set = 3;
        s.sets_to_win_match = 2;
        cases.push_back({"sets", s, "501 · first to 2 sets of 3 legs · Anna v Ben"});
    }
    {
        MatchSettings s = named(GameType::Game501, {"Anna", "Ben"});
        s.sets_to_win_match = 4;
        cases.push_back({"sets of one leg", s, "501 · first to 4 sets of 1 leg · Anna v Ben"});
    }
    {
        MatchSettings s = named(GameType::Game501, {"  Anna ", "Ben", "Cy", "Dee"});
        s.legs_to_win_set = 2;
        cases.push_back({"four teams, names trimmed", s, "501 · first to 2 legs · Anna v Ben v Cy v Dee"});
    }
    {
        MatchSettings s = named(GameType::Cricket, {"Anna", "Ben"});
        s.names[2] = "Cy";  // named, but not in play
        cases.push_back({"only the teams in play", s, "Cricket · Anna v Ben"});
    }
    {
        MatchSettings s = named(GameType::Game501, {"Anna", "Ben", "Cy"});
        // The starter counts from 1, so 3 is the third name, Cy; once only two teams play, team 3
        // is out and the clause is dropped.
        s.first_starter = 3;
        cases.push_back({"a chosen first thrower", s, "501 · Anna v Ben v Cy · Cy throws first"});
        s.teams = 2;
        cases.push_back({"a first thrower not in play leaves team 1 first", s, "501 · Anna v Ben"});
        // Random and bull-up replace the chosen starter's clause even though first_starter still
        // holds 3.
        s.first_throw = FirstThrow::Random;
        cases.push_back({"at random", s, "501 · Anna v Ben · first throw at random"});
        s.first_throw = FirstThrow::BullUp;
        cases.push_back({"a bull-up", s, "501 · Anna v Ben · bull-up"});
    }
    // fromUtf8 because the separator "·" is not ASCII.
    for (const Case& c : cases) EXPECT_EQ(MatchWords::match_settings_line(c.settings), QString::fromUtf8(c.line)) << c.what;
}

TEST(MatchWords, DartsLongAndShort) {
    struct Case {
        Dart dart;
        const char* name;
        const char* short_name;
    };
    // Short forms drop the word for singles ("1"), keep "Bull" and "Miss" whole, and give "DBull"
    // for the double bull.
    for (const Case& c : {Case{Dart::treble(20), "Treble 20", "T20"}, Case{Dart::doubled(5), "Double 5", "D5"},
                          Case{Dart::single(1), "Single 1", "1"}, Case{Dart::bull(), "Bull", "Bull"},
                          Case{Dart::double_bull(), "Double Bull", "DBull"}, Case{Dart::miss(), "Miss", "Miss"}}) {
        EXPECT_EQ(MatchWords::dart(c.dart), c.name);
        EXPECT_EQ(MatchWords::dart_short(c.dart), c.short_name);
    }
    EXPECT_EQ(MatchWords::darts_short({Dart::treble(20), Dart::treble(19), Dart::doubled(12)}), "T20 T19 D12");
}

TEST(MatchWords, TheTurnWithItsTotalOrBust) {
    MatchSettings settings;
    settings.game = GameType::Game301;
    MatchPlay match(settings);
    // Before any dart the last turn is empty and its line is the empty string.
    EXPECT_EQ(MatchWords::turn(match, last_turn(match)), "");
    ASSERT_TRUE(match.throw_dart(Dart::treble(20)));
    ASSERT_TRUE(match.throw_dart(Dart::single(5)));
    ASSERT_TRUE(match.throw_dart(Dart::miss()));
    // The turn totals 60 + 5 + 0 = 65; darts are padded with two spaces, and three come before the
    // total.
    EXPECT_EQ(MatchWords::turn(match, last_turn(match)), "Team 1:  T20  5  Miss   = 65");
    TurnDarts bust = last_turn(match);
    // Only the copy is marked bust; the line then ends in "Bust" instead of a total.
    bust.bust = true;
    EXPECT_EQ(MatchWords::turn(match, bust), "Team 1:  T20  5  Miss   Bust");
}

TEST(MatchWords, NameProblems) {
    // A default problem has no kind to report and gives the empty string; SameAsTeam carries the
    // team number, 3 here.
    EXPECT_EQ(MatchWords::name_problem({}), "");
    EXPECT_EQ(MatchWords::name_problem({NameProblem::Kind::Empty}), "Enter a name");
    EXPECT_EQ(MatchWords::name_problem({NameProblem::Kind::TooLong}), "At most 24 characters");
    EXPECT_EQ(MatchWords::name_problem({NameProblem::Kind::SameAsTeam, 3}), "Same name as team 3");
}

}  // namespace
}  // namespace quendel
