#pragma once

#include <string>
#include <vector>

#include "dart.h"
#include "match_rules.h"

namespace quendel {

// The way out a checkout chart gives: the finish from `score` with at most `darts_left` darts
// under the out rule, empty when there is none (169 under a double out, a score above 180, or
// more than the darts left can take). The rules, in order:
// - the fewest darts;
// - of three darts (double or master out), the first at the treble 20, else the 19, wherever
//   the finish stays on without ending on D1 to D4;
// - then the easiest: set-up darts at T20 and T19 or a fat single, other trebles dearer, the bull
//   last; a set-up that leaves a double that halves well (D20 and D16 first; D18, D12, D10, D8
//   next; below 16 D4, then D2), the bull last; under a master out a treble finishes too, after
//   the double;
// - ties to the dart with the most points first, the wider ring among equals.
// Each finish is its first dart and the chart's finish of what that leaves.
// Double out: 170 "T20 T20 DBull", 124 "T20 T16 D8", 100 "T20 D20", 41 "9 D16", 17 "1 D8".
// Straight out (any dart that brings the score to exactly 0): 100 "T20 D20", 61 "T20 1".
std::vector<Dart> way_out(int score, int darts_left, OutRule out);

// The same under a straight out.
std::vector<Dart> way_out(int score, int darts_left);

// Whether a dart may end a leg under the out rule.
bool finishes_under(const Dart& dart, OutRule out);
// Whether a dart opens a team's scoring under the in rule (that dart scores).
bool opens_under(const Dart& dart, InRule in);

// The darts' short names with a blank between them: "T20 D20".
std::string darts_text(const std::vector<Dart>& darts);

}  // namespace quendel
