/*
 * Adds up the per-match figure rows for the statistics window: one player's totals over a period,
 * the points of the average chart, and a head-to-head between two players. Each function keeps a
 * row only when team_of places the player in the match (0 means absent) and the period takes in
 * its start. Every counted match goes through add, which puts 301 and 501 figures into one
 * TeamFigures and Cricket into another. No state is kept between calls.
 */
#include "player_totals.h"

using quendel::GameType;
using quendel::MatchFiguresRow;

namespace {

bool countdown(GameType game) { return game == GameType::Game301 || game == GameType::Game501; }

// Counts one match for the given team. A game that is neither 301, 501 nor Cricket still adds to
// matches and legs but to no TeamFigures.
void add(PlayerTotals& totals, const MatchFiguresRow& row, int team) {
    ++totals.matches;
    totals.matches_won += row.winner == team ? 1 : 0;
    totals.legs += row.legs_played;
    const quendel::TeamFigures& figures = row.figures.team(team);
    totals.legs_won += figures.legs_won;
    if (countdown(row.settings.game)) totals.countdown += figures;
    if (row.settings.game == GameType::Cricket) totals.cricket += figures;
}

}  // namespace

PlayerTotals player_totals(const std::vector<MatchFiguresRow>& rows, std::int64_t player, const Period& period) {
    PlayerTotals totals;
    for (const MatchFiguresRow& row : rows) {
        const int team = row.team_of(player);
        if (team != 0 && period.contains(row.key.started)) add(totals, row, team);
    }
    return totals;
}

std::vector<AveragePoint> average_points(const std::vector<MatchFiguresRow>& rows, std::int64_t player,
                                         const Period& period) {
    std::vector<AveragePoint> points;
    quendel::TeamFigures so_far;
    // Rows come newest first, so walking them backwards makes the points oldest first and lets
    // so_far grow in play order. For example, 60 over 30 darts (600 points) then 90 over 60 darts
    // (1800 points) gives a running 2400 / 90 × 3 = 80, not 75.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const int team = row->team_of(player);
        if (team == 0 || !countdown(row->settings.game) || !period.contains(row->key.started)) continue;
        const quendel::TeamFigures& figures = row->figures.team(team);
        const std::optional<double> average = figures.three_dart_average();
        if (!average) continue;  // no dart thrown
        // Added only after the check, so a match with no darts moves neither the points nor the
        // running figure.
        so_far += figures;
        points.push_back({row->key.started, *average, so_far.three_dart_average().value_or(0)});
    }
    return points;
}

HeadToHead head_to_head(const std::vector<MatchFiguresRow>& rows, std::int64_t player, std::int64_t opponent,
                        const Period& period) {
    HeadToHead result;
    for (const MatchFiguresRow& row : rows) {
        const int mine = row.team_of(player);
        const int theirs = row.team_of(opponent);
        // mine == theirs drops matches where both stood on one team. Each kept match adds to both
        // sides, so each side's matches equals result.matches.
        if (mine == 0 || theirs == 0 || mine == theirs || !period.contains(row.key.started)) continue;
        ++result.matches;
        add(result.player, row, mine);
        add(result.opponent, row, theirs);
    }
    return result;
}
