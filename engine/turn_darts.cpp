#include "turn_darts.h"

namespace quendel {

int TurnDarts::points() const {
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

std::string describe_turn(const Match& match) { return describe_turn(match, last_turn(match)); }

std::string describe_turn(const Match& match, const TurnDarts& turn) {
    if (turn.darts.empty()) return {};
    std::string text = match.state().team_name(turn.team) + ":";
    for (const Dart& dart : turn.darts) text += "  " + dart.short_name();
    if (is_countdown_game(match.state().game_type)) {
        text += turn.bust ? "   Bust" : "   = " + std::to_string(turn.points());
    }
    return text;
}

}  // namespace quendel
