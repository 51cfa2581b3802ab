// The order of the main window's calls as the players see them: what each step of the match
// shows, message by message and redraw by redraw, and the words of every message. The match's
// steps are worked into cues and recorded, each print with the scoreboard it prints.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "main_window/scoreboard_print.h"
#include "main_window/step_cues.h"
#include "match/leg_play.h"
#include "match/match_play.h"

namespace quendel::testing {
namespace {

constexpr GameType kCricket = GameType::Cricket;
constexpr GameType k301 = GameType::Game301;
constexpr GameType k501 = GameType::Game501;

// The value a status box ends with: the number printed after its label.
int status_value(const PrintList& box) { return box.empty() ? -1 : box.back().value; }
// The team in the status box: its number, or the name it shows for a named team.
std::string status_team(const PrintList& box) {
    // A named team's box ends in FittedText, whose text is the name; any other box gives its final
    // number as a string.
    return !box.empty() && box.back().kind == PrintItem::Kind::FittedText ? box.back().text
                                                                          : std::to_string(status_value(box));
}

// One recorded screen call. The fields a kind does not use stay default-constructed, for example
// `board` is filled only for Print.
struct ScreenCall {
    enum class Kind { Message, BoardOff, BoardForGame, Timers, Print };
    Kind kind;
    std::string text;  // the message, or the game type of board_for_game
    Scoreboard board;  // what print_scoreboard received
    MatchState state;  // a print's leg, or the leg whose board is offered
};

class RecordingScreen {
public:
    // Records the cues the main window works out for the step.
    void show(MatchEvent::Kind kind, const MatchState& before, const Outcome& outcome, const MatchSettings& settings) {
        // Prints are rendered with the match's names, so named teams show in the boxes the same
        // way the window shows them.
        for (const StepCue& cue : step_cues(kind, before, outcome, settings)) {
            switch (cue.kind) {
                case StepCue::Kind::Message: record(ScreenCall::Kind::Message, cue.text, {}, {}); break;
                case StepCue::Kind::BoardOff: record(ScreenCall::Kind::BoardOff, {}, {}, {}); break;
                case StepCue::Kind::BoardForGame:
                    record(ScreenCall::Kind::BoardForGame, game_name(cue.state.game_type), {}, cue.state);
                    break;
                case StepCue::Kind::Timers: record(ScreenCall::Kind::Timers, {}, {}, {}); break;
                case StepCue::Kind::Print:
                    record(ScreenCall::Kind::Print, {}, render_scoreboard(cue.state, settings.names), cue.state);
                    break;
            }
        }
    }

    const std::vector<ScreenCall>& calls() const { return calls_; }
    void clear() { calls_.clear(); }

    // The calls as short readable lines: "message BUST!!!!", "timers", "board_off",
    // "board_for_game 301", and "print team 2 dart 0" read from the printed status boxes.
    std::vector<std::string> trace() const {
        std::vector<std::string> lines;
        for (const ScreenCall& c : calls_) {
            switch (c.kind) {
                case ScreenCall::Kind::Message: lines.push_back("message " + c.text); break;
                case ScreenCall::Kind::BoardOff: lines.push_back("board_off"); break;
                case ScreenCall::Kind::BoardForGame: lines.push_back("board_for_game " + c.text); break;
                case ScreenCall::Kind::Timers: lines.push_back("timers"); break;
                case ScreenCall::Kind::Print:
                    lines.push_back("print team " + status_team(c.board.team_no) + " dart " +
                                    std::to_string(status_value(c.board.dart_num)));
                    break;
            }
        }
        return lines;
    }

    int count(ScreenCall::Kind kind) const {
        int n = 0;
        for (const ScreenCall& c : calls_) n += c.kind == kind ? 1 : 0;
        return n;
    }

private:
    // Every recorded field is moved in, so the call list owns its own copies.
    void record(ScreenCall::Kind kind, std::string text, Scoreboard board, MatchState state) {
        calls_.push_back({kind, std::move(text), std::move(board), std::move(state)});
    }

    std::vector<ScreenCall> calls_;
};

using Trace = std::vector<std::string>;

// A match shown on a recording screen. A test that needs a position no few darts reach sets it
// up by hand; from then on its actions are the leg steps on that position.
class ScreenOrderTest : public ::testing::Test {
protected:
    // A new match of one leg; its opening is shown, then forgotten.
    void start(GameType game, int teams) {
        // Each start replaces the match and drops any hand-set position. The opening is shown and
        // then cleared, so a trace holds only the steps the test takes itself.
        settings.game = game;
        settings.teams = teams;
        match = MatchPlay(settings);
        by_hand.reset();
        screen.show(MatchEvent::Kind::Started, {}, match.opening(), settings);
        screen.clear();
    }
    MatchState& position() {
        // The first call copies the match's current leg. From then on, `dart` and `change` play on
        // this copy through `play_action` and never advance the match, while undo and redo still
        // act on the match.
        if (!by_hand) by_hand = match.leg();
        return *by_hand;
    }
    const MatchState& leg() const { return by_hand ? *by_hand : match.leg(); }

    void dart(const Dart& d) {
        // The state before the action is taken first, because `step_cues` works out the cues from
        // both sides of the step.
        const MatchState before = leg();
        shown(Played, before, by_hand ? on_position(Action::throw_of(d)) : match.throw_dart(d));
    }
    void change() {
        const MatchState before = leg();
        shown(Played, before, by_hand ? on_position(Action::player_change()) : match.change_player());
    }
    void undo() {
        const MatchState before = leg();
        shown(MatchEvent::Kind::Undone, before, match.undo());
    }
    void redo() {
        const MatchState before = leg();
        shown(Played, before, match.redo());
    }

    MatchSettings settings;
    MatchPlay match;
    std::optional<MatchState> by_hand;
    RecordingScreen screen;

private:
    static constexpr MatchEvent::Kind Played = MatchEvent::Kind::Played;

    Outcome on_position(const Action& action) {
        // The copy is replaced by the result, so the next action plays on the new position.
        Outcome out = play_action(*by_hand, action);
        by_hand = out.state;
        return out;
    }
    void shown(MatchEvent::Kind kind, const MatchState& before, const std::optional<Outcome>& out) {
        // An undo or redo with nothing to take back returns no outcome; that fails here instead of
        // being shown.
        ASSERT_TRUE(out.has_value()) << "the action was taken";
        screen.show(kind, before, *out, settings);
    }
};

void close_all(MatchState& s, int team) {
    // Every target from the bull to the last one gets the closing number of marks for this team.
    // The scores are left as they were.
    for (int n = kBullTarget; n <= kLastTarget; ++n) s.marks[team][n] = kClosedMarks;
}

// --- the start of a leg

struct OpeningCase {
    GameType game;
    int teams;
};
// Gives the parameterised runs a readable description in failure output.
void PrintTo(const OpeningCase& c, std::ostream* os) { *os << game_name(c.game) << " for " << c.teams; }

class Opening : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(Opening, PrintsThenOffersTheBoardForTheGame) {
    MatchSettings settings;
    settings.game = GetParam().game;
    settings.teams = GetParam().teams;
    RecordingScreen screen;
    screen.show(MatchEvent::Kind::Started, {}, MatchPlay(settings).opening(), settings);
    EXPECT_EQ(screen.trace(), (Trace{"print team 1 dart 0", "board_for_game " + game_name(settings.game)}));
}

INSTANTIATE_TEST_SUITE_P(Games, Opening,
                         ::testing::Values(OpeningCase{kCricket, 2}, OpeningCase{k301, 3}, OpeningCase{k501, 4}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(ScreenOrderTest, ANewLegAfterAWonOneShowsNoWinMessage) {
    start(kCricket, 3);
    // Team 1 has every target closed but 20, and with all scores at 0 it is not behind. The treble
    // that closes 20 therefore wins the leg, which the assert checks before the next leg is shown.
    for (int n = kBullTarget; n <= kLastTarget; ++n) {
        if (n != 20) position().marks[1][n] = kClosedMarks;
    }
    dart(Dart::treble(20));
    ASSERT_EQ(leg().game_done, 1);
    screen.clear();
    MatchSettings next;
    // The next leg is started from the won one with default settings; its trace holds no win
    // message, only the redraw and the board offer.
    screen.show(MatchEvent::Kind::Started, leg(), start_leg(leg(), leg_start(next, 1)), next);
    EXPECT_EQ(screen.trace(), (Trace{"print team 1 dart 0", "board_for_game CRICKET"}));
}

// --- darts and changes of turn

TEST_F(ScreenOrderTest, ADartRedrawsAndTheThirdPassesTheTurnBetweenTwoRedraws) {
    // In every game, a first dart gives one redraw with dart 1. The third dart then redraws at
    // dart 3, starts the timers and redraws for team 2 at dart 0.
    for (GameType game : {kCricket, k301, k501}) {
        start(game, 2);
        dart(Dart::miss());
        EXPECT_EQ(screen.trace(), Trace{"print team 1 dart 1"}) << game_name(game);
    }
    start(k301, 2);
    dart(Dart::single(1));
    dart(Dart::single(1));
    screen.clear();
    dart(Dart::miss());
    EXPECT_EQ(screen.trace(), (Trace{"print team 1 dart 3", "timers", "print team 2 dart 0"}));
}

TEST_F(ScreenOrderTest, PlayerChangeStartsTheTimersThenRedraws) {
    start(k301, 2);
    dart(Dart::single(20));
    screen.clear();
    change();
    EXPECT_EQ(screen.trace(), (Trace{"timers", "print team 2 dart 0"}));

    start(k501, 3);
    for (int i = 0; i < 3; ++i) dart(Dart::single(1));
    // With three teams, the third dart passes the turn to team 2, which starts the timers once.
    // The players' change then moves it to team 3, which starts them a second time.
    change();
    EXPECT_EQ(screen.count(ScreenCall::Kind::Timers), 2) << "the third dart's change, then the players'";
    EXPECT_EQ(leg().cur_team, 3);
}

TEST_F(ScreenOrderTest, ACricketTeamClosedButBehindIsRedrawnWithNoMessage) {
    start(kCricket, 2);
    // Team 2 has everything closed but trails 0 to 20, so passing the turn to it gives no win
    // message. `high_score` is set along with the score to keep the position consistent.
    close_all(position(), 2);
    position().score[1] = position().high_score = 20;
    change();
    EXPECT_EQ(screen.trace(), (Trace{"timers", "print team 2 dart 0"}));
}

// On a default state a change leaves the state as it was, yet the timers still start and a redraw
// follows. That redraw shows team 0 and an empty display.
TEST(ScreenOrder, PlayerChangeBeforeAnyLegShowsTeamZero) {
    RecordingScreen screen;
    const Outcome out = play_action(MatchState{}, Action::player_change());
    screen.show(MatchEvent::Kind::Played, MatchState{}, out, MatchSettings{});
    EXPECT_EQ(screen.trace(), (Trace{"timers", "print team 0 dart 0"}));
    EXPECT_EQ(out.state, MatchState{}) << "nothing advances before a leg";
    EXPECT_TRUE(screen.calls().back().board.display.empty());
}

// --- wins

TEST_F(ScreenOrderTest, CricketWinIsAnnouncedAfterTheRedrawThenTheBoardGoes) {
    start(kCricket, 2);
    // Team 1 leads 30 to 0 and has everything closed except 15, which has two marks. The single 15
    // closes it and wins. In Cricket the redraw comes first, then the message, then the board
    // goes.
    close_all(position(), 1);
    position().marks[1][15] = 2;
    position().score[1] = position().high_score = 30;
    dart(Dart::single(15));
    EXPECT_EQ(screen.trace(), (Trace{"print team 1 dart 1", "message Team #1 Wins!!", "board_off"}));
    const auto& calls = screen.calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].state.marks[1][15], kClosedMarks) << "the scoreboard shows the hit before the message";
    EXPECT_EQ(leg().game_done, 1);
}

TEST_F(ScreenOrderTest, ACricketWinWithTheThirdDartIsFollowedByNoChangeOfTurn) {
    start(kCricket, 2);
    // Team 1 at its third dart, everything closed and 20 behind.
    close_all(position(), 1);
    // A dart number of 2 is the third dart, printed as 3. The 20 scores because team 2 has not
    // closed it, bringing team 1 level at 40, and the level score counts as the win.
    position().dart_no = 2;
    position().score[1] = 20;
    position().score[2] = position().high_score = 40;
    dart(Dart::single(20));  // level at 40
    EXPECT_EQ(screen.trace(), (Trace{"print team 1 dart 3", "message Team #1 Wins!!", "board_off"}))
        << "a winning third dart is followed by no change of team and no redraw";
}

TEST_F(ScreenOrderTest, CountdownWinIsAnnouncedBeforeTheRedrawThenTheBoardGoes) {
    start(k501, 2);
    // 32 left and a double 16 finishes exactly. In a count-down game the message and the board's
    // removal come before the redraw, the reverse of Cricket.
    position().score[1] = 32;
    dart(Dart::doubled(16));
    EXPECT_EQ(screen.trace(), (Trace{"message Player #1 Wins!!", "board_off", "print team 1 dart 1"}));
    EXPECT_EQ(leg().game_done, 1);
}

TEST_F(ScreenOrderTest, CountdownWinWithTheThirdDartPrintsDartThree) {
    start(k301, 2);
    // From 45, two single 20s leave 5 and the single 5 finishes on the third dart. The print shows
    // dart 3 and no change of turn follows.
    position().score[1] = 45;
    dart(Dart::single(20));
    dart(Dart::single(20));
    screen.clear();
    dart(Dart::single(5));
    EXPECT_EQ(screen.trace(), (Trace{"message Player #1 Wins!!", "board_off", "print team 1 dart 3"}));
    EXPECT_EQ(screen.calls().back().board.dart_num.back().text, " 3 ");
}

TEST_F(ScreenOrderTest, ANamedTeamsWinAndACutThroatWinAreAnnounced) {
    // A named team's win is worded with its name, and the team box shows the name. The names are
    // then reset, so the cut-throat win that follows uses the numbered wording; there, team 1 wins
    // on closing with 0 against team 2's 40.
    settings.names = {"Anna", "Ben", "Team 3", "Team 4"};
    start(k301, 2);
    position().score[1] = 20;
    dart(Dart::single(20));
    EXPECT_EQ(screen.trace(), (Trace{"message Anna wins the game", "board_off", "print team Anna dart 1"}));

    settings.names = MatchSettings{}.names;
    settings.cricket = CricketVariant::CutThroat;
    start(kCricket, 3);
    close_all(position(), 1);
    position().marks[1][15] = 2;
    position().score[2] = 40;
    dart(Dart::single(15));
    EXPECT_EQ(screen.trace(), (Trace{"print team 1 dart 1", "message Team #1 Wins!!", "board_off"}));
}

// --- busts

TEST_F(ScreenOrderTest, BustPassesTheTurnBeforeTheHitsOwnRedraw) {
    // From 50, a treble 20 (60) overshoots on any of the three darts. The message comes first,
    // then the timers and two redraws for team 2. Both redraws show team 1 back on 50, the score
    // it started the turn with.
    for (int darts_before : {0, 1, 2}) {
        start(k301, 3);
        position().score[1] = 50;
        for (int i = 0; i < darts_before; ++i) dart(Dart::single(1));
        screen.clear();
        dart(Dart::treble(20));

        EXPECT_EQ(screen.trace(), (Trace{"message BUST!!!!", "timers", "print team 2 dart 0", "print team 2 dart 0"}))
            << "bust on dart " << darts_before + 1;
        ASSERT_EQ(screen.calls().size(), 4u);
        EXPECT_EQ(screen.calls()[2].state.score[1], 50) << "both redraws show the restored score";
        EXPECT_EQ(screen.calls()[3].state.score[1], 50);
    }
}

TEST_F(ScreenOrderTest, DoubleOutBustDrawsTwiceAfterTheMessageLikeAnyBust) {
    // Under double out, 40 less two single 20s reaches 0 without a double and busts. The first
    // dart's redraw shows the 20 that was left.
    settings.out = OutRule::Double;
    start(k301, 2);
    position().score[1] = 40;
    dart(Dart::single(20));
    dart(Dart::single(20));
    EXPECT_EQ(screen.trace(), (Trace{"print team 1 dart 1", "message BUST!!!!", "timers", "print team 2 dart 0",
                                     "print team 2 dart 0"}));
    EXPECT_EQ(screen.calls()[0].state.score[1], 20) << "while the message is up the board shows the dart before";
}

// --- undo and redo

// Two teams of 301: team 1 at its turn's first dart with 5 left.
void five_left(MatchPlay& m) {
    // The throws go straight to the match, not through the screen, so none of them is recorded.
    for (const Dart& d : {Dart::treble(20), Dart::treble(20), Dart::treble(20)}) m.throw_dart(d);
    m.change_player();
    for (const Dart& d : {Dart::treble(20), Dart::single(20), Dart::single(20)}) m.throw_dart(d);
    m.change_player();
    m.throw_dart(Dart::single(16));
}

TEST_F(ScreenOrderTest, UndoReprintsQuietlyAndRedoShowsTheActionAgain) {
    start(k301, 2);
    // Three treble 20s pass the turn. Undo goes back one dart with a single quiet redraw, and redo
    // replays the third dart's full sequence.
    for (int i = 0; i < 3; ++i) dart(Dart::treble(20));
    screen.clear();
    undo();
    EXPECT_EQ(screen.trace(), Trace{"print team 1 dart 2"}) << "no message and no dialog on the way back";
    screen.clear();
    redo();
    EXPECT_EQ(screen.trace(), (Trace{"print team 1 dart 3", "timers", "print team 2 dart 0"}));
}

TEST_F(ScreenOrderTest, UndoOfAWinOffersTheBoardAgainAndRedoAnnouncesItAgain) {
    // Undoing the win brings back team 1 at dart 1 and offers the board again. Redoing it repeats
    // the count-down win order with dart 2.
    start(k301, 2);
    five_left(match);
    dart(Dart::single(5));
    ASSERT_TRUE(match.won());
    screen.clear();
    undo();
    EXPECT_EQ(screen.trace(), (Trace{"print team 1 dart 1", "board_for_game 301"}));
    screen.clear();
    redo();
    EXPECT_EQ(screen.trace(), (Trace{"message Player #1 Wins!!", "board_off", "print team 1 dart 2"}));
}

// --- a match of legs and sets

TEST(ScreenOrder, AWonLegIsShownThenTheNextLegWithItsStarter) {
    MatchSettings settings;
    settings.game = k301;
    settings.legs_to_win_set = 2;
    settings.sets_to_win_match = 2;
    settings.names = {"Anna", "Ben", "Team 3", "Team 4"};
    MatchPlay match(settings);
    RecordingScreen screen;
    // Team `winner` throws the leg out, five treble 20s and a single 1 past the others' changes.
    const auto win_leg = [&](int winner) {
        std::optional<Outcome> last;
        MatchState before;
        for (int thrown = 0; thrown < 6;) {
            if (match.leg().cur_team != winner) {
                match.change_player();
                continue;
            }
            before = match.leg();
            last = match.throw_dart(++thrown < 6 ? Dart::treble(20) : Dart::single(1));
        }
        screen.clear();
        screen.show(MatchEvent::Kind::Played, before, *last, settings);
        return screen.calls().front().text;
    };

    // With two legs to a set and two sets to the match, the wins go 1–0 and 1–1 in legs. The third
    // win takes the set 1–0, and the new set restarts the leg count, so the next wins go 0–1 and
    // 1–1 before the match ends 2–0 in sets. The trace after a leg also shows the next leg opening
    // with the other team to throw.
    EXPECT_EQ(win_leg(1), "Anna wins the leg, 1\u20130");
    EXPECT_EQ(screen.trace(), (Trace{"message Anna wins the leg, 1\u20130", "board_off", "print team Anna dart 3",
                                     "print team Ben dart 0", "board_for_game 301"}))
        << "the win, the won leg, then the new leg with its starter";
    EXPECT_EQ(win_leg(2), "Ben wins the leg, 1\u20131");
    EXPECT_EQ(win_leg(1), "Anna wins the set, 1\u20130");
    EXPECT_EQ(win_leg(2), "Ben wins the leg, 0\u20131");
    EXPECT_EQ(win_leg(1), "Anna wins the leg, 1\u20131");
    EXPECT_EQ(win_leg(1), "Anna wins the match, 2\u20130");
    EXPECT_EQ(screen.trace().back(), "print team Anna dart 3") << "the won match stays on view";

    screen.clear();
    const MatchState won = match.leg();
    // Undoing the match win returns to the final leg at dart 2 and offers the board again.
    screen.show(MatchEvent::Kind::Undone, won, *match.undo(), settings);
    EXPECT_EQ(screen.trace(), (Trace{"print team Anna dart 2", "board_for_game 301"}));
}

// --- the words

struct MessageCase {
    Fact fact;
    GameType game;
    int legs;
    std::array<std::string, kMaxTeams> names;
    std::string text;
};
void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.text; }

class Messages : public ::testing::TestWithParam<MessageCase> {};

// The words depend only on the fact and the settings: the game, the legs per set and the names.
TEST_P(Messages, AreMadeFromTheFactInOnePlace) {
    const MessageCase& c = GetParam();
    MatchSettings settings;
    settings.game = c.game;
    settings.legs_to_win_set = c.legs;
    settings.names = c.names;
    EXPECT_EQ(message_for(c.fact, settings), c.text);
}

const std::array<std::string, kMaxTeams> kDefaults{"Team 1", "Team 2", "Team 3", "Team 4"};
const std::array<std::string, kMaxTeams> kNamed{"Anna", "Ben", "Team 3", "Team 4"};

// A bust names the team only when it has a name of its own. A single-leg win reads "Player #n
// Wins!!" in count-down games and "Team #n Wins!!" in Cricket, or "… wins the game" when named.
// Leg, set and match wins give the tally from the fact, so {0, 2, 1} reads 2–1 for team 1. An
// ended turn has no message.
INSTANTIATE_TEST_SUITE_P(
    Table, Messages,
    ::testing::Values(
        MessageCase{Fact::of(Fact::Kind::Bust, 1), k501, 3, kDefaults, "BUST!!!!"},
        MessageCase{Fact::of(Fact::Kind::Bust, 1), k501, 3, kNamed, "BUST!!!! \u2014 Anna"},
        MessageCase{Fact::of(Fact::Kind::Bust, 2), k301, 1, kNamed, "BUST!!!! \u2014 Ben"},
        MessageCase{Fact::of(Fact::Kind::Bust, 3), k501, 1, kNamed, "BUST!!!!"},
        MessageCase{Fact::of(Fact::Kind::MatchWon, 2), k501, 1, kDefaults, "Player #2 Wins!!"},
        MessageCase{Fact::of(Fact::Kind::MatchWon, 1), kCricket, 1, kDefaults, "Team #1 Wins!!"},
        MessageCase{Fact::of(Fact::Kind::MatchWon, 1), k301, 1, kNamed, "Anna wins the game"},
        MessageCase{Fact::of(Fact::Kind::MatchWon, 2), kCricket, 1, kNamed, "Ben wins the game"},
        MessageCase{Fact::of(Fact::Kind::MatchWon, 3), k501, 1, kNamed, "Player #3 Wins!!"},
        MessageCase{Fact::of_leg(Fact::Kind::LegWon, 1, 1, 3, {0, 2, 1}), k501, 3, kNamed,
                    "Anna wins the leg, 2\u20131"},
        MessageCase{Fact::of_leg(Fact::Kind::SetWon, 2, 2, 5, {0, 1, 1}), k501, 3, kNamed, "Ben wins the set, 1\u20131"},
        MessageCase{Fact::of_leg(Fact::Kind::MatchWon, 1, 1, 4, {0, 3, 1}), k501, 3, kDefaults,
                    "Team 1 wins the match, 3\u20131"},
        MessageCase{Fact::of(Fact::Kind::TurnEnded, 1), k501, 1, kDefaults, ""}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });


}  // namespace
}  // namespace quendel::testing
