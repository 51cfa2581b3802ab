/*
 * Builds the fixed match records that the records tests write and compare: a three-leg 501
 * double-out match between kComma and kQuotes, and a one-leg, three-team cut-throat Cricket match
 * with one visit passed without a dart. countdown_leg plays each listed visit for teams 1 and 2 in
 * turn, starting from the given starter. Each visit is built against the points its team has left
 * at that moment. key_at pairs a match id with a time read from ISO text with milliseconds.
 */
#include "made_up_matches.h"
#include "records_fixture.h"

using quendel::Dart;
using quendel::ThrownDart;

namespace {

Dart T(int n) { return Dart::treble(n); }
Dart D(int n) { return Dart::doubled(n); }
Dart S(int n) { return Dart::single(n); }

// A 501 leg with a double out: the teams take turns from the starter, each visit the darts given.
quendel::LegRecord countdown_leg(int leg_number, int starter, const std::vector<std::vector<Dart>>& visits) {
    quendel::LegRecord leg;
    leg.leg_number = leg_number;
    leg.starter = starter;
    // Indexed by team number, so slot 0 is unused; both teams start at 501.
    int left[3] = {0, 501, 501};
    int team = starter;
    for (const auto& darts : visits) {
        leg.visits.push_back(made_up::countdown_visit(team, left[team], darts));
        // In leg 1 from starter 1, team 1 goes 501, 321, 141 and then 0 with T20 T19 D12 (60 + 57
        // + 24), while team 2 scores 60 and 171.
        left[team] -= leg.visits.back().points();
        if (leg.visits.back().won_leg) leg.winner = team;
        // Swaps teams 1 and 2, so the order alternates from whichever team starts.
        team = 3 - team;
    }
    return leg;
}

}  // namespace

quendel::MatchRecord scripted_501_match() {
    quendel::MatchRecord match;
    match.settings.game = quendel::GameType::Game501;
    match.settings.names[0] = kComma;
    match.settings.names[1] = kQuotes;
    match.settings.out = quendel::OutRule::Double;
    match.settings.legs_to_win_set = 2;
    match.legs.push_back(countdown_leg(1, 1, {{T(20), T(20), T(20)}, {S(20), S(20), S(20)}, {T(20), T(20), T(20)},
                                              {T(20), T(19), T(18)}, {T(20), T(19), D(12)}}));
    match.legs.push_back(countdown_leg(2, 2, {{T(20), T(20), T(20)}, {S(20), Dart::miss(), S(5)}, {T(20), T(20), T(20)},
                                              {T(20), T(20), T(20)}, {T(20), T(20), D(20)}, {T(20), T(20), T(20)},
                                              {T(20), T(19), D(12)}}));
    match.legs.push_back(countdown_leg(3, 1, {{T(20), T(20), T(20)}, {Dart::miss(), Dart::miss(), Dart::miss()},
                                              {T(20), T(20), T(20)}, {S(1), S(1), S(1)},
                                              {Dart::bull(), Dart::double_bull(), S(16)}, {S(1), S(1), S(1)},
                                              {Dart::double_bull()}}));
    match.winner = 1;
    return match;
}

quendel::MatchRecord scripted_cricket_match() {
    quendel::MatchRecord match;
    match.settings.game = quendel::GameType::Cricket;
    match.settings.teams = 3;
    match.settings.names[0] = kComma;
    match.settings.names[1] = kQuotes;
    match.settings.names[2] = kLineBreak;
    match.settings.cricket = quendel::CricketVariant::CutThroat;
    quendel::LegRecord leg;
    leg.starter = 2;
    leg.visits = {
        made_up::cricket_visit(2, 0, {{T(20), 0, 3}, {T(20), 0, 3}, {S(5), 0, 0}}),
        made_up::cricket_visit(3, 0, {{Dart::bull(), 0, 1}, {Dart::double_bull(), 0, 2}, {Dart::miss(), 0, 0}}),
        made_up::cricket_visit(1, 60, {{S(19), 0, 1}, {D(19), 0, 2}, {T(19), 57, 3}}),
        made_up::cricket_visit(2, 57, {}),  // passed on without a dart
    };
    // The pass must not end the leg; only the last visit, made with true, does, and that gives
    // team 3 the leg.
    leg.visits.back().won_leg = false;
    leg.winner = 3;
    leg.visits.push_back(made_up::cricket_visit(3, 117, {{T(18), 0, 3}}, true));
    match.legs.push_back(leg);
    match.winner = 3;
    return match;
}

quendel::MatchKey key_at(const char* id, const char* iso_utc) {
    return {id, QDateTime::fromString(iso_utc, Qt::ISODateWithMs)};
}
