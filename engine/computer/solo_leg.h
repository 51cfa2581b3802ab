#pragma once

#include <vector>

#include "computer/computer_player.h"
#include "match_rules.h"

namespace quendel {

// A computer playing a leg alone, with the bust rules of 301 and 501 and the marks of Cricket kept
// here: what the calibration and the tests measure, without a match around it.
struct SoloLegResult {
    int darts = 0;
    int points = 0;               // scored by the visits that stood
    bool finished = false;        // false only when the dart limit ended the leg
    int darts_at_finish = 0;      // darts aimed at a finishing dart (a double under double out)
    int maximums = 0;             // visits of 180
    std::vector<ComputerThrow> throws;  // every dart, in order (kept when asked for)

    double three_dart_average() const { return darts == 0 ? 0.0 : 3.0 * points / darts; }
};

// 301 or 501 under the rules' in and out rule. A visit that busts (below 0, 1 left under a double
// or master out, or 0 with a dart that may not finish) scores nothing and ends at once.
SoloLegResult play_solo_countdown_leg(ComputerPlayer& player, const LegRules& rules, bool keep_throws = false,
                                      int dart_limit = 3000);

// Cricket until every number and the bull are closed; no other team, so nothing to score.
SoloLegResult play_solo_cricket_leg(ComputerPlayer& player, bool keep_throws = false, int dart_limit = 3000);

}  // namespace quendel
