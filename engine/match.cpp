#include "match.h"

#include <algorithm>

#include "match/leg_play.h"
#include "match/presentation.h"

namespace quendel {

// ---------------------------------------------------------------- player actions

bool Match::offers(const Dart& dart) const { return !showing_ && leg_offers(state_, dart); }

bool Match::throw_dart(const Dart& dart) {
    if (!offers(dart)) return false;
    perform(Action::throw_of(dart));
    return true;
}

void Match::change_player() {
    if (showing_) return;
    perform(Action::player_change());
}

void Match::begin_game(GameType game_type, int team_count) {
    MatchSettings settings;
    settings.game = game_type;
    settings.teams = team_count;
    begin_game(settings);
}

void Match::begin_game(const MatchSettings& settings, int starter) {
    if (showing_) return;
    settings_ = settings;
    settings_.teams = std::clamp(settings.teams, 2, kTeamSlots);
    undo_steps_.clear();
    redo_steps_.clear();
    show(start_leg(state_, leg_start(settings_, starter), true));
}

bool Match::undo() {
    if (undo_steps_.empty() || showing_) return false;
    Step step = std::move(undo_steps_.back());
    undo_steps_.pop_back();
    const bool had_been_won = state_.game_done;
    state_ = step.before;
    redo_steps_.push_back(std::move(step));
    last_facts_.clear();
    // Reprint only: the redraw's win check and end of turn belong to the action, not to taking it back.
    show_scoreboard();
    if (had_been_won && !state_.game_done) screen_.board_for_game(state_.game_type);
    return true;
}

bool Match::redo() {
    if (redo_steps_.empty() || showing_) return false;
    Step step = std::move(redo_steps_.back());
    redo_steps_.pop_back();
    // The state is exactly the one the action first ran on, so running it again gives the same result.
    run(step.action);
    undo_steps_.push_back(std::move(step));
    return true;
}

std::optional<Action> Match::next_undo() const {
    if (undo_steps_.empty()) return std::nullopt;
    return undo_steps_.back().action;
}

std::optional<Action> Match::next_redo() const {
    if (redo_steps_.empty()) return std::nullopt;
    return redo_steps_.back().action;
}

void Match::adopt(const Match& other) {
    state_ = other.state_;
    undo_steps_ = other.undo_steps_;
    redo_steps_ = other.redo_steps_;
    settings_ = other.settings_;
    last_facts_.clear();
}

void Match::show_scoreboard() { screen_.print_scoreboard(render_scoreboard(state_)); }

void Match::perform(const Action& action) {
    MatchState before = state_;
    run(action);
    // Only a game's actions are history, and one that changed nothing (a change of turn after
    // a win) is no step to take back.
    if (state_.game_on && state_ != before) {
        undo_steps_.push_back({std::move(before), action});
        redo_steps_.clear();
    }
}

void Match::run(const Action& action) { show(play_action(state_, action, true)); }

void Match::show(Outcome outcome) {
    word_messages(outcome, settings_);
    showing_ = true;
    for (const Cue& cue : outcome.cues) {
        // The screen may read the match while it is called: it finds the moment the cue was noted at.
        state_ = cue.state;
        present(cue, screen_);
    }
    showing_ = false;
    state_ = std::move(outcome.state);
    last_facts_ = std::move(outcome.facts);
}

}  // namespace quendel
