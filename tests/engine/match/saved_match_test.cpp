// A saved match: settings, names and the log written and read back into the same match; a file
// of the first version still resumes; anything else is refused whole.

#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "../first_version_text.h"
#include "leg_fixture.h"
#include "match/saved_match.h"
#include "match_play_support.h"
#include "saved_text_edits.h"

namespace quendel::testing {
namespace {

// The setup choice written into every file in this suite; each read must give it back unchanged.
const SetupChoice kSetup{k501, 3};

// Two teams play 501 with master in and double out, first to two legs a set and three sets a
// match; the names carry a non-ASCII letter, a percent sign, a quote and a blank, all of which
// must survive the escaping.
MatchSettings league_match() {
    MatchSettings settings;
    settings.game = k501;
    settings.teams = 2;
    settings.out = OutRule::Double;
    settings.in = InRule::Master;
    settings.legs_to_win_set = 2;
    settings.sets_to_win_match = 3;
    settings.names = {"Zo\u00eb van Dijk", "100% \"Ben\"", "Team 3", "Team 4"};
    return settings;
}

// A match in its second set with steps taken back waiting for redo.
MatchPlay second_set() {
    MatchPlay match(league_match());
    // A treble opens under the master-in rule, so the scoring starts with this dart.
    match.throw_dart(Dart::treble(20));  // opens under the master in
    win_leg(match, 1);
    win_leg(match, 1);
    // Team 1 takes both legs, two legs win the set, and so set 2 has begun.
    EXPECT_EQ(match.set_number(), 2);
    match.throw_dart(Dart::treble(20));
    match.throw_dart(Dart::single(7));
    match.change_player();
    match.throw_dart(Dart::doubled(3));
    // The two undos take back the D3 and then the change of turn, which leaves both waiting for
    // redo in the saved file.
    match.undo();
    match.undo();
    return match;
}

TEST(SavedMatch, AMatchInItsSecondSetComesBackExactly) {
    const MatchPlay original = second_set();
    const std::string text = write_saved_match(original, kSetup);
    std::optional<SavedMatch> read = read_saved_match(text);
    ASSERT_TRUE(read.has_value()) << text;
    EXPECT_EQ(read->setup, kSetup);
    expect_same_match(read->match, original);
    EXPECT_EQ(read->match.settings().names[0], "Zo\u00eb van Dijk");
    // The first redo replays the change of turn taken back, which hands the board to team 1.
    ASSERT_TRUE(read->match.redo().has_value());
    EXPECT_EQ(read->match.leg().cur_team, 1) << "the steps taken back are there to redo";
}

// Checks a fresh league match, a fresh four-team cut-throat cricket match, and a match with
// default settings after a single dart.
TEST(SavedMatch, AWonMatchAndAFreshOneComeBackToo) {
    MatchPlay won(MatchSettings{});
    won.throw_dart(Dart::treble(20));
    MatchSettings cricket;
    cricket.cricket = CricketVariant::CutThroat;
    cricket.teams = 4;
    for (const MatchPlay& match : {MatchPlay(league_match()), MatchPlay(cricket), won}) {
        std::optional<SavedMatch> read = read_saved_match(write_saved_match(match, kSetup));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(seen(read->match), seen(match));
        EXPECT_EQ(read->match.settings(), match.settings());
    }
}

// A file as today's release writes it: a game of one leg, with the setup choice and steps to redo.
TEST(SavedMatch, AFileOfTheFirstVersionResumesAsAMatchOfOneLeg) {
    MatchPlay game(settings_for(k301, 3));
    // Five actions stay done here (T20, S5, the miss, the double bull and the change), while the
    // S19 is taken back and waits for redo.
    for (const Dart& d : {Dart::treble(20), Dart::single(5), Dart::miss(), Dart::double_bull()}) game.throw_dart(d);
    game.change_player();
    game.throw_dart(Dart::single(19));
    game.undo();
    // first_version_text writes the older file layout, which the version line confirms before
    // anything is read.
    const std::string text = first_version_text(game, kSetup);
    ASSERT_NE(text.find("version 1"), std::string::npos);

    std::optional<SavedMatch> read = read_saved_match(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->setup, kSetup);
    EXPECT_EQ(read->match.leg(), game.leg());
    EXPECT_EQ(read->match.settings().game, k301);
    EXPECT_EQ(read->match.settings().teams, 3);
    // A first-version file held a single game, which is read as a match of one leg.
    EXPECT_EQ(read->match.settings().legs_to_win_set, 1);
    EXPECT_EQ(read->match.done_count(), 5u);
    EXPECT_EQ(read->match.log(), game.log());
    EXPECT_EQ(read->match.next_redo(), Action::throw_of(Dart::single(19)));
    EXPECT_EQ(seen(read->match), seen(game));
}

TEST(SavedMatch, NamesAreWrittenAsOneWordAndReadBack) {
    // Each escaped name must contain no blank, tab or line break and must unescape to the
    // original, including a name that already looks like an escape.
    for (const std::string name : {"Anna", "Zo\u00eb van Dijk", "100%", "a\tb", "\u738b\u5c0f\u660e", "%41"}) {
        const std::string word = escape_name(name);
        EXPECT_EQ(word.find_first_of(" \t\n"), std::string::npos) << name;
        EXPECT_EQ(unescape_name(word), name) << word;
    }
    // Refused words: a bare percent sign, one hex digit, a non-hex digit, lower-case hex, a raw
    // blank and a control byte.
    for (const char* bad : {"%", "%4", "%G1", "%4a", "a b", "\x7f"}) EXPECT_FALSE(unescape_name(bad).has_value()) << bad;
}

// The records' key of the match rides along as one opaque word; a file without it reads as before.
TEST(SavedMatch, TheMatchKeyIsKeptWhenThereIsOne) {
    const MatchPlay original = second_set();
    // The key contains a blank, yet it must be written as one word and read back byte for byte.
    const std::string key = "0c1f-77 id@1765432100123";
    const std::string text = write_saved_match(original, kSetup, key);
    std::optional<SavedMatch> read = read_saved_match(text);
    ASSERT_TRUE(read.has_value()) << text;
    EXPECT_EQ(read->key, key);
    EXPECT_EQ(seen(read->match), seen(original));

    const std::string without = write_saved_match(original, kSetup);
    // Writing with no key leaves the key line out entirely.
    EXPECT_EQ(without.find("\nkey "), std::string::npos) << "no key, no line: the file is as it always was";
    ASSERT_TRUE(read_saved_match(without).has_value());
    EXPECT_EQ(read_saved_match(without)->key, "");

    // Replaces the whole key line, but not its line break, with the given text.
    const auto replaced = [&](const std::string& line) {
        std::string bad = text;
        const std::size_t at = bad.find("\nkey ") + 1;
        bad.replace(at, bad.find('\n', at) - at, line);
        return bad;
    };
    // Refused key lines: one with no word, one with two words, one with a bad escape and one with
    // the wrong keyword.
    for (const std::string& bad_line : {std::string("key"), std::string("key a b"), std::string("key a%G0"),
                                        std::string("keys abc")}) {
        EXPECT_FALSE(read_saved_match(replaced(bad_line)).has_value()) << bad_line;
    }
    // Moves the key line, line break included, to just before the figures line, where the reader
    // must refuse it.
    std::string misplaced = text;  // after the log, where no key line stands
    const std::size_t start = misplaced.find("\nkey ") + 1;
    const std::string line = misplaced.substr(start, misplaced.find('\n', start) + 1 - start);
    misplaced.erase(start, line.size());
    misplaced.insert(misplaced.find("figures "), line);
    EXPECT_FALSE(read_saved_match(misplaced).has_value());
}

TEST(SavedMatch, TheComputersLevelsAndSeedAreKept) {
    MatchSettings settings = league_match();
    settings.computer_levels = {0, 7, 0, 0};
    // The largest 64-bit value checks that the seed is read without loss.
    settings.computer_seed = 18446744073709551615ULL;  // the largest seed there is
    MatchPlay original(settings);
    original.throw_dart(Dart::treble(20));
    const std::string text = write_saved_match(original, kSetup);
    std::optional<SavedMatch> read = read_saved_match(text);
    ASSERT_TRUE(read.has_value()) << text;
    EXPECT_EQ(read->match.settings(), settings);
    // When no team has a computer level, no computers line is written.
    EXPECT_EQ(write_saved_match(second_set(), kSetup).find("\ncomputers "), std::string::npos)
        << "people only: the file is as it always was";

    // Replaces the whole computers line, but not its line break, the same way as the key case
    // above.
    const auto replaced = [&](const std::string& line) {
        std::string bad = text;
        const std::size_t at = bad.find("\ncomputers ") + 1;
        bad.replace(at, bad.find('\n', at) - at, line);
        return bad;
    };
    // Level 10 and level -1 fail, as do a computer on team 1 or on team 4, which has no place in a
    // two-team match, a missing or extra word, and a seed that is negative, over 64 bits or not a
    // number.
    for (const char* bad_line : {
             "computers 0 10 0 0 5",                     // no such level
             "computers 0 -1 0 0 5",                     // nor this
             "computers 3 7 0 0 5",                      // nobody at the board
             "computers 0 0 0 7 5",                      // the computer's team is not in play
             "computers 0 7 0 0",                        // the seed missing
             "computers 0 7 0 0 5 5",                    // a word more
             "computers 0 7 0 0 -5",                     // a seed is no negative number
             "computers 0 7 0 0 18446744073709551616",   // nor beyond 64 bits
             "computers 0 7 0 0 12ab",
         }) {
        EXPECT_FALSE(read_saved_match(replaced(bad_line)).has_value()) << bad_line;
    }
}

TEST(SavedMatch, WhoThrewFirstIsKeptAndAFileWithoutItHasTeamOneFirst) {
    MatchSettings settings = league_match();
    settings.first_throw = FirstThrow::BullUp;
    settings.first_starter = 2;
    MatchPlay original(settings);
    // Team 2 threw first, starts leg 1 and wins it, so team 1 throws the T20 in leg 2.
    win_leg(original, 2);
    original.throw_dart(Dart::treble(20));
    const std::string text = write_saved_match(original, kSetup);
    // The starter and the first-throw method are added as two words after the sets to win the
    // match.
    EXPECT_NE(text.find("\nsettings 501 2 master-in double-out standard 2 3 2 bull-up\n"), std::string::npos) << text;
    std::optional<SavedMatch> read = read_saved_match(text);
    ASSERT_TRUE(read.has_value()) << text;
    EXPECT_EQ(read->match.settings(), settings);
    EXPECT_EQ(read->match.starter_of(1, 1), 2);
    EXPECT_EQ(read->match.leg_starter(), 1) << "the second leg goes to the other team";
    EXPECT_EQ(read->match.leg().cur_team, 1);

    // The rules alone, as every file had them before: team 1 threw first, by choice.
    const std::string older = write_saved_match(second_set(), kSetup);
    // A match whose first starter is team 1 by choice is written in the shorter form, without
    // those two words.
    EXPECT_NE(older.find("\nsettings 501 2 master-in double-out standard 2 3\n"), std::string::npos) << older;
    read = read_saved_match(older);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->match.settings().first_starter, 1);
    EXPECT_EQ(read->match.settings().first_throw, FirstThrow::Chosen);

    // The reader refuses a starter beyond the two teams, a starter of 0, an unknown method, a
    // starter with no method, the two words swapped and an extra word.
    for (const char* bad_end : {" 3 chosen", " 0 random", " 2 coin", " 2", " bull-up 2", " 2 bull-up x"}) {
        std::string bad = text;
        const std::string rules = "standard 2 3 2 bull-up";
        bad.replace(bad.find(rules), rules.size(), "standard 2 3" + std::string(bad_end));
        EXPECT_FALSE(read_saved_match(bad).has_value()) << bad_end;
    }
}

// One way to spoil a good file: a name for the test list and a function that turns the good text
// into a bad one.
struct BadCase {
    const char* name;
    std::function<std::string(const std::string& good)> make;
};
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class BadSavedMatch : public ::testing::TestWithParam<BadCase> {};

// Each case starts from the saved second_set match, which reads back fine before the case spoils
// it.
TEST_P(BadSavedMatch, IsRefusedWhole) {
    const std::string good = write_saved_match(second_set(), kSetup);
    ASSERT_TRUE(read_saved_match(good).has_value()) << "the unchanged file is good";
    EXPECT_FALSE(read_saved_match(GetParam().make(good)).has_value());
}

// index counts words after the line's keyword, as the settings cases show: 1 is the game, 2 the
// teams, 3 and 4 the in and out rules, 5 the cricket variant, 6 the legs and 7 the sets.
auto word(const char* key, int index, const char* value) {
    return [=](const std::string& g) { return edited(g, set_word(key, index, value)); };
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadSavedMatch,
    ::testing::Values(
        BadCase{"Empty", [](const std::string&) { return std::string(); }},
        BadCase{"TruncatedMidLine", [](const std::string& g) { return g.substr(0, g.size() / 2); }},
        BadCase{"TornLastLine", [](const std::string& g) { return g.substr(0, g.size() - 2); }},
        BadCase{"NoFinalLineBreak", [](const std::string& g) { return g.substr(0, g.size() - 1); }},
        BadCase{"ALineMore", [](const std::string& g) { return g + "end\n"; }},
        BadCase{"UnknownVersion", word("version", 1, "3")},
        BadCase{"UnknownGame", word("settings", 1, "BOWLS")},
        BadCase{"FiveTeams", word("settings", 2, "5")},
        BadCase{"OneTeam", word("settings", 2, "1")},
        BadCase{"UnknownInRule", word("settings", 3, "triple-in")},
        BadCase{"UnknownOutRule", word("settings", 4, "bull-out")},
        BadCase{"UnknownCricket", word("settings", 5, "killer")},
        BadCase{"TwelveLegs", word("settings", 6, "12")},
        BadCase{"NoLegs", word("settings", 6, "0")},
        BadCase{"EightSets", word("settings", 7, "8")},
        BadCase{"NegativeSets", word("settings", 7, "-1")},
        BadCase{"ASettingMissing", [](const std::string& g) {
                    // lines[2] is the settings line; dropping its last word leaves the sets to win
                    // the match missing.
                    return edited(g, [](std::vector<std::string>& lines) { lines[2] = lines[2].substr(0, lines[2].rfind(' ')); });
                }},
        BadCase{"NameTooLong", word("names", 1, "ABCDEFGHIJKLMNOPQRSTUVWXY")},
        BadCase{"NameWithALineBreak", word("names", 1, "Anna%0A")},
        BadCase{"NameNotUtf8", word("names", 2, "Ben%FF")},
        BadCase{"NameBadEscape", word("names", 1, "Anna%G0")},
        BadCase{"NamesTheSame", word("names", 2, "Zo%C3%AB%20van%20Dijk")},
        BadCase{"ANameMissing",
                [](const std::string& g) {
                    // lines[3] is the names line; dropping its last word leaves a name missing.
                    return edited(g, [](std::vector<std::string>& lines) { lines[3] = lines[3].substr(0, lines[3].rfind(' ')); });
                }},
        BadCase{"NoSuchDart", word("done", 1, "T21")},
        BadCase{"NoSuchDartToRedo", word("undone", 1, "T5x")},
        BadCase{"AStandingTheDartsDoNotGive",
                [](const std::string& g) {
                    // lines[7] is the figures line; its last word is set to 2, a winner the logged
                    // darts never produced.
                    return edited(g, [](std::vector<std::string>& lines) {
                        std::string& figures = lines[7];
                        figures = figures.substr(0, figures.rfind(' ')) + " 2";  // a winner
                    });
                }},
        BadCase{"AScoreTheDartsDoNotGive", word("figures", 9, "300")},
        BadCase{"LinesSwapped",
                [](const std::string& g) {
                    // Swapping the settings and names lines is refused, so the line order is part
                    // of the format.
                    return edited(g, [](std::vector<std::string>& lines) { std::swap(lines[2], lines[3]); });
                }},
        // The journal after "end": every whole line an action the match takes.
        BadCase{"JournalUnknownWord", [](const std::string& g) { return g + "dance\n"; }},
        BadCase{"JournalCapitalised", [](const std::string& g) { return g + "Undo\n"; }},
        BadCase{"JournalNoSuchDart", [](const std::string& g) { return g + "do T21\n"; }},
        BadCase{"JournalDoWithoutAction", [](const std::string& g) { return g + "do\n"; }},
        BadCase{"JournalDoWithABlank", [](const std::string& g) { return g + "do \n"; }},
        BadCase{"JournalTwoActionsOnALine", [](const std::string& g) { return g + "do T20 T19\n"; }},
        BadCase{"JournalUndoWithAWord", [](const std::string& g) { return g + "undo T20\n"; }},
        BadCase{"JournalTrailingBlank", [](const std::string& g) { return g + "redo \n"; }},
        BadCase{"JournalEmptyLine", [](const std::string& g) { return g + "undo\n\nredo\n"; }},
        BadCase{"JournalRedoWithNothingToRedo", [](const std::string& g) { return g + "redo\nredo\nredo\n"; }},
        BadCase{"JournalUndoPastTheFirstAction",
                [](const std::string& g) {
                    // A thousand undos are more than second_set has actions, so one of them has
                    // nothing to take back.
                    std::string bad = g;
                    for (int i = 0; i < 1000; ++i) bad += "undo\n";
                    return bad;
                }},
        BadCase{"JournalABadLineBeforeATornOne", [](const std::string& g) { return g + "dance\ndo T2"; }},
        BadCase{"JournalWithoutTheEndLine",
                [](const std::string& g) { return g.substr(0, g.size() - 4) + "do T20\n"; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quendel::testing
