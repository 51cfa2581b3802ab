#pragma once

// Accounts of matches written out visit by visit, for the statistics and the summary tests.
// Plain C++: the engine's tests use it as well as the window tests.

#include <string>
#include <vector>

#include "match_record.h"

namespace quendel::testing {

// How a visit ended: the turn passed (a third dart or Player Change), a bust, the leg's win; or
// it is still on.
enum class VisitEnd { Passed, Bust, WonLeg, StillOn };

// A visit as the match fills it in 301/501: each dart scores its points, a bust none at all; it
// counts three darts unless it won the leg or is still on.
inline Visit countdown_visit(int team, int score_before, const std::vector<Dart>& darts,
                             VisitEnd end = VisitEnd::Passed) {
    Visit visit{team, score_before, {}, end == VisitEnd::Bust, end == VisitEnd::WonLeg, kDartsPerVisit};
    for (const Dart& dart : darts) visit.darts.push_back({dart, end == VisitEnd::Bust ? 0 : dart.points(), 0});
    if (end == VisitEnd::WonLeg || end == VisitEnd::StillOn) visit.length = static_cast<int>(darts.size());
    return visit;
}

inline LegRecord leg(int set_number, int leg_number, int starter, int winner, std::vector<Visit> visits) {
    return {set_number, leg_number, starter, winner, std::move(visits)};
}

// 301, double out, first to 2 legs, Anna against Ben; Anna wins 2-1. Every visit's darts are
// given; the expected figures are worked out by hand in the tests.
inline MatchRecord anna_v_ben() {
    using D = Dart;
    constexpr int A = 1, B = 2;
    MatchRecord record;
    record.settings.game = GameType::Game301;
    record.settings.names = {"Anna", "Ben", "Team 3", "Team 4"};
    record.settings.out = OutRule::Double;
    record.settings.legs_to_win_set = 2;
    record.legs = {
        leg(1, 1, A, B,
            {
                countdown_visit(A, 301, {D::treble(20), D::treble(20), D::treble(20)}),      // 180, 121 left
                countdown_visit(B, 301, {D::single(20), D::single(1)}),                       // player change
                countdown_visit(A, 121, {D::treble(20), D::single(1), D::single(20)}),        // 40 left
                countdown_visit(B, 280, {D::treble(20), D::treble(20), D::treble(20)}),       // 100 left
                countdown_visit(A, 40, {D::single(20), D::doubled(5), D::single(10)}, VisitEnd::Bust),
                countdown_visit(B, 100, {D::treble(20), D::doubled(10), D::miss()}),          // 20 left
                countdown_visit(A, 40, {D::miss(), D::doubled(10), D::miss()}),               // 20 left
                countdown_visit(B, 20, {D::doubled(10)}, VisitEnd::WonLeg),
            }),
        leg(1, 2, B, A,
            {
                countdown_visit(B, 301, {D::treble(20), D::treble(20), D::single(20)}),       // 140
                countdown_visit(A, 301, {D::treble(20), D::treble(20), D::treble(19)}),       // 177
                countdown_visit(B, 161, {D::single(20), D::single(20), D::single(20)}),
                countdown_visit(A, 124, {D::treble(20), D::treble(16), D::doubled(8)}, VisitEnd::WonLeg),
            }),
        leg(1, 3, A, A,
            {
                countdown_visit(A, 301, {D::single(5), D::single(1), D::miss()}),
                countdown_visit(B, 301, {D::treble(20), D::treble(20), D::treble(20)}),
                countdown_visit(A, 295, {D::treble(20), D::treble(20), D::treble(20)}),
                countdown_visit(B, 121, {D::treble(20), D::single(13), D::single(8)}),        // 48, then 40 left
                countdown_visit(A, 115, {D::treble(19), D::single(18), D::doubled(20)}, VisitEnd::WonLeg),
            }),
    };
    record.winner = A;
    return record;
}

}  // namespace quendel::testing
