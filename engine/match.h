#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dart.h"
#include "match/action.h"
#include "match/facts.h"
#include "match_rules.h"
#include "match_state.h"
#include "screen.h"

namespace quendel {

// One game (one leg) at the board, acting on one MatchState and talking to one Screen. The
// public actions are what a player can do; every dart, however it was entered, comes in through
// throw_dart. The rules (match/leg_play.h) work an action out to the end first; only then is it
// shown, cue by cue, with the state each cue was noted at standing while the screen is called.
// A match of legs and sets is MatchPlay (match/match_play.h).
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
    // The setup is confirmed: a new game for team_count teams, default names and rules.
    void begin_game(GameType game_type, int team_count);
    // A new game of one leg under the settings' game, teams, names and rules (their match
    // length is not this class's business), with `starter` throwing first.
    void begin_game(const MatchSettings& settings, int starter = 1);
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
    // The settings of the game in progress: its names are those the messages use.
    const MatchSettings& settings() const { return settings_; }
    // What the last action, game start or redo did (empty before the first).
    const std::vector<Fact>& last_facts() const { return last_facts_; }

private:
    void perform(const Action& action);
    void run(const Action& action);
    // Shows the outcome cue by cue, then makes its state the match's.
    void show(Outcome outcome);

    Screen& screen_;
    MatchState state_;
    std::vector<Step> undo_steps_;
    std::vector<Step> redo_steps_;
    MatchSettings settings_;
    std::vector<Fact> last_facts_;
    bool showing_ = false;  // no action starts while another one is being shown
};

}  // namespace quendel
