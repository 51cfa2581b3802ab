/*
 * Builds computer players. A level is clamped to 1..9 and its spread is looked up, while
 * with_spread marks its player as level 0.
 */
#include "computer/computer_player.h"

#include <algorithm>

#include "computer/computer_levels.h"

namespace quendel {

ComputerPlayer::ComputerPlayer(int level, std::uint64_t seed, std::uint64_t throws_done)
    : level_(std::clamp(level, 1, kComputerLevels)), thrower_(computer_spread_mm(level_), seed, throws_done) {}

ComputerPlayer ComputerPlayer::with_spread(double spread_mm, std::uint64_t seed) {
    return ComputerPlayer(0, DartThrower(spread_mm, seed));
}

}  // namespace quendel
