// The one-line account of the match settings and the checks of the teams' names.

#include <string>
#include <vector>

#include "match_settings_text.h"

#include <gtest/gtest.h>

namespace quendel {
namespace {

// Builds settings for one game, with the team count taken from how many names are given; those
// names fill the slots from the first, and any slot past them keeps its default.
MatchSettings named(GameType game, std::vector<std::string> names) {
    MatchSettings s;
    s.game = game;
    s.teams = int(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) s.names[i] = names[i];
    return s;
}

// Each case gives a description, the settings and the exact line expected; the description is
// streamed into any failure so the failing case can be told apart.
TEST(MatchSettingsLine, SaysTheGameItsRulesTheLengthAndTheTeams) {
    struct Case {
        const char* what;
        MatchSettings settings;
        const char* line;
    };
    std::vector<Case> cases;
    // Default-constructed settings are expected to read as Cricket between the two default team
    // names, with no rule, length or first-throw part.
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
    // Straight in and straight out are passed to `named` as they are, so they must produce no rule
    // text at all.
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
        // Once sets are on, the sets count comes first and the legs count names the set length, as
        // in "first to 2 sets of 3 legs".
        cases.push_back({"sets", s, "501 · first to 2 sets of 3 legs · Anna v Ben"});
    }
    {
        MatchSettings s = named(GameType::Game501, {"Anna", "Ben"});
        s.sets_to_win_match = 4;
        // Legs per set is left at its default here, which the expected line shows as 1 and written
        // in the singular "leg".
        cases.push_back({"sets of one leg", s, "501 · first to 4 sets of 1 leg · Anna v Ben"});
    }
    {
        // Only the first name has spaces around it, and the line must show it trimmed to "Anna".
        MatchSettings s = named(GameType::Game501, {"  Anna ", "Ben", "Cy", "Dee"});
        s.legs_to_win_set = 2;
        cases.push_back({"four teams, names trimmed", s, "501 · first to 2 legs · Anna v Ben v Cy v Dee"});
    }
    {
        MatchSettings s = named(GameType::Cricket, {"Anna", "Ben"});
        // Slot three holds a name, but teams stays 2, so the line must stop after Ben.
        s.names[2] = "Cy";  // named, but not in play
        cases.push_back({"only the teams in play", s, "Cricket · Anna v Ben"});
    }
    {
        MatchSettings s = named(GameType::Game501, {"Anna", "Ben", "Cy"});
        // `first_starter` counts teams from 1, so 3 names Cy, the third team.
        s.first_starter = 3;
        cases.push_back({"a chosen first thrower", s, "501 · Anna v Ben v Cy · Cy throws first"});
        // `push_back` copied the case, so changing `s` from here on leaves the cases already added
        // as they were.
        s.teams = 2;
        // With only two teams in play, a starter of 3 falls outside them, and nothing is said
        // about who throws first.
        cases.push_back({"a first thrower not in play leaves team 1 first", s, "501 · Anna v Ben"});
        // The first-throw mode replaces the named starter; `first_starter` is still 3 but no
        // longer shown.
        s.first_throw = FirstThrow::Random;
        cases.push_back({"at random", s, "501 · Anna v Ben · first throw at random"});
        s.first_throw = FirstThrow::BullUp;
        cases.push_back({"a bull-up", s, "501 · Anna v Ben · bull-up"});
    }
    for (const Case& c : cases) EXPECT_EQ(match_settings_line(c.settings), c.line) << c.what;
}

TEST(NameChecks, TrimAndCountCharactersNotBytes) {
    EXPECT_EQ(trimmed_name("  Anna \t\n"), "Anna");
    EXPECT_EQ(trimmed_name("Anna Lee"), "Anna Lee");
    EXPECT_EQ(trimmed_name(" \t "), "");
    // "Zoë" is four bytes in UTF-8 but three characters, so the length must count characters, not
    // bytes.
    EXPECT_EQ(name_length("Zoë"), 3);
    // The two-byte letters Ø, Å and ö make 17 bytes in all but 14 characters.
    EXPECT_EQ(name_length("Ørjan Ångström"), 14);
    EXPECT_EQ(name_length(""), 0);
}

TEST(NameChecks, OneNameOnItsOwn) {
    const std::string x24(24, 'x');
    struct Case {
        std::string name;
        const char* problem;
    };
    // An empty problem string means the name is accepted; the 24-character limit applies after
    // trimming and is counted in characters.
    for (const Case& c : {Case{"Anna", ""}, Case{"", "Enter a name"}, Case{"   ", "Enter a name"},
                          Case{x24, ""}, Case{x24 + "x", "At most 24 characters"},
                          Case{"  " + x24 + "  ", ""},  // the spaces around are not counted
                          Case{std::string(23, 'x') + "ë", ""},  // 25 bytes, 24 characters
                          Case{std::string(24, 'x') + "ë", "At most 24 characters"}}) {
        EXPECT_EQ(name_problem(c.name), c.problem) << '"' << c.name << '"';
    }
}

TEST(NameChecks, EveryFieldOfTheTeamsInPlay) {
    using Names = std::array<std::string, kMaxTeams>;
    const std::string x25(25, 'x');
    struct Case {
        const char* what;
        Names names;
        int teams;
        Names problems;
    };
    // An empty `{}` for problems means every slot is expected to have no problem.
    for (const Case& c : {
             Case{"the defaults", {"Team 1", "Team 2", "Team 3", "Team 4"}, 4, {}},
             Case{"an empty one", {"Anna", "", "Cy", "Dee"}, 4, {"", "Enter a name", "", ""}},
             Case{"a long one", {x25, "Ben", "", ""}, 2, {"At most 24 characters", "", "", ""}},
             Case{"a repeat", {"Anna", "Ben", "Anna", ""}, 3, {"", "", "Same name as team 1", ""}},
             Case{"a repeat once trimmed", {"Anna", " Anna ", "", ""}, 2, {"", "Same name as team 1", "", ""}},
             Case{"a repeat in other case", {"Anna", "ANNA", "", ""}, 2, {"", "Same name as team 1", "", ""}},
             Case{"three of one name", {"Ben", "Anna", "Anna", "Anna"}, 4,
                  {"", "", "Same name as team 2", "Same name as team 2"}},
             Case{"slots not in play never faulted", {"Anna", "Ben", "", "Anna"}, 2, {}},
             Case{"a repeat of a slot not in play", {"Anna", "Ben", "Cy", "Cy"}, 3, {}},
             Case{"a default name taken by another team", {"Team 2", "Team 2", "", ""}, 2,
                  {"", "Same name as team 1", "", ""}},
         }) {
        // A repeat is found after trimming and regardless of case, and it names the earliest team
        // in play with that name; slots at or past `teams` are neither checked nor matched
        // against.
        EXPECT_EQ(name_problems(c.names, c.teams), c.problems) << c.what;
    }
}

}  // namespace
}  // namespace quendel
