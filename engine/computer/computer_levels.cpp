#include "computer/computer_levels.h"

#include <algorithm>

namespace quendel {

// From a beginner (about 25) to close to a professional (about 95) in even steps; the spreads
// come from `computer_calibration --search` (2,000 legs a step, seed 20240521).
const std::array<ComputerLevel, kComputerLevels> kComputerLevelTable = {{
    {1, 35.3, 25.0},
    {2, 25.2, 33.75},
    {3, 19.6, 42.5},
    {4, 16.0, 51.25},
    {5, 13.5, 60.0},
    {6, 11.5, 68.75},
    {7, 9.7, 77.5},
    {8, 8.3, 86.25},
    {9, 7.0, 95.0},
}};

double computer_spread_mm(int level) {
    const int clamped = std::clamp(level, 1, kComputerLevels);
    return kComputerLevelTable[static_cast<std::size_t>(clamped - 1)].spread_mm;
}

}  // namespace quendel
