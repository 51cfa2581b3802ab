// The command line read before the window: help, version, mistakes, and Qt's own options.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "application_identity.h"
#include "command_line.h"
#include "quendel_identity.h"

namespace {

// One row of the table: the answer expected for a set of arguments. Each text is looked for inside
// its stream, so the empty default is found in any stream.
struct Case {
    const char* name;
    QStringList arguments;               // after the program itself
    std::optional<int> exit_status;      // nothing: the program starts
    const char* output_holds = "";       // on standard output
    const char* error_holds = "";        // on standard error
};

// Shows the row's name in gtest's messages in place of the struct's bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Looked for whole, with its newline, so both "-v" and "--version" must print exactly this line.
const std::string kVersionLine = std::string("quendel ") + kQuendelVersion + "\n";

class CommandLine : public ::testing::TestWithParam<Case> {
protected:
    // Set before answer_command_line runs in each row; the stand-alone help test below sets it by
    // hand.
    void SetUp() override { set_application_identity(); }
};

TEST_P(CommandLine, AnswersOrStarts) {
    const Case& c = GetParam();
    // The program's own path goes first, as in argv; the rows hold only what follows it.
    const auto answer = answer_command_line(QStringList{"/usr/bin/quendel"} + c.arguments);
    // No status on both sides means the program goes on to start. A mismatch stops the test here,
    // before the answer is dereferenced.
    ASSERT_EQ(answer.has_value(), c.exit_status.has_value());
    // A row where the program starts has nothing more to check.
    if (!answer) return;
    EXPECT_EQ(answer->exit_status, *c.exit_status);
    const std::string out = answer->standard_output.toStdString();
    const std::string err = answer->standard_error.toStdString();
    // find on an empty text gives 0, so a row without a text passes this line whatever the output
    // is.
    EXPECT_NE(out.find(c.output_holds), std::string::npos) << out;
    EXPECT_NE(err.find(c.error_holds), std::string::npos) << err;
    // Answers go to one stream only: help and version to the output, mistakes to the error.
    EXPECT_TRUE(*c.exit_status == 0 ? err.empty() : out.empty()) << out << err;
}

// The last argument names each test after its row, for example
// Table/CommandLine.AnswersOrStarts/Help.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLine,
    ::testing::Values(
        Case{"Nothing", {}, std::nullopt},
        Case{"QtOptions", {"-platform", "offscreen", "-style=Fusion", "--reverse", "-session", "s1"}, std::nullopt},
        Case{"Help", {"--help"}, 0, "Usage: quendel [options]\n"},
        Case{"ShortHelp", {"-h"}, 0, "-v, --version"},
        Case{"Version", {"--version"}, 0, kVersionLine.c_str()},
        Case{"ShortVersion", {"-v"}, 0, kVersionLine.c_str()},
        Case{"UnknownOption", {"--bogus"}, 2, "", "quendel: Unknown option 'bogus'.\nTry 'quendel --help'"},
        Case{"MistakeBeforeVersion", {"--version", "-x"}, 2, "", "Unknown option 'x'"},
        Case{"Argument", {"game.txt"}, 2, "", "quendel: Unexpected argument 'game.txt'."},
        Case{"QtOptionWithoutValue", {"-platform"}, 2, "", "Missing value after '-platform'"},
        Case{"League", {"--league", "postgresql://board@league.example:5433/season"}, std::nullopt},
        Case{"LeagueWithPassword", {"--league", "postgresql://board:pw@league.example/season"}, 2, "",
             "--league: the password is not given on the command line: set QUENDEL_LEAGUE_PASSWORD."},
        Case{"LeagueNotAnAddress", {"--league", "league.example"}, 2, "", "--league: a league server is given as"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineHelp, ListsNeitherQtOptionsNorTheTestProgram) {
    set_application_identity();
    // Another program's path: the help must not take its name from argv[0].
    const QString help = answer_command_line({"/some/path/app_tests", "--help"})->standard_output;
    EXPECT_FALSE(help.contains("platform")) << help.toStdString();
    EXPECT_FALSE(help.contains("app_tests")) << help.toStdString();
}

// Qt's options before --league are stepped over; without --league the answer is empty.
TEST(CommandLineLeague, GivesTheServerToUseAndNoneWithoutIt) {
    const auto league = league_on_command_line({"quendel", "-platform", "offscreen", "--league",
                                                "postgresql://board@league.example:5433/season"});
    ASSERT_TRUE(league);
    EXPECT_EQ(league->url(), "postgresql://board@league.example:5433/season");
    // The address holds no password, and none is filled in here.
    EXPECT_TRUE(league->password.isEmpty());
    EXPECT_FALSE(league_on_command_line({"quendel", "-platform", "offscreen"}));
}

}  // namespace
