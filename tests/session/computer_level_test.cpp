// The computer's level as the program throws it: a level-5 computer plays ten legs of 501 double
// out through the session, dart by dart as its opponent throws them, and its average lies within
// 10 % of the table of the levels in docs/performance.md, the table players are shown.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "match_session.h"

using namespace quendel;

namespace {

// The cells of a table row: "| 5 | 13.5 mm |" gives "5", "13.5 mm".
std::vector<std::string> cells(const std::string& row) {
    std::vector<std::string> found;
    std::stringstream in(row);
    std::string cell;
    std::getline(in, cell, '|');  // before the first bar
    while (std::getline(in, cell, '|')) {
        const auto first = cell.find_first_not_of(' ');
        const auto last = cell.find_last_not_of(' ');
        found.push_back(first == std::string::npos ? std::string() : cell.substr(first, last - first + 1));
    }
    return found;
}

// The average in the table's row for `level`, under the heading "The computer's levels".
std::optional<double> table_average(int level) {
    std::ifstream document(QUENDEL_LEVELS_TABLE);
    std::string line;
    bool in_section = false;
    while (std::getline(document, line)) {
        if (line.rfind('#', 0) == 0) in_section = line.substr(line.find_first_not_of('#')) == " The computer's levels";
        if (!in_section || line.rfind("| ", 0) != 0) continue;
        const std::vector<std::string> row = cells(line);
        if (row.size() >= 4 && row[0] == std::to_string(level)) return std::stod(row[3]);
    }
    return std::nullopt;
}

// Anna passes each turn with Player Change; the computer at `level` throws as the program's
// opponent does, one dart at a time through the session, until it has won `legs` legs.
const MatchPlay& computer_plays_legs(MatchSession& session, int level, int legs, std::uint64_t seed) {
    MatchSettings settings;
    settings.game = GameType::Game501;
    settings.out = OutRule::Double;
    settings.legs_to_win_set = legs;
    settings.names = {"Anna", default_computer_name(level), "Team 3", "Team 4"};
    settings.computer_levels = {kPerson, level, kPerson, kPerson};
    settings.computer_seed = seed;
    session.new_match(settings);
    for (int action = 0; action < 100 * legs && !session.play()->won(); ++action) {
        const bool taken = session.computer_to_throw() ? session.throw_computer_dart() : session.change_player();
        EXPECT_TRUE(taken);
    }
    return *session.play();
}

// Ten legs are few darts (about 250): over 1,000 such matches the average of one spread by 4.05
// (one standard deviation) about the table's, and 86 % of them came within 10 % of it. So thirty
// matches from the seeds 1 to 30, none left out: at least two in three lie within 10 % of the
// table (fewer happens about once in 500 draws of thirty), and all of them together within 5 %.
TEST(ComputerLevel, ALevelFiveComputerOverTenLegsAveragesAsItsTableSays) {
    const std::optional<double> table = table_average(5);
    ASSERT_TRUE(table.has_value()) << "no row for level 5 in " << QUENDEL_LEVELS_TABLE;
    constexpr int kMatches = 30;
    int within = 0;
    TeamFigures all;
    for (std::uint64_t seed = 1; seed <= kMatches; ++seed) {
        MatchSession session;
        const MatchPlay& match = computer_plays_legs(session, 5, 10, seed);
        ASSERT_TRUE(match.won()) << "seed " << seed;
        ASSERT_EQ(match.winner(), 2);
        ASSERT_EQ(match.record().legs.size(), 10u);
        const TeamFigures figures = match.match_figures(2);
        ASSERT_EQ(figures.legs_won, 10);
        const double average = figures.three_dart_average().value_or(0);
        if (std::abs(average - *table) <= 0.10 * *table) ++within;
        all += figures;
    }
    EXPECT_GE(3 * within, 2 * kMatches) << within << " of " << kMatches << " matches within 10 % of " << *table;
    EXPECT_NEAR(all.three_dart_average().value_or(0), *table, 0.05 * *table) << "over all " << 10 * kMatches << " legs";
}

}  // namespace
