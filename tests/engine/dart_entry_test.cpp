// Darts typed on the keyboard or keypad, Cricket numbers out of play, and the turn at a glance.

#include <optional>
#include <string>

#include "dart_entry.h"
#include "match/leg_fixture.h"
#include "turn_darts.h"

namespace quendel::testing {
namespace {

// Types the keys one by one, as the entry line takes them.
DartEntry typed(const std::string& keys) {
    DartEntry entry;
    // Every key must be taken even in the rows that give no dart: the entry line accepts the text,
    // and only dart() decides. For example, "21" is taken key by key and shown as "21", yet it
    // yields no dart.
    for (char key : keys) EXPECT_TRUE(entry.type(key)) << "key " << key << " of " << keys;
    return entry;
}

// One row of the table: the keys typed, the text the entry line should then show, and the dart it
// should read as.
struct TypedCase {
    const char* keys;
    const char* shown;                // what the entry line shows
    std::optional<Dart> dart;         // none: refused
};

TEST(DartEntry, TypedKeysMakeTheirDartOrAreRefused) {
    // Refused rows include numbers over 20 other than 25 and 50, a treble bull, zero under a ring,
    // D50, leading zeros, a prefix with no number, two prefixes, a prefix after the digits, and
    // nothing typed at all.
    const TypedCase cases[] = {
        {"1", "1", Dart::single(1)},
        {"20", "20", Dart::single(20)},
        {"d16", "D16", Dart::doubled(16)},
        {"D3", "D3", Dart::doubled(3)},
        {"t20", "T20", Dart::treble(20)},
        {"T1", "T1", Dart::treble(1)},
        {"25", "25", Dart::bull()},
        {"50", "50", Dart::double_bull()},
        {"d25", "D25", Dart::double_bull()},
        {"0", "0", Dart::miss()},
        // The keypad alone: / for a double, * for a treble.
        {"/16", "D16", Dart::doubled(16)},
        {"*20", "T20", Dart::treble(20)},
        {"/25", "D25", Dart::double_bull()},
        // No dart: refused.
        {"21", "21", std::nullopt},
        {"t25", "T25", std::nullopt},
        {"d0", "D0", std::nullopt},
        {"t0", "T0", std::nullopt},
        {"t", "T", std::nullopt},
        {"/", "D", std::nullopt},
        {"d50", "D50", std::nullopt},
        {"t21", "T21", std::nullopt},
        {"26", "26", std::nullopt},
        {"100", "100", std::nullopt},
        {"05", "05", std::nullopt},
        {"00", "00", std::nullopt},
        {"dt5", "DT5", std::nullopt},
        {"5t", "5T", std::nullopt},
        {"", "", std::nullopt},
    };
    // Each row checks both the shown text and the dart, so a row can pass on its text and still
    // fail on its dart.
    for (const TypedCase& c : cases) {
        const DartEntry entry = typed(c.keys);
        EXPECT_EQ(entry.text(), c.shown) << c.keys;
        // For a refused row, the optional dart must compare equal to nullopt.
        EXPECT_EQ(entry.dart(), c.dart) << c.keys;
    }
}

// Keys outside the entry's set are refused and leave it empty, and four characters (prefix
// included) fill the line.
TEST(DartEntry, OtherKeysAndKeysPastTheFourthAreNotTaken) {
    DartEntry entry;
    // None of these keys is taken, so the entry stays empty afterwards.
    for (char key : {'x', 'b', '+', '.', ' ', '\r', '-'}) EXPECT_FALSE(entry.type(key)) << key;
    EXPECT_TRUE(entry.empty());
    // The helper asserts that all four keys of "t201" are taken; only the fifth key is refused.
    entry = typed("t201");
    EXPECT_FALSE(entry.type('5'));
    EXPECT_EQ(entry.text(), "T201");
}

TEST(DartEntry, BackspaceCorrectsAndEscapeClears) {
    DartEntry entry = typed("t21");
    // Dropping the final '1' of "T21" leaves "T2", which reads as treble 2.
    entry.erase_last();
    EXPECT_EQ(entry.dart(), Dart::treble(2));
    // Asserted rather than expected, since the next check depends on the '0' being on the line.
    ASSERT_TRUE(entry.type('0'));
    EXPECT_EQ(entry.dart(), Dart::treble(20));
    entry.clear();
    EXPECT_TRUE(entry.empty());
    // Erasing from an empty entry is harmless and leaves it empty.
    entry.erase_last();
    EXPECT_TRUE(entry.empty());
}

using AsPlayedTest = LegTest;

// Under Cricket, as_played turns a dart on 1 to 14 in any ring into a miss. Darts on 15 and up,
// the bulls and a miss come through as they are.
TEST_F(AsPlayedTest, CricketNumbersOutOfPlayAreAMiss) {
    start(kCricket, 2);
    for (int n = 1; n <= 14; ++n) {
        // Multipliers 1 to 3 cover the single, double and treble ring of each number.
        for (int mult = 1; mult <= 3; ++mult) EXPECT_EQ(as_played(s(), Dart::ring(n, mult)), Dart::miss()) << n;
    }
    for (const Dart& dart : {Dart::single(15), Dart::treble(20), Dart::bull(), Dart::double_bull(), Dart::miss()}) {
        EXPECT_EQ(as_played(s(), dart), dart) << dart.name();
    }
    // Starting a 301 leg shows the mapping is Cricket's alone: a single 5 stays a single 5.
    start(k301, 2);
    EXPECT_EQ(as_played(s(), Dart::single(5)), Dart::single(5));
}

// A default MatchState has no leg under way, so nothing is mapped.
TEST(AsPlayed, BeforeALegADartStaysWhatItIs) { EXPECT_EQ(as_played(MatchState{}, Dart::single(5)), Dart::single(5)); }

using TurnDartsTest = LegTest;

// The turn in the file form of its darts, with its total: "Team 1:  T20  5  Miss   = 65".
std::string turn_now(const MatchPlay& match) {
    const TurnDarts turn = last_turn(match);
    // No darts gives an empty string, which is what the tests expect before the first dart and
    // after a change of turn with no dart thrown.
    if (turn.darts.empty()) return {};
    // name_of gives "Team 1" by default, or the name set in the settings, such as "Anna".
    std::string text = match.settings().name_of(turn.team) + ":";
    for (const Dart& dart : turn.darts) text += "  " + dart.short_name();
    // Only countdown games get a total; a Cricket turn ends after its darts.
    if (!is_countdown_game(match.settings().game)) return text;
    // A bust replaces the total. Otherwise the points are added: for example, T20, 5 and Miss give
    // 60 + 5 + 0 = 65.
    return text + (turn.bust ? "   Bust" : "   = " + std::to_string(turn.points()));
}

TEST_F(TurnDartsTest, ShowsTheTurnInProgressWithItsTotal) {
    start(k301, 2);
    // Before any dart, last_turn has no darts to show.
    EXPECT_EQ(turn_now(match), "");
    hit(20, kTriple);
    EXPECT_EQ(turn_now(match), "Team 1:  T20   = 60");
    hit(5, kSingle);
    ASSERT_TRUE(match.throw_dart(Dart::miss()));
    // The third dart passed the turn on; its darts stay on view until the next team throws.
    EXPECT_EQ(s().cur_team, 2);
    // The view still names team 1 even though cur_team is already 2.
    EXPECT_EQ(turn_now(match), "Team 1:  T20  5  Miss   = 65");
    ASSERT_TRUE(match.throw_dart(Dart::double_bull()));
    // Team 2's first dart replaces team 1's finished turn on view.
    EXPECT_EQ(turn_now(match), "Team 2:  DBull   = 50");
    match.undo();
    // Undoing team 2's only dart brings back the last turn thrown, team 1's.
    EXPECT_EQ(turn_now(match), "Team 1:  T20  5  Miss   = 65");
    match.undo();
    // With the miss undone, the turn is T20 and 5, still totalling 65.
    EXPECT_EQ(turn_now(match), "Team 1:  T20  5   = 65");
    match.redo();
    // Redo puts the miss back, which is checked on last_turn's darts directly rather than through
    // the text.
    EXPECT_EQ(last_turn(match).darts, (std::vector<Dart>{Dart::treble(20), Dart::single(5), Dart::miss()}));
}

TEST_F(TurnDartsTest, AChangeOfTurnOrANewGameClearsIt) {
    start(k501, 3);
    hit(20, kSingle);
    // Changing player after a single dart ends the turn early; the view empties and last_turn's
    // team becomes 0.
    match.change_player();
    EXPECT_EQ(turn_now(match), "");
    EXPECT_EQ(last_turn(match).team, 0);
    hit(19, kDouble);
    // A double 19 is worth 38.
    EXPECT_EQ(turn_now(match), "Team 2:  D19   = 38");
    for (int dart = 0; dart < 2; ++dart) hit(20, kSingle);  // the turn ends: the darts stay on view
    // The total is 38 + 20 + 20 = 78.
    EXPECT_EQ(turn_now(match), "Team 2:  D19  20  20   = 78");
    // A new match clears the view of team 2's finished turn.
    start(k501, 3);
    EXPECT_EQ(turn_now(match), "");
}

TEST_F(TurnDartsTest, ABustShowsItsDartsAndBust) {
    start(k301, 2);
    // Three treble 20s take team 1 from 301 to 121, and the third dart passes the turn to team 2.
    for (int dart = 0; dart < 3; ++dart) hit(20, kTriple);  // 121 left
    // The turn is already team 2's, so this change hands it straight back to team 1 without a dart
    // from team 2.
    change_player();
    hit(20, kTriple);
    hit(19, kTriple);
    // From 121, team 1 scores 60 + 57 + 0 = 117, leaving 4.
    throw_dart(Dart::miss());  // 4 left
    // As before, the third dart passed the turn, so this skips team 2 again.
    change_player();
    ASSERT_EQ(s().score[1], 4);
    hit(1, kSingle);
    hit(20, kDouble);  // 40 off the 3 left: bust, back to 4
    // The bust puts team 1 back on the 4 it began the turn with.
    EXPECT_EQ(s().score[1], 4);
    // The bust ends the turn at its second dart.
    EXPECT_EQ(s().cur_team, 2);
    const TurnDarts turn = last_turn(match);
    EXPECT_TRUE(turn.bust);
    EXPECT_EQ(turn.points(), 0) << "a busted turn scores nothing";
    // A busted turn shows its darts followed by "Bust" in place of a total.
    EXPECT_EQ(turn_now(match), "Team 1:  1  D20   Bust");
}

TEST_F(TurnDartsTest, CricketShowsTheTeamsNameAndTheDartsWithoutATotal) {
    // names[0] is team 1's name on the scoreboard.
    settings.names[0] = "Anna";
    start(kCricket, 2);
    hit(20, kTriple);
    ASSERT_TRUE(match.throw_dart(Dart::bull()));
    // Cricket shows no total after the darts.
    EXPECT_EQ(turn_now(match), "Anna:  T20  Bull");
}

}  // namespace
}  // namespace quendel::testing

namespace quendel {
namespace {

// "=" opens a visit's total, digits only after it; with totals first, digits alone are a total.
TEST(DartEntryTotals, AnEqualsSignOpensATotal) {
    DartEntry entry;
    // The return values are not checked here. The 'd' typed inside a total is refused, so the line
    // reads "=180".
    for (char key : std::string("=1d80")) entry.type(key);
    EXPECT_EQ(entry.text(), "=180") << "no prefix inside a total";
    EXPECT_TRUE(entry.is_total());
    EXPECT_EQ(entry.total(), 180);
    // A total reads as no dart.
    EXPECT_FALSE(entry.dart());
    // A second '=' is refused.
    EXPECT_FALSE(entry.type('='));
    entry.clear();
    entry.type('2');
    entry.type('0');
    // Without '=', digits are a single dart and not a total.
    EXPECT_EQ(entry.dart(), Dart::single(20));
    EXPECT_FALSE(entry.total());
    entry.set_totals_first(true);
    // Turning totals-first on changes how the same "20" already on the line is read: now it is a
    // total of 20 and no longer a dart.
    EXPECT_EQ(entry.total(), 20);
    EXPECT_FALSE(entry.dart());
    entry.clear();
    for (char key : std::string("d20")) entry.type(key);
    // Even with totals first, a ring prefix makes the entry a dart.
    EXPECT_EQ(entry.dart(), Dart::doubled(20)) << "a ring prefix is still a dart";
    entry.clear();
    entry.type('=');
    EXPECT_FALSE(entry.total()) << "no number yet";
}

}  // namespace
}  // namespace quendel
