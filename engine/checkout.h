#pragma once

#include <string>
#include <vector>

#include "dart.h"
#include "match_rules.h"

namespace quendel {

// The shortest way to finish from `score` with at most `darts_left` darts, in this program's
// rules: any dart that brings the score to exactly 0 wins, no double needed. Empty when there
// is none (a score above 180, or more than the darts left can take).
//
// Of the finishes with the fewest darts, it gives the one a player would aim for: the darts in
// order of points, highest first, and the one whose first dart scores most, then the second;
// of darts that score the same, the single before the double before the treble (20, not D10).
std::vector<Dart> way_out(int score, int darts_left);

// The same under an out rule. With a double (or master) out the last dart is a double (or a
// double or a treble); the darts before it follow the order above. Straight out is way_out above.
// Double out 170 -> "T20 T20 DBull", 3 -> "1 D1"; none for 169.
std::vector<Dart> way_out(int score, int darts_left, OutRule out);

// Whether a dart may end a leg under the out rule.
bool finishes_under(const Dart& dart, OutRule out);

// The darts' short names with a blank between them: "T20 D20".
std::string darts_text(const std::vector<Dart>& darts);

}  // namespace quendel
