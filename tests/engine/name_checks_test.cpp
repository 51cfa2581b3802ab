// The checks of the teams' names.

#include <string>
#include <vector>

#include "name_checks.h"

#include <gtest/gtest.h>

namespace quendel {
namespace {

// Lengths count characters rather than bytes: "Zoë" has three characters and "Ørjan Ångström" has
// 14 (5, a space, then 8), although each accented letter takes more than one byte in UTF-8.
TEST(NameChecks, TrimAndCountCharactersNotBytes) {
    EXPECT_EQ(trimmed_name("  Anna \t\n"), "Anna");
    EXPECT_EQ(trimmed_name("Anna Lee"), "Anna Lee");
    // A name made only of blanks trims to the empty string, which name_problem reports as Empty
    // rather than as a name.
    EXPECT_EQ(trimmed_name(" \t "), "");
    EXPECT_EQ(name_length("Zoë"), 3);
    EXPECT_EQ(name_length("Ørjan Ångström"), 14);
    EXPECT_EQ(name_length(""), 0);
}

TEST(NameChecks, OneNameOnItsOwn) {
    // Twenty-four characters is the longest name that passes, so x24 and x24 + "x" sit on either
    // side of that limit.
    const std::string x24(24, 'x');
    using Kind = NameProblem::Kind;
    struct Case {
        std::string name;
        Kind problem;
    };
    for (const Case& c : {Case{"Anna", Kind::None}, Case{"", Kind::Empty}, Case{"   ", Kind::Empty},
                          Case{x24, Kind::None}, Case{x24 + "x", Kind::TooLong},
                          Case{"  " + x24 + "  ", Kind::None},  // the spaces around are not counted
                          Case{std::string(23, 'x') + "ë", Kind::None},  // 25 bytes, 24 characters
                          Case{std::string(24, 'x') + "ë", Kind::TooLong}}) {
        // The name is printed in quotes so that a failing blank or space-padded case can be told
        // apart from the others.
        EXPECT_EQ(name_problem(c.name).kind, c.problem) << '"' << c.name << '"';
    }
}

TEST(NameChecks, EveryFieldOfTheTeamsInPlay) {
    using Names = std::array<std::string, kMaxTeams>;
    using Problems = std::array<NameProblem, kMaxTeams>;
    // A default NameProblem means no problem, so a value-initialised Problems array ({} in the
    // cases below) expects every slot to pass.
    constexpr NameProblem ok{};
    constexpr NameProblem empty{NameProblem::Kind::Empty};
    constexpr NameProblem too_long{NameProblem::Kind::TooLong};
    // SameAsTeam carries the number of the first team holding the name. In "three of one name",
    // teams 3 and 4 both point to team 2 and not to each other.
    constexpr NameProblem as1{NameProblem::Kind::SameAsTeam, 1};
    constexpr NameProblem as2{NameProblem::Kind::SameAsTeam, 2};
    const std::string x25(25, 'x');
    struct Case {
        const char* what;
        Names names;
        int teams;
        Problems problems;
    };
    for (const Case& c : {
             Case{"the defaults", {"Team 1", "Team 2", "Team 3", "Team 4"}, 4, {}},
             Case{"an empty one", {"Anna", "", "Cy", "Dee"}, 4, {ok, empty, ok, ok}},
             Case{"a long one", {x25, "Ben", "", ""}, 2, {too_long, ok, ok, ok}},
             Case{"a repeat", {"Anna", "Ben", "Anna", ""}, 3, {ok, ok, as1, ok}},
             Case{"a repeat once trimmed", {"Anna", " Anna ", "", ""}, 2, {ok, as1, ok, ok}},
             Case{"a repeat in other case", {"Anna", "ANNA", "", ""}, 2, {ok, as1, ok, ok}},
             Case{"three of one name", {"Ben", "Anna", "Anna", "Anna"}, 4,
                  {ok, ok, as2, as2}},
             Case{"slots not in play never faulted", {"Anna", "Ben", "", "Anna"}, 2, {}},
             Case{"a repeat of a slot not in play", {"Anna", "Ben", "Cy", "Cy"}, 3, {}},
             Case{"a default name taken by another team", {"Team 2", "Team 2", "", ""}, 2,
                  {ok, as1, ok, ok}},
         }) {
        // Only the first `teams` slots are judged. A name beyond them is never faulted and never
        // counts as the earlier holder: with three teams, "Cy" in slots 3 and 4 gives no fault.
        EXPECT_EQ(name_problems(c.names, c.teams), c.problems) << c.what;
    }
}

}  // namespace
}  // namespace quendel
