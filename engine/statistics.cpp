#include "statistics.h"

#include <algorithm>

#include "turn_darts.h"

namespace quendel {

namespace {

double per_three_darts(int amount, int darts) { return darts > 0 ? 3.0 * amount / darts : 0.0; }

// The Cricket table's row a dart lands in: 15 to 20, or the bull kept under 14; 0 for none.
int cricket_target(const Dart& dart) {
    if (dart.is_bull()) return kBullTarget;
    return dart.is_number() && is_cricket_target(dart.number) ? dart.number : 0;
}

// The marks a Cricket dart earns its team: those up to closing the target, and those beyond
// it while another team has the target open (they score points; on a target closed by all,
// they score nothing and do not count).
int cricket_marks(const MatchState& before, const Dart& dart) {
    const int team = before.cur_team;
    const int target = cricket_target(dart);
    if (!is_team_slot(team) || target == 0) return 0;
    const int had = before.marks[team][target];
    const int hits = dart.multiplier();
    const int closing = std::max(0, std::min(hits, kClosedMarks - had));
    // Slots of absent teams hold 3 marks, so they never keep a target open.
    bool another_open = false;
    for (int slot = 1; slot <= kTeamSlots; ++slot) {
        if (slot != team && before.marks[slot][target] != kClosedMarks) another_open = true;
    }
    return closing + (another_open ? hits - closing : 0);
}

}  // namespace

double TeamStatistics::three_dart_average() const { return per_three_darts(points, darts); }

double TeamStatistics::marks_per_round() const { return per_three_darts(marks, darts); }

MatchStatistics match_statistics(const Match& match) {
    const MatchState& state = match.state();
    MatchStatistics stats{};
    for (const Match::Step& step : match.history()) {
        if (step.action.kind != Action::Kind::Dart || !is_team_slot(step.before.cur_team)) continue;
        TeamStatistics& team = stats[step.before.cur_team];
        ++team.darts;
        if (state.game_type == GameType::Cricket) team.marks += cricket_marks(step.before, step.action.dart);
    }
    for (int team = 1; team <= kTeamSlots; ++team) {
        // A bust puts the score back, so what is off the start score is what the team has scored.
        stats[team].points = is_countdown_game(state.game_type) ? start_score(state.game_type) - state.score[team]
                                                                : state.score[team];
    }
    return stats;
}

std::vector<Dart> turn_darts(const Match& match) {
    const MatchState& state = match.state();
    if (!state.game_done && state.dart_no == 0) return {};
    return last_turn(match).darts;
}

}  // namespace quendel
