#include "whole_visits.h"

#include <array>

namespace quendel {

namespace {

// The team after `team` in a leg of `teams` teams.
int next_team(int team, int teams) { return team % teams + 1; }

void count_whole_visits(LegRecord& leg, const MatchSettings& settings) {
    const int teams = settings.teams;
    const bool countdown = is_countdown_game(settings.game);
    // Each team's score as its own visits left it: what a pass leaves unchanged.
    std::array<int, kMaxTeams + 1> score{};
    score.fill(countdown ? start_score(settings.game) : 0);

    std::vector<Visit> visits;
    int expected = leg.starter;
    for (Visit& visit : leg.visits) {
        const bool in_turn_order = visit.team >= 1 && visit.team <= teams && expected >= 1 && expected <= teams;
        while (in_turn_order && visit.team != expected) {
            visits.push_back({expected, score[expected], {}, false, false, kDartsPerVisit});
            expected = next_team(expected, teams);
        }
        if (!visit.won_leg) visit.length = kDartsPerVisit;
        if (visit.team >= 1 && visit.team <= kMaxTeams) {
            const int scored = visit.bust ? 0 : visit.points();
            score[visit.team] = visit.score_before + (countdown ? -scored : scored);
        }
        expected = in_turn_order ? next_team(visit.team, teams) : expected;
        visits.push_back(std::move(visit));
    }
    // A visit still on when the account was kept: neither a third dart, a bust nor a win ended it.
    if (leg.winner == 0 && !visits.empty()) {
        Visit& last = visits.back();
        if (!last.bust && !last.by_total && last.darts.size() < std::size_t(kDartsPerVisit)) last.length = int(last.darts.size());
    }
    leg.visits = std::move(visits);
}

}  // namespace

MatchRecord with_whole_visits(MatchRecord record) {
    for (LegRecord& leg : record.legs) count_whole_visits(leg, record.settings);
    return record;
}

}  // namespace quendel
