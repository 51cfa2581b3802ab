// A saved game of the first version, read back as the same game played as a match of one leg,
// and refused whole when it is anything but a sound saved game.

#include <functional>
#include <ostream>
#include <sstream>
#include <vector>

#include "saved_text_edits.h"
#include "first_version_text.h"
#include "match/leg_fixture.h"
#include "match/match_play_support.h"
#include "saved_game.h"

namespace quendel::testing {
namespace {

using SavedGameTest = LegTest;

// The setup written with every game here is 501 for three teams, even when the match is 301 or
// Cricket. Reading it back unchanged shows that the setup is kept apart from the game itself.
const SetupChoice kSetup{k501, 3};

// Reads the game's text back into the same match.
void expect_round_trip(const MatchPlay& original) {
    // first_version_text writes the match and setup as saved-game text; read_saved_game parses it
    // and gives an empty optional when it refuses the text.
    const std::string text = first_version_text(original, kSetup);
    const std::optional<SavedGame> read = read_saved_game(text);
    // ASSERT ends the test on a refusal, so read is never dereferenced while empty; the text is
    // printed to show what was refused.
    ASSERT_TRUE(read.has_value()) << text;
    EXPECT_EQ(read->setup, kSetup);
    expect_same_match(read->match, original);
}

struct RoundTripCase {
    const char* name;
    GameType game;
    // Drives the freshly started match to the state that is then saved and read back.
    std::function<void(MatchPlay&)> play;
};
// Lets gtest name each case by its name instead of dumping the struct, which holds a
// std::function.
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class SavedGameRoundTrip : public LegTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(SavedGameRoundTrip, ReadsBackTheSameGame) {
    start(GetParam().game, 3);
    GetParam().play(match);
    expect_round_trip(match);
}

INSTANTIATE_TEST_SUITE_P(
    States, SavedGameRoundTrip,
    ::testing::Values(
        RoundTripCase{"FirstDart", k301, [](MatchPlay& m) { m.throw_dart(Dart::treble(20)); }},
        RoundTripCase{"ThirdDartPassedTheTurn", k501,
                      [](MatchPlay& m) {
                          // A single, a miss and a double bull fill one whole turn, so the saved
                          // figures hold a turn already passed on.
                          for (const Dart& d : {Dart::single(5), Dart::miss(), Dart::double_bull()}) m.throw_dart(d);
                      }},
        RoundTripCase{"CricketMarksAndPoints", kCricket,
                      [](MatchPlay& m) {
                          for (int i = 0; i < 3; ++i) m.throw_dart(Dart::treble(20));
                          // The change moves the turn on before the bull and double bull, so marks
                          // and points of a second team are saved as well.
                          m.change_player();
                          m.throw_dart(Dart::bull());
                          m.throw_dart(Dart::double_bull());
                      }},
        RoundTripCase{"Bust", k301,
                      [](MatchPlay& m) {
                          // Team 1 at 121 after its first turn, at 1 after two darts of its
                          // second, and the third busts.
                          for (int dart = 0; dart < 3; ++dart) m.throw_dart(Dart::treble(20));
                          // The third treble ended team 1's turn, so with three teams two changes
                          // bring the throw back to team 1 for its second turn.
                          m.change_player();
                          m.change_player();
                          for (int dart = 0; dart < 3; ++dart) m.throw_dart(Dart::treble(20));
                      }},
        RoundTripCase{"Won", k301,
                      [](MatchPlay& m) {
                          for (int turn = 0; turn < 5; ++turn) {
                              for (int dart = 0; dart < 3; ++dart) m.throw_dart(Dart::treble(20));
                              m.change_player();
                              m.change_player();
                          }
                          m.throw_dart(Dart::single(1));
                      }},
        RoundTripCase{"UndoneStepsStayToRedo", k501,
                      [](MatchPlay& m) {
                          // Throws D1 to D4; after two undos, D1 and D2 stay done while D3 and D4
                          // wait in the log to redo, and that undone part must round-trip too.
                          for (int dart = 0; dart < 4; ++dart) m.throw_dart(Dart::doubled(dart + 1));
                          m.undo();
                          m.undo();
                      }},
        RoundTripCase{"EverythingUndone", kCricket,
                      [](MatchPlay& m) {
                          // Nothing is left done and one dart waits to be redone, which is an
                          // untouched leg with a redo pending.
                          m.throw_dart(Dart::single(19));
                          m.undo();
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavedGameTest, FiguresThatNoDartsLeadToAreRefused) {
    start(k301, 2);
    hit(20, kTriple);
    // A copy of the figures after one treble 20: team 1 stands at 301 less 60, which is 241.
    MatchState by_hand = s();
    by_hand.score[1] = 60;  // set by hand, not by a dart
    // The third argument writes these figures in place of the match's own while the darts stay
    // those of the match, and 60 is not what a treble 20 leaves from 301.
    EXPECT_FALSE(read_saved_game(first_version_text(match, kSetup, by_hand)).has_value())
        << "figures that no darts lead to are refused";
    // Without the edit the same match is read, so the refusal above comes from the figures alone.
    EXPECT_TRUE(read_saved_game(first_version_text(match, kSetup)).has_value());
}

struct BadCase {
    const char* name;
    // make turns the good text into a bad one; some cases ignore it and return a text of their
    // own.
    std::function<std::string(const std::string& good)> make;
};
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class BadSavedGame : public LegTest, public ::testing::WithParamInterface<BadCase> {};

// figures: cur_team round_no dart_no game_done team_count turn_start_score high_score,
// then the four scores, then 28 marks (team 1's from the bull up to 20 first).
TEST_P(BadSavedGame, IsRefused) {
    // A treble 20 and a single 19 leave team 1 mid-turn at 301 − 60 − 19 = 222, with 301 as the
    // score a bust goes back to; the edits below work on these figures.
    start(k301, 2);
    hit(20, kTriple);
    hit(19, kSingle);
    const std::string good = first_version_text(match, kSetup);
    // Guards that each refusal below comes from its edit and not from the text it starts with.
    ASSERT_TRUE(read_saved_game(good).has_value()) << "the unchanged file is good";
    EXPECT_FALSE(read_saved_game(GetParam().make(good)).has_value());
}

// The cases break the text in turn: its framing, its kind, each word of the game and setup lines,
// the figures by range and against the darts, dart names, and the line count and order. Setting
// figures word 6 to 241 gives the standing after the treble alone, a turn start these darts do not
// give. Setting word 8 to 300 stays within 0 to 301 but is not 222.
INSTANTIATE_TEST_SUITE_P(
    Files, BadSavedGame,
    ::testing::Values(
        BadCase{"Empty", [](const std::string&) { return std::string(); }},
        BadCase{"TruncatedMidLine", [](const std::string& g) { return g.substr(0, g.size() / 2); }},
        BadCase{"LastLineMissing", [](const std::string& g) { return g.substr(0, g.rfind("end")); }},
        BadCase{"NoFinalLineBreak", [](const std::string& g) { return g.substr(0, g.size() - 1); }},
        BadCase{"NotOurs", [](const std::string&) { return std::string("[General]\ngeometry=1\n"); }},
        BadCase{"Binary", [](const std::string&) { return std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10); }},
        BadCase{"UnknownVersion", [](const std::string& g) { return edited(g, set_word("version", 1, "2")); }},
        BadCase{"UnknownGame", [](const std::string& g) { return edited(g, set_word("game", 1, "BOWLS")); }},
        BadCase{"SevenTeams", [](const std::string& g) { return edited(g, set_word("game", 2, "7")); }},
        BadCase{"OneTeamInTheSetup", [](const std::string& g) { return edited(g, set_word("setup", 2, "1")); }},
        BadCase{"CurrentTeamSeven", [](const std::string& g) { return edited(g, set_word("figures", 1, "7")); }},
        BadCase{"NineMarks", [](const std::string& g) { return edited(g, set_word("figures", 12, "9")); }},
        BadCase{"NegativeScore", [](const std::string& g) { return edited(g, set_word("figures", 8, "-5")); }},
        BadCase{"AScoreTheDartsDoNotGive", [](const std::string& g) { return edited(g, set_word("figures", 8, "300")); }},
        // Mid-turn of 301: the score a bust would go back to counts.
        BadCase{"ATurnStartTheDartsDoNotGive",
                [](const std::string& g) { return edited(g, set_word("figures", 6, "241")); }},
        BadCase{"NoSuchDart", [](const std::string& g) { return edited(g, set_word("done", 1, "T21")); }},
        BadCase{"ADartTheGameDoesNotTake",
                [](const std::string& g) {
                    // Both edits are needed: under 301 the T5 is a dart the game takes, and only
                    // with the game line set to Cricket does it become one the game refuses.
                    return edited(edited(g, set_word("game", 1, "CRICKET")), set_word("done", 1, "T5"));
                }},
        BadCase{"NotANumber", [](const std::string& g) { return edited(g, set_word("figures", 2, "one")); }},
        BadCase{"ALineMore", [](const std::string& g) { return g + "end\n"; }},
        BadCase{"LinesSwapped",
                [](const std::string& g) {
                    // lines[2] and lines[3] are the game and setup lines, so every word survives
                    // and only their order is wrong.
                    return edited(g, [](std::vector<std::string>& lines) { std::swap(lines[2], lines[3]); });
                }}),
    [](const auto& info) { return std::string(info.param.name); });

// A game played after another one: the earlier game may be of any kind and may be left at any
// point; a leg begun on what it left is a fresh match's first leg, and the later game is saved
// and read back as the evening's first.
struct GameAfterGameCase {
    const char* name;
    GameType earlier;
    int earlier_teams;
    // Plays the earlier game and may stop anywhere: mid-turn, after a bust, after a win or with
    // everything undone.
    std::function<void(MatchPlay&)> play_earlier;
    GameType later;
    int later_teams;
    std::function<void(MatchPlay&)> play_later;
};
void PrintTo(const GameAfterGameCase& c, std::ostream* os) { *os << c.name; }

class SavedGameAfterAnotherGame : public LegTest, public ::testing::WithParamInterface<GameAfterGameCase> {};

TEST_P(SavedGameAfterAnotherGame, IsReadBackAndIsTheSameFileAsOnAFreshStart) {
    const GameAfterGameCase& c = GetParam();
    start(c.earlier, c.earlier_teams);
    c.play_earlier(match);
    // leg_start gives the start of leg 1 for the later kind of game, and start_leg begins that leg
    // on the state the earlier game left in s().
    const LegStart later = leg_start(settings_for(c.later, c.later_teams), 1);
    // Equality with a new MatchPlay's first leg shows that no figure of the earlier game carries
    // into the later one.
    EXPECT_EQ(start_leg(s(), later).state, MatchPlay(settings_for(c.later, c.later_teams)).leg())
        << "nothing of the earlier game stays in the later one";

    // Starting again replaces the match the fixture holds, so the round trip sees only the later
    // game.
    start(c.later, c.later_teams);
    c.play_later(match);
    expect_round_trip(match);
}

// Three treble 20s fill one full turn, which in 501 leaves 321.
void three_trebles(MatchPlay& m) {
    for (int dart = 0; dart < 3; ++dart) m.throw_dart(Dart::treble(20));
}
// Two darts leave the turn open, so the saved dart number and turn-start score are those of a turn
// in progress.
void mid_turn(MatchPlay& m) {
    m.throw_dart(Dart::treble(20));
    m.throw_dart(Dart::single(19));
}
// In Cricket the single and the treble put four marks on 20, which closes it and scores one extra
// 20, as in the first fixed file below.
void single_then_treble(MatchPlay& m) {
    m.throw_dart(Dart::single(20));
    m.throw_dart(Dart::treble(20));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SavedGameAfterAnotherGame,
    ::testing::Values(
        GameAfterGameCase{"CricketAfter501", k501, 2, three_trebles, kCricket, 2, single_then_treble},
        GameAfterGameCase{"CricketAfter301MidTurn", k301, 3, mid_turn, kCricket, 3, single_then_treble},
        GameAfterGameCase{"FourTeamCricketAfter501", k501, 2, three_trebles, kCricket, 4,
                          [](MatchPlay& m) {
                              // The same T19, change and bull that the second fixed file below
                              // records as "T19 change Bull".
                              m.throw_dart(Dart::treble(19));
                              m.change_player();
                              m.throw_dart(Dart::bull());
                          }},
        GameAfterGameCase{"301AfterCricket", kCricket, 2, single_then_treble, k301, 2, mid_turn},
        GameAfterGameCase{"501AfterCricket", kCricket, 4, three_trebles, k501, 2, three_trebles},
        GameAfterGameCase{"501After301", k301, 2, mid_turn, k501, 3, single_then_treble},
        GameAfterGameCase{"301After501", k501, 2, mid_turn, k301, 2, three_trebles},
        GameAfterGameCase{"301After501OnlyAChangeOfTurn", k501, 2, three_trebles, k301, 2,
                          [](MatchPlay& m) { m.change_player(); }},
        GameAfterGameCase{"501After301EverythingUndone", k301, 3, mid_turn, k501, 2,
                          [](MatchPlay& m) {
                              m.throw_dart(Dart::treble(20));
                              m.undo();
                          }},
        GameAfterGameCase{"CricketAfterAWonCricket", kCricket, 2,
                          [](MatchPlay& m) {
                              // Team 1 closes everything; team 2 only passes the turn.
                              for (int number : {20, 19, 18, 17, 16, 15}) {
                                  // Each treble closes one number for team 1, and the two changes
                                  // pass team 2's turn and give the throw back.
                                  m.throw_dart(Dart::treble(number));
                                  m.change_player();
                                  m.change_player();
                              }
                              // A double bull and a bull make three marks on the bull, so team 1
                              // has everything closed with neither team on points.
                              m.throw_dart(Dart::double_bull());
                              m.throw_dart(Dart::bull());
                          },
                          kCricket, 3, single_then_treble},
        GameAfterGameCase{"301AfterABust", k301, 2,
                          [](MatchPlay& m) {
                              // Team 1 stands at 121 after its first three trebles (301 less 180).
                              for (int turn = 0; turn < 2; ++turn) {
                                  three_trebles(m);
                                  m.change_player();
                              }
                              three_trebles(m);  // 121 left: two trebles leave 1, the third busts
                          },
                          k301, 2, [](MatchPlay& m) { m.throw_dart(Dart::single(5)); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Saved games as the release before this one wrote them after a game of another kind: the score
// a bust goes back to was still the one of the earlier game, where it counts for nothing.
struct EarlierReleaseCase {
    const char* name;
    const char* text;
    GameType game;
    int teams;
    std::function<void(MatchPlay&)> same_game;  // the same game played on a fresh start
};
void PrintTo(const EarlierReleaseCase& c, std::ostream* os) { *os << c.name; }

class EarlierReleaseFile : public LegTest, public ::testing::WithParamInterface<EarlierReleaseCase> {};

TEST_P(EarlierReleaseFile, IsReadAndResumedAsTheGameItHolds) {
    const EarlierReleaseCase& c = GetParam();
    std::optional<SavedGame> read = read_saved_game(c.text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->setup, (SetupChoice{c.game, c.teams}));

    start(c.game, c.teams);
    c.same_game(match);
    // The read match must equal the same game played from a fresh start, so the turn-start word
    // from another kind of game does not enter play.
    expect_same_match(read->match, match);
    // Writing the read match again must give exactly the fresh game's text, so the odd turn-start
    // value is not written back.
    EXPECT_EQ(first_version_text(read->match, read->setup), first_version_text(match, read->setup))
        << "written afresh as this game";
    // And it plays on.
    EXPECT_TRUE(read->match.throw_dart(Dart::treble(20)).has_value());
}

// In the first file, "20 T20" leave team 1 on dart 2 of round 1 with 20 closed and 20 points,
// while the turn-start word reads 501.
INSTANTIATE_TEST_SUITE_P(
    Files, EarlierReleaseFile,
    ::testing::Values(
        // 501 for 2, three treble 20s; F5, Cricket, Continue; 20 and treble 20.
        EarlierReleaseCase{"CricketAfter501",
                           "Quendel saved game\n"
                           "version 1\n"
                           "game CRICKET 2\n"
                           "setup CRICKET 2\n"
                           "done 20 T20\n"
                           "undone\n"
                           "figures 1 1 2 0 2 501 20 20 0 0 0 0 0 0 0 0 0 3 0 0 0 0 0 0 0 3 3 3 3 3 3 3 3 3 3 3 3 "
                           "3 3\n"
                           "end\n",
                           kCricket, 2, single_then_treble},
        EarlierReleaseCase{"FourTeamCricketAfter501",
                           "Quendel saved game\n"
                           "version 1\n"
                           "game CRICKET 4\n"
                           "setup CRICKET 4\n"
                           "done T19 change Bull\n"
                           "undone\n"
                           "figures 2 1 1 0 4 501 0 0 0 0 0 0 0 0 0 0 3 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
                           "0\n"
                           "end\n",
                           kCricket, 4,
                           [](MatchPlay& m) {
                               // This leaves team 2 to throw with one dart gone, as the file's
                               // figures 2 1 1 say.
                               m.throw_dart(Dart::treble(19));
                               m.change_player();
                               m.throw_dart(Dart::bull());
                           }},
        EarlierReleaseCase{"501After301EverythingUndone",
                           "Quendel saved game\n"
                           "version 1\n"
                           "game 501 2\n"
                           "setup 501 2\n"
                           "done\n"
                           "undone T20\n"
                           "figures 1 1 0 0 2 301 0 501 501 501 501 0 0 0 0 0 0 0 0 0 0 0 0 0 0 3 3 3 3 3 3 3 3 3 "
                           "3 3 3 3 3\n"
                           "end\n",
                           k501, 2,
                           [](MatchPlay& m) {
                               // The treble is undone at once: the file holds an empty done line,
                               // T20 under undone, and every score at 501.
                               m.throw_dart(Dart::treble(20));
                               m.undo();
                           }},
        EarlierReleaseCase{"301After501OnlyAChangeOfTurn",
                           "Quendel saved game\n"
                           "version 1\n"
                           "game 301 2\n"
                           "setup 301 2\n"
                           "done change\n"
                           "undone\n"
                           "figures 2 1 0 0 2 501 0 301 301 301 301 0 0 0 0 0 0 0 0 0 0 0 0 0 0 3 3 3 3 3 3 3 3 3 "
                           "3 3 3 3 3\n"
                           "end\n",
                           k301, 2, [](MatchPlay& m) { m.change_player(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Where it counts for nothing, the score a bust goes back to is still a score some game leaves.
TEST_F(SavedGameTest, AFigureThatCountsForNothingIsStillChecked) {
    // In Cricket the turn-start word plays no part, yet the reader still bounds it.
    start(kCricket, 2);
    single_then_treble(match);
    const std::string good = first_version_text(match, kSetup);
    // Values from 0 to 501 are read, the start scores 301 and 501 among them.
    for (const char* value : {"0", "1", "301", "501"}) {
        EXPECT_TRUE(read_saved_game(edited(good, set_word("figures", 6, value))).has_value()) << value;
    }
    // A negative value, a value just over 501, a much larger one and a non-number are each
    // refused.
    for (const char* value : {"-1", "502", "30000", "x"}) {
        EXPECT_FALSE(read_saved_game(edited(good, set_word("figures", 6, value))).has_value()) << value;
    }
}

// Every dart of the board: bull, double bull, a miss and the three rings of 1 to 20, 63 in all.
TEST(DartShortNames, ReadBackEveryDart) {
    std::vector<Dart> darts{Dart::bull(), Dart::double_bull(), Dart::miss()};
    for (int n = 1; n <= 20; ++n) {
        for (int mult = 1; mult <= 3; ++mult) darts.push_back(Dart::ring(n, mult));
    }
    // Each short name must read back to the same dart; the long name shows which dart failed.
    for (const Dart& dart : darts) EXPECT_EQ(dart_from_short_name(dart.short_name()), dart) << dart.name();
    // Refused are a ring with no number, number 0 or 21, a treble bull, a sign, trailing letters
    // and an S for single. A single is written as the bare number, as in "done 20 T20".
    for (const char* bad : {"", "T", "D0", "21", "T25", "S5", "-5", "5x", "bull", "DDBull"}) {
        EXPECT_FALSE(dart_from_short_name(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace quendel::testing
