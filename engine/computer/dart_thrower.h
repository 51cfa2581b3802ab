#pragma once

#include <cstdint>
#include <random>

#include "computer/board_mm.h"
#include "dart.h"

namespace quendel {

// One dart the computer threw: what it aimed at, where it landed and what that scored. The
// landing point is the random draw; kept with the dart, a game replays exactly.
struct ComputerThrow {
    Dart target;
    board_mm::Point aim;
    board_mm::Point landing;
    Dart dart;
    bool operator==(const ComputerThrow&) const = default;
};

// Throws at a point with a spread: the dart lands at the aim plus an error drawn from a round
// two-dimensional normal distribution with `sigma_mm` in each direction. The draws come from
// std::mt19937_64, whose output the standard fixes, through Box-Muller (two numbers a dart), so
// the same seed gives the same darts everywhere, and (seed, throws) is all a resume needs.
class DartThrower {
public:
    DartThrower(double sigma_mm, std::uint64_t seed, std::uint64_t throws_done = 0);

    ComputerThrow throw_at(const Dart& target);

    double sigma_mm() const { return sigma_; }
    std::uint64_t seed() const { return seed_; }
    std::uint64_t throws_done() const { return throws_; }

private:
    double sigma_;
    std::uint64_t seed_;
    std::uint64_t throws_ = 0;
    std::mt19937_64 random_;
};

}  // namespace quendel
