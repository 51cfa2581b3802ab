#pragma once

#include <optional>

#include "computer/dart_thrower.h"
#include "match/match_play.h"

namespace quendel {

// The computer at the board in a match: whether it is to throw, and its next dart.
//
// A dart's random draw depends only on the match's seed and the dart's place in the log, so the
// same match replays, redoes and resumes with the same darts, and needs nothing kept beside the
// log. After an undo the computer meets the same draws again.

// It is a computer's turn in a match that is not yet won.
bool computer_to_throw(const MatchPlay& match);

// The computer's next dart in the situation on the board, as the match scores it (a 5 in
// Cricket is a miss); nullopt when it is not its turn.
std::optional<ComputerThrow> computer_throw(const MatchPlay& match);
// The same dart thrown with another spread than its level's, from the same draw: the
// calibration tries spreads between the levels' to find each level's.
std::optional<ComputerThrow> computer_throw(const MatchPlay& match, double spread_mm);

// The computer's dart in a bull-up, aimed at the double bull: drawn from the match's seed and the
// dart's place in the bull-up, so the same seed settles the same bull-up.
Dart computer_bull_up_dart(int level, std::uint64_t seed, std::uint64_t place);

}  // namespace quendel
