#pragma once

// Matches made up dart by dart for the records' tests and benchmark, scored as 501 and Cricket
// score them, so what is recorded looks like what the board records.

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "match_record.h"

namespace made_up {

using quendel::Dart;
using quendel::ThrownDart;
using quendel::Visit;

// A 301/501 visit: each dart takes its points off unless it goes below 0, leaves 1 under a double
// out, or ends on a number that is not a double; then the visit is busted and scores nothing.
inline Visit countdown_visit(int team, int score_before, const std::vector<Dart>& darts, bool double_out = true) {
    Visit visit{team, score_before, {}, false, false, quendel::kDartsPerVisit};
    int left = score_before;
    for (const Dart& dart : darts) {
        left -= dart.points();
        visit.darts.push_back({dart, dart.points(), 0});
        const bool finishing_dart = dart.segment == Dart::Segment::Double || dart.segment == Dart::Segment::DoubleBull;
        if (left < 0 || (double_out && left == 1) || (left == 0 && double_out && !finishing_dart)) {
            visit.bust = true;
            for (ThrownDart& d : visit.darts) d.scored = 0;
            return visit;
        }
        if (left == 0) {
            visit.won_leg = true;
            visit.length = static_cast<int>(visit.darts.size());
            return visit;
        }
    }
    return visit;
}

// A Cricket visit: marks and points as given, dart by dart; three darts unless it won the leg.
inline Visit cricket_visit(int team, int points_before, const std::vector<ThrownDart>& darts, bool won = false) {
    return Visit{team, points_before, darts, false, won, won ? static_cast<int>(darts.size()) : quendel::kDartsPerVisit};
}

// What a club player might throw at a score in 501 with a double out.
inline Dart aim(std::mt19937& rng, int left) {
    std::uniform_int_distribution<int> percent(1, 100);
    const int p = percent(rng);
    if (left <= 40 && left % 2 == 0) {
        if (p <= 35) return Dart::doubled(left / 2);
        if (p <= 70) return Dart::single(left / 2);
        return Dart::miss();
    }
    if (left == 50 && p <= 25) return Dart::double_bull();
    if (left <= 60) {
        const int setup = left > 40 ? left - 40 : 1;
        return p <= 80 ? Dart::single(std::min(setup, 20)) : Dart::single(std::uniform_int_distribution<int>(1, 5)(rng));
    }
    const int number = std::uniform_int_distribution<int>(1, 20)(rng);
    if (p <= 15) return Dart::treble(p <= 10 ? 20 : number);
    if (p <= 20) return Dart::doubled(number);
    if (p <= 23) return Dart::bull();
    if (p <= 26) return Dart::miss();
    return Dart::single(p <= 60 ? 20 : number);
}

// A finished 501 match, double out, two teams, first to `legs_to_win` legs; with `sets_to_win`
// above 1, first to that many sets of `legs_to_win` legs.
inline quendel::MatchRecord random_501_match(std::mt19937& rng, const std::string& team1, const std::string& team2,
                                             int legs_to_win = 2, int sets_to_win = 1) {
    quendel::MatchRecord match;
    match.settings.game = quendel::GameType::Game501;
    match.settings.names[0] = team1;
    match.settings.names[1] = team2;
    match.settings.out = quendel::OutRule::Double;
    match.settings.legs_to_win_set = legs_to_win;
    match.settings.sets_to_win_match = sets_to_win;
    int won[3] = {0, 0, 0};   // legs in the set being played
    int sets[3] = {0, 0, 0};
    int set_number = 1, leg_in_set = 1;
    for (int leg_number = 1; match.winner == 0; ++leg_number) {
        quendel::LegRecord leg;
        leg.set_number = set_number;
        leg.leg_number = sets_to_win > 1 ? leg_in_set++ : leg_number;
        leg.starter = 1 + (leg_number + 1) % 2;
        int left[3] = {0, 501, 501};
        for (int team = leg.starter; leg.winner == 0; team = 3 - team) {
            std::vector<Dart> darts;
            int after = left[team];
            for (int d = 0; d < 3 && after > 0; ++d) {
                darts.push_back(aim(rng, after));
                after -= darts.back().points();
                if (after <= 1) break;
            }
            Visit visit = countdown_visit(team, left[team], darts);
            left[team] -= visit.points();
            if (visit.won_leg) leg.winner = team;
            leg.visits.push_back(std::move(visit));
        }
        if (++won[leg.winner] == legs_to_win) {
            if (++sets[leg.winner] == sets_to_win) match.winner = leg.winner;
            won[1] = won[2] = 0;
            ++set_number;
            leg_in_set = 1;
        }
        match.legs.push_back(std::move(leg));
    }
    return match;
}

}  // namespace made_up
