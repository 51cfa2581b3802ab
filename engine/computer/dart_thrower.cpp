#include "computer/dart_thrower.h"

#include <cmath>
#include <numbers>

namespace quendel {

namespace {

// A uniform number in (0, 1] from the top 53 bits of a draw: never 0, so its log is finite.
double unit_interval(std::mt19937_64& random) {
    return (static_cast<double>(random() >> 11) + 1.0) * 0x1.0p-53;
}

}  // namespace

DartThrower::DartThrower(double sigma_mm, std::uint64_t seed, std::uint64_t throws_done)
    : sigma_(sigma_mm), seed_(seed), random_(seed) {
    // Each dart takes two draws.
    random_.discard(2 * throws_done);
    throws_ = throws_done;
}

ComputerThrow DartThrower::throw_at(const Dart& target) {
    const double u = unit_interval(random_);
    const double v = unit_interval(random_);
    ++throws_;
    const double radius = sigma_ * std::sqrt(-2.0 * std::log(u));
    const double angle = 2.0 * std::numbers::pi * v;
    const board_mm::Point aim = board_mm::aim_point(target);
    const board_mm::Point landing{aim.x + radius * std::cos(angle), aim.y + radius * std::sin(angle)};
    return {target, aim, landing, board_mm::dart_at(landing)};
}

}  // namespace quendel
