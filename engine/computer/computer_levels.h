#pragma once

#include <array>

namespace quendel {

inline constexpr int kComputerLevels = 9;

// One level of the computer: the spread of its darts (the standard deviation, in millimetres, of
// the landing point's error in each direction) and the three-dart average in 501 double out that
// spread was chosen for. The spreads were found by simulation (the calibration benchmark's
// --search); everything else, the checkout rate included, follows from the spread.
struct ComputerLevel {
    int level;
    double spread_mm;
    double target_average;
};

extern const std::array<ComputerLevel, kComputerLevels> kComputerLevelTable;

// The spread of a level, 1..9 (outside that range, the nearest level's).
double computer_spread_mm(int level);

}  // namespace quendel
