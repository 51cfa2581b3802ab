#include "computer/computer_levels.h"

#include <algorithm>

namespace quendel {

// From a beginner (about 25) to close to a professional (about 95) in even steps; the spreads
// come from `computer_calibration --search` (2,000 legs a step, seed 20240521).
const std::array<ComputerLevel, kComputerLevels> kComputerLevelTable = {{
    {1, 30.8, 25.0},
    {2, 23.4, 33.75},
    {3, 18.7, 42.5},
    {4, 15.8, 51.25},
    {5, 13.3, 60.0},
    {6, 11.4, 68.75},
    {7, 9.8, 77.5},
    {8, 8.3, 86.25},
    {9, 7.2, 95.0},
}};

double computer_spread_mm(int level) {
    const int clamped = std::clamp(level, 1, kComputerLevels);
    return kComputerLevelTable[static_cast<std::size_t>(clamped - 1)].spread_mm;
}

}  // namespace quendel
