#pragma once

#include <cstdint>

#include "computer/countdown_aim.h"
#include "computer/cricket_aim.h"
#include "computer/dart_thrower.h"

namespace quendel {

// A computer opponent: it aims as a player does and throws with its level's spread. Its darts
// depend only on the level, the seed and the situations it is shown, so a game that keeps the
// seed and the number of darts thrown (throws_done) continues exactly after a resume.
class ComputerPlayer {
public:
    ComputerPlayer(int level, std::uint64_t seed, std::uint64_t throws_done = 0);
    // A player with any spread (0 hits every aim), for tests and the calibration.
    static ComputerPlayer with_spread(double spread_mm, std::uint64_t seed);

    ComputerThrow throw_dart(const CountdownSituation& situation) { return thrower_.throw_at(aim_countdown(situation)); }
    ComputerThrow throw_dart(const CricketSituation& situation) { return thrower_.throw_at(aim_cricket(situation)); }

    int level() const { return level_; }  // 0 for a spread given directly
    std::uint64_t seed() const { return thrower_.seed(); }
    std::uint64_t throws_done() const { return thrower_.throws_done(); }
    double spread_mm() const { return thrower_.sigma_mm(); }

private:
    ComputerPlayer(int level, DartThrower thrower) : level_(level), thrower_(thrower) {}

    int level_;
    DartThrower thrower_;
};

}  // namespace quendel
