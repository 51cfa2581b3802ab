#pragma once

#include "dart.h"

// The regulation board in millimetres, where the computer's darts land. Its face (the order of
// the numbers and the segments) is the drawn board's; its rings are the tournament sizes.
namespace quendel::board_mm {

// A point on the board in millimetres from the centre of the bull, y upwards.
struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

// Outer edges of the rings, measured from the centre (a point on an edge belongs inside).
inline constexpr double kDoubleBullRadius = 6.35;  // 12.7 mm across
inline constexpr double kBullRadius = 15.9;        // 31.8 mm across
inline constexpr double kTrebleInner = 99.0;
inline constexpr double kTrebleOuter = 107.0;
inline constexpr double kDoubleInner = 162.0;
inline constexpr double kDoubleOuter = 170.0;  // beyond it a dart scores nothing

// What a dart landing at `p` scores.
Dart dart_at(Point p);

// Where a player aims for a dart: the middle of the widest part of its area. A number's
// single is aimed at the middle of the outer single area, which is wider than the inner one;
// the bull at the middle of its ring straight above the double bull; the double bull and a
// miss at the centre.
Point aim_point(const Dart& dart);

}  // namespace quendel::board_mm
