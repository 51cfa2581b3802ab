#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dart.h"
#include "match_state.h"
#include "screen.h"

namespace quendel {

// One thing the players did that the history can take back: a dart or a change of turn.
struct Action {
    enum class Kind { Dart, PlayerChange };
    Kind kind = Kind::Dart;
    Dart dart;  // for Kind::Dart

    static Action throw_of(const Dart& d) { return {Kind::Dart, d}; }
    static Action player_change() { return {Kind::PlayerChange, {}}; }

    // "Treble 20", "Miss", "Player Change": what the Edit menu calls the step.
    std::string name() const { return kind == Kind::Dart ? dart.name() : "Player Change"; }

    bool operator==(const Action&) const = default;
};

// The rules of one game at the board, acting on one MatchState and talking to one Screen.
// The public actions are what a player can do; every dart, however it was entered, comes in
// through throw_dart.
class Match {
public:
    // One step of the history: the action and the state it was taken on.
    struct Step {
        MatchState before;
        Action action;
    };

    explicit Match(Screen& screen) : screen_(screen) {}

    // --- player actions, each one undoable step while a game is on ---
    // Scores the dart for the team whose turn it is. A dart the game in progress does not offer
    // (1 to 14 in Cricket, anything before a game or after a win, no dart at all) is refused:
    // false, and nothing changes.
    bool throw_dart(const Dart& dart);
    // Whether the game in progress takes this dart now.
    bool offers(const Dart& dart) const;
    // The players pass the turn on (button or menu).
    void change_player();
    // The setup is confirmed: a new game for team_count teams.
    void begin_game(GameType game_type, int team_count);
    // Take back the last action / replay the last undone one. False when there is none.
    bool undo();
    bool redo();

    // Takes over another match's game: its state and its history, undone steps included. The
    // screen shows nothing of it until the caller redraws.
    void adopt(const Match& other);

    // Prints the scoreboard as the state stands, with nothing of what a redraw after an action
    // goes on to do (win check, end of turn).
    void show_scoreboard();

    const MatchState& state() const { return state_; }
    MatchState& state() { return state_; }
    bool can_undo() const { return !undo_steps_.empty(); }
    bool can_redo() const { return !redo_steps_.empty(); }
    // The action that undo would take back / redo would replay.
    std::optional<Action> next_undo() const;
    std::optional<Action> next_redo() const;
    // The game's history, oldest first; the last step is the one undo takes back.
    const std::vector<Step>& history() const { return undo_steps_; }
    // The undone steps, the next one to redo last.
    const std::vector<Step>& undone() const { return redo_steps_; }

private:
    void perform(const Action& action);
    void run(const Action& action);
    void enter_hit(const Dart& dart);

    // The operations of the rules, in the orders the actions run them.
    void apply_hit();
    void set_mark_symbols();
    void check_end_of_hit();
    void player_change();
    void draw_scoreboard();
    void start_game();

    void score_cricket_hit(int team, int number);
    void score_countdown_hit(int team, int number);
    void announce_win(const std::string& text);

    Screen& screen_;
    MatchState state_;
    std::vector<Step> undo_steps_;
    std::vector<Step> redo_steps_;
};

}  // namespace quendel
