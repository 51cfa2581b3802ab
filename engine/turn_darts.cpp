#include "turn_darts.h"

namespace quendel {

int TurnDarts::points() const {
    if (scored >= 0) return scored;
    int total = 0;
    for (const Dart& dart : darts) total += dart.points();
    return total;
}

TurnDarts last_turn(const Match& match) {
    const std::vector<Match::Step>& history = match.history();
    // Walk back over the trailing darts to the turn's first one, which was thrown at dart 0.
    auto first = history.end();
    while (first != history.begin()) {
        const Match::Step& step = *(first - 1);
        if (step.action.kind != Action::Kind::Dart) break;
        --first;
        if (step.before.dart_no == 0) break;
    }
    TurnDarts turn;
    if (first == history.end()) return turn;

    turn.team = first->before.cur_team;
    for (auto step = first; step != history.end(); ++step) turn.darts.push_back(step->action.dart);
    // The history ends with this turn, so the state now is the state after its last dart. A bust
    // puts back the score the turn started with, though its darts scored.
    const MatchState& now = match.state();
    if (is_countdown_game(now.game_type) && is_team_slot(turn.team)) {
        turn.bust = turn.points() > 0 && now.score[turn.team] == first->before.score[turn.team];
    }
    return turn;
}

TurnDarts last_turn(const MatchPlay& match) {
    TurnDarts turn;
    const Visit* visit = match.last_visit();
    if (!visit) return turn;
    turn.team = visit->team;
    for (const ThrownDart& thrown : visit->darts) turn.darts.push_back(thrown.dart);
    turn.bust = visit->bust;
    turn.scored = visit->points();
    return turn;
}

namespace {

std::string turn_text(const MatchState& state, const TurnDarts& turn) {
    if (turn.darts.empty()) return {};
    std::string text = state.team_name(turn.team) + ":";
    for (const Dart& dart : turn.darts) text += "  " + dart.short_name();
    if (is_countdown_game(state.game_type)) {
        text += turn.bust ? "   Bust" : "   = " + std::to_string(turn.points());
    }
    return text;
}

}  // namespace

std::string describe_turn(const Match& match) { return describe_turn(match, last_turn(match)); }

std::string describe_turn(const Match& match, const TurnDarts& turn) { return turn_text(match.state(), turn); }

std::string describe_turn(const MatchPlay& match, const TurnDarts& turn) { return turn_text(match.leg(), turn); }

}  // namespace quendel
