#include "turn_darts.h"

namespace quendel {

int TurnDarts::points() const {
    if (scored >= 0) return scored;
    int total = 0;
    for (const Dart& dart : darts) total += dart.points();
    return total;
}

TurnDarts last_turn(const MatchPlay& match) {
    TurnDarts turn;
    const Visit* visit = match.last_visit();
    if (!visit) return turn;
    turn.team = visit->team;
    for (const ThrownDart& thrown : visit->darts) turn.darts.push_back(thrown.dart);
    turn.bust = visit->bust;
    turn.scored = visit->by_total ? visit->total : visit->points();
    turn.by_total = visit->by_total;
    return turn;
}

std::string describe_turn(const MatchPlay& match, const TurnDarts& turn) {
    if ((turn.darts.empty() && !turn.by_total) || !is_team_slot(turn.team)) return {};
    std::string text = match.settings().names[static_cast<std::size_t>(turn.team - 1)] + ":";
    if (turn.by_total) return text + "  Total " + std::to_string(turn.scored) + (turn.bust ? "   Bust" : "");
    for (const Dart& dart : turn.darts) text += "  " + dart.short_name();
    if (is_countdown_game(match.settings().game)) {
        text += turn.bust ? "   Bust" : "   = " + std::to_string(turn.points());
    }
    return text;
}

}  // namespace quendel
