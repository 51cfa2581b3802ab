// What one redraw prints: the Cricket grid, the count-down table and the status boxes.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "main_window/scoreboard_print.h"
#include "match/leg_play.h"
#include "match/match_play.h"

namespace quendel::testing {
namespace {

using Kind = PrintItem::Kind;

// Each helper builds one expected item. The int slot holds the font size, the tab column or the
// number. `number` also carries `format_number`'s text, so a comparison checks the value and how
// it prints.
PrintItem size(int points) { return {Kind::FontSize, points, {}}; }
PrintItem tab(int column) { return {Kind::Tab, column, {}}; }
PrintItem text(std::string s) { return {Kind::Text, 0, std::move(s)}; }
PrintItem number(int n) { return {Kind::Number, n, format_number(n)}; }
PrintItem line_break() { return {Kind::LineBreak, 0, {}}; }

// The items between line breaks; a blank line is an empty entry.
std::vector<PrintList> lines_of(const PrintList& list) {
    // Starts with one open line so the items before the first break land in entry 0. Each
    // LineBreak then opens a new entry. For {text a, break, break} this gives [[a], [], []].
    std::vector<PrintList> lines(1);
    for (const PrintItem& item : list) {
        if (item.kind == Kind::LineBreak) lines.emplace_back();
        else lines.back().push_back(item);
    }
    // A list that ends in a break leaves an empty entry at the end, and dropping it turns [[a],
    // [], []] into [[a], []]. Items after the last break are dropped too. An empty list gives no
    // lines.
    lines.pop_back();  // what follows the last line break
    return lines;
}

// The printed text of a box, as the players read it.
std::string text_of(const PrintList& list) {
    // Only the text fields are joined. The tab and size items built here have empty text, so they
    // add nothing, while FittedText adds its name.
    std::string out;
    for (const PrintItem& item : list) out += item.text;
    return out;
}

constexpr GameType kCricket = GameType::Cricket;
constexpr GameType k301 = GameType::Game301;
constexpr GameType k501 = GameType::Game501;
const TeamNames kUnnamed = MatchSettings{}.names;

// Only the game and the team count are set; every other setting keeps its default. The result is
// the first leg's state, not the match.
MatchState started(GameType game, int teams) {
    MatchSettings settings;
    settings.game = game;
    settings.teams = teams;
    return MatchPlay(settings).leg();
}

Scoreboard printed(const MatchState& s, const TeamNames& names = kUnnamed) { return render_scoreboard(s, names); }

// Each action is played on the state the one before left. The outcomes' cues are dropped, so only
// the final position is checked.
MatchState after(MatchState leg, const std::vector<Action>& actions) {
    for (const Action& action : actions) leg = play_action(leg, action).state;
    return leg;
}

// A number prints as a sign column, its digits and one trailing blank. A minus takes the place of
// the leading blank, so 7 gives " 7 " and -5 gives "-5 ". The extremes checked are the 16-bit
// ends.
TEST(FormatNumber, SignDigitsAndOneBlank) {
    EXPECT_EQ(format_number(7), " 7 ");
    EXPECT_EQ(format_number(-5), "-5 ");
    EXPECT_EQ(format_number(0), " 0 ");
    EXPECT_EQ(format_number(301), " 301 ");
    EXPECT_EQ(format_number(32767), " 32767 ");
    EXPECT_EQ(format_number(-32768), "-32768 ");
}

// Team 1's treble closes 20, and the double then scores 2 × 20 = 40, which the assert confirms
// before the layout is compared.
TEST(Scoreboard, CricketBlockPrintsMarksLabelsAndScores) {
    // Team 1: treble 20, then 40 more on it; team 2: a double 19 and a bull.
    const MatchState s = after(started(kCricket, 2), {Action::throw_of(Dart::treble(20)),
                                                      Action::throw_of(Dart::doubled(20)), Action::player_change(),
                                                      Action::throw_of(Dart::doubled(19)), Action::throw_of(Dart::bull())});
    ASSERT_EQ(s.score[1], 40);
    const PrintList display = printed(s).display;

    // The expected mark text for each row of the first block. In the expected rows, team 1's three
    // marks on 20 print "O", team 2's two on 19 print "X" and its one bull mark prints "/". Rows
    // with no marks print empty text.
    const auto team_1 = [](int n) { return n == 20 ? "O" : ""; };
    const auto team_2 = [](int n) { return n == 19 ? "X" : n == kBullTarget ? "/" : ""; };
    // A block is a heading at size 14 with the names at tabs 2 and 17, then one row per target
    // from 20 down. The last row is the bull, labelled BULL instead of a number. Next comes a
    // score line with the scores at size 18 and the label at 14. Two breaks end the block: one
    // closes the score line, the other leaves a blank line.
    PrintList first_block{size(14), tab(2), text("Team 1"), tab(17), text("Team 2"), line_break()};
    for (int n = 20; n >= 14; --n) {
        first_block.insert(first_block.end(),
                           {tab(3), text(team_1(n)), tab(11), n == 14 ? text("BULL") : number(n), tab(20),
                            text(team_2(n)), line_break()});
    }
    first_block.insert(first_block.end(), {size(18), tab(3), number(40), size(14), tab(11), text("Scores"), tab(20),
                                           size(18), number(0), line_break(), line_break()});
    // Only the first block is compared item by item; the block for teams 3 and 4 follows it in the
    // display.
    ASSERT_GE(display.size(), first_block.size());
    EXPECT_EQ(PrintList(display.begin(), display.begin() + static_cast<long>(first_block.size())), first_block);
}

// For every team count the grid prints both blocks, teams 1–2 and then 3–4. Each block is ten
// lines: heading, seven target rows, score line and blank.
TEST(Scoreboard, CricketGridHasTwentyLinesAndBothBlocksWhateverTheTeamCount) {
    for (int teams : {2, 3, 4}) {
        const Scoreboard board = printed(started(kCricket, teams));
        EXPECT_FALSE(board.hide_lines);
        const std::vector<PrintList> lines = lines_of(board.display);
        ASSERT_EQ(lines.size(), 20u) << teams << " teams";
        for (int block : {0, 10}) {
            const int left = block == 0 ? 1 : 3;
            EXPECT_EQ(text_of(lines[block]), "Team " + std::to_string(left) + "Team " + std::to_string(left + 1));
            // Index 3 of a row is its label, after the first tab, the mark text and the second
            // tab. Row r is target 21 − r, so row 1 is 20 and row 6 is 15.
            for (int row = 1; row <= 6; ++row) EXPECT_EQ(lines[block + row][3], number(21 - row));
            EXPECT_EQ(lines[block + 7][3], text("BULL")) << "the bull row is never labelled 14";
            // With no darts thrown, the marks print as empty text, so only the two zero scores and
            // the label remain.
            EXPECT_EQ(text_of(lines[block + 8]), " 0 Scores 0 ");
            EXPECT_TRUE(lines[block + 9].empty()) << "a blank line closes each block";
        }
    }
}

// The count-down table is a heading naming the game at size 24 and the SCORE title at tab 8, each
// followed by a blank line. After that comes one line per team: "Team", its number, tab 10 and
// what it has left, again each followed by a blank line.
TEST(Scoreboard, CountdownTableAtTheStartOf301ForThreeTeams) {
    const Scoreboard board = printed(started(k301, 3));
    EXPECT_TRUE(board.hide_lines);
    PrintList expected{size(24), text("           301"), line_break(), line_break(),
                       tab(8),   text("SCORE"),          line_break(), line_break()};
    for (int t = 1; t <= 3; ++t) {
        expected.insert(expected.end(), {text("Team"), number(t), tab(10), number(301), line_break(), line_break()});
    }
    EXPECT_EQ(board.display, expected);
    EXPECT_EQ(text_of(board.display).substr(0, 14), "           301");
}

TEST(Scoreboard, CountdownHeadingNamesTheGameAndListsOnlyPlayingTeams) {
    // The fourth team's score is set by hand to show that the table prints whatever the state
    // holds. It prints as "Team 4  17 ", with "Team" running straight into the formatted number.
    MatchState s = started(k501, 4);
    s.score[4] = 17;  // as a team on 17 is printed
    const Scoreboard board = printed(s);
    EXPECT_TRUE(board.hide_lines);
    EXPECT_EQ(board.display[1], text("           501"));
    EXPECT_EQ(text_of(board.display), "           501SCORETeam 1  501 Team 2  501 Team 3  501 Team 4  17 ");
}

// A name keeps to the room before its score (the box shrinks or elides it); the score keeps its
// size and column.
TEST(Scoreboard, ANameKeepsToTheRoomBeforeItsScore) {
    const MatchState s = started(k501, 2);
    const std::vector<PrintList> lines =
        lines_of(printed(s, {"Anna", "Computer (level 7)", "Team 3", "Team 4"}).display);
    ASSERT_GE(lines.size(), 7u);
    const auto fitted = [](std::string name) { return PrintItem{Kind::FittedText, 10, std::move(name)}; };
    EXPECT_EQ(lines[4], (PrintList{fitted("Anna"), tab(10), number(501)}));
    EXPECT_EQ(lines[6], (PrintList{fitted("Computer (level 7)"), tab(10), number(501)}));
}

// Cricket shows the marks of the teams in the game, named as they are named, and nothing in the
// columns of the teams not playing.
TEST(Scoreboard, CricketNamesTheTeamsAndMarksOnlyThoseInTheGame) {
    // None of the names, "BULL" or "Scores" holds a capital O. So exactly one "O" means only team
    // 1's closed 20 is marked, and the name found at offset 0 shows it is the first text printed.
    const MatchState s = after(started(kCricket, 2), {Action::throw_of(Dart::treble(20))});
    const std::string display = text_of(printed(s, {"Anna", "Ben", "Team 3", "Team 4"}).display);
    EXPECT_EQ(display.find("Anna"), 0u) << display;
    EXPECT_NE(display.find("Ben"), std::string::npos);
    EXPECT_EQ(std::count(display.begin(), display.end(), 'O'), 1) << "team 1's closed 20 only: " << display;
}

TEST(Scoreboard, StatusBoxes) {
    // The team is set by hand. A fresh leg shows round 1 and dart 0, and the round and dart boxes
    // are indented by tab 2 while the team box is not.
    MatchState s = started(kCricket, 2);
    s.cur_team = 2;
    const Scoreboard board = printed(s);
    EXPECT_EQ(board.round_num, (PrintList{tab(2), text("Round "), number(1)}));
    EXPECT_EQ(board.team_no, (PrintList{text("Team # "), number(2)}));
    EXPECT_EQ(board.dart_num, (PrintList{tab(2), text("Dart # "), number(0)}));
    EXPECT_EQ(text_of(board.round_num), "Round  1 ");
    EXPECT_EQ(text_of(board.team_no), "Team #  2 ");
    EXPECT_EQ(text_of(board.dart_num), "Dart #  0 ");
}

// The status box names the team to throw when it has a name of its own.
TEST(Scoreboard, StatusBoxNamesTheTeamToThrow) {
    // A named thrower shows its name. A slot whose name is its default text ("Team 3"), or that
    // has no names at all, shows the numbered form. Three teams are used so that thrower 3 is in
    // play, and each case is checked in both Cricket and a count-down game.
    const struct {
        TeamNames names;
        int thrower;
        const char* shown;
    } cases[] = {
        {kUnnamed, 2, "Team #  2 "},
        {{"Anna", "Ben", "Team 3", "Team 4"}, 2, "Ben"},
        {{"Anna", "Ben", "Team 3", "Team 4"}, 3, "Team #  3 "},
        {{"Team 1", "Computer (level 5)", "Team 3", "Team 4"}, 2, "Computer (level 5)"},
    };
    for (const auto& c : cases) {
        for (GameType game : {kCricket, k501}) {
            MatchState s = started(game, 3);
            s.cur_team = static_cast<int16_t>(c.thrower);
            EXPECT_EQ(text_of(printed(s, c.names).team_no), c.shown) << c.thrower;
        }
    }
}

// A slot not in play is no team of this match: the names an earlier match gave it do not show.
TEST(Scoreboard, ASlotNotInPlayShowsItsOwnDefaultText) {
    // With two teams, slots 3 and 4 print their default text whatever names the settings carry.
    // With three teams the third name shows and the fourth still does not.
    const TeamNames earlier = {"Anna", "Ben", "Vepa", "Zed"};
    const std::string cricket = text_of(printed(started(kCricket, 2), earlier).display);
    EXPECT_NE(cricket.find("Team 3"), std::string::npos) << cricket;
    EXPECT_NE(cricket.find("Team 4"), std::string::npos) << cricket;
    EXPECT_EQ(cricket.find("Vepa"), std::string::npos) << cricket;
    EXPECT_EQ(cricket.find("Zed"), std::string::npos) << cricket;
    const std::string three = text_of(printed(started(kCricket, 3), earlier).display);
    EXPECT_NE(three.find("Vepa"), std::string::npos) << three;
    EXPECT_EQ(three.find("Zed"), std::string::npos) << three;
    // Without names the print is the one it always was.
    EXPECT_EQ(printed(started(kCricket, 2), kUnnamed), printed(started(kCricket, 2), {"Team 1", "Team 2", "", ""}));
}

TEST(Scoreboard, NothingInTheDisplayBeforeTheFirstGame) {
    // A default state with empty names prints no grid and no table, and the team box falls back to
    // team 0.
    const Scoreboard board = printed(MatchState{}, {});
    EXPECT_TRUE(board.display.empty());
    EXPECT_FALSE(board.hide_lines);
    EXPECT_EQ(text_of(board.team_no), "Team #  0 ");
}

}  // namespace
}  // namespace quendel::testing
