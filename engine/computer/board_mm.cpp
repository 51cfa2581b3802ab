/*
 * Converts between board points in millimetres and darts. dart_at sorts a landing point into a
 * ring by its distance from the centre, and into a number by its angle. aim_point goes the other
 * way, from a dart to the point a player aims at. Both take the number from board_layout's slots,
 * so a point aimed at a dart lands back on that dart.
 */
#include "computer/board_mm.h"

#include <cmath>
#include <numbers>

#include "board_layout.h"

namespace quendel::board_mm {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// Sine gives x and cosine y, so 0 degrees is straight up and 90 degrees is on the right, at
// (radius, 0).
Point polar(double radius, double degrees) {
    // Degrees clockwise from straight up, as the board counts them.
    return {radius * std::sin(degrees * kRadiansPerDegree), radius * std::cos(degrees * kRadiansPerDegree)};
}

}  // namespace

Dart dart_at(Point p) {
    const double r = std::hypot(p.x, p.y);
    if (r <= kDoubleBullRadius) return Dart::double_bull();
    if (r <= kBullRadius) return Dart::bull();
    if (r > kDoubleOuter) return Dart::miss();
    // Passing x before y to atan2 counts the angle clockwise from straight up, the same way polar
    // does.
    const double degrees = std::atan2(p.x, p.y) / kRadiansPerDegree;
    const int number = board_layout::kSegmentOrder[static_cast<std::size_t>(board_layout::slot_at(degrees))];
    // Inside the treble ring is the inner single; between the treble and double rings is the outer
    // single.
    if (r <= kTrebleInner) return Dart::single(number);
    if (r <= kTrebleOuter) return Dart::treble(number);
    if (r <= kDoubleInner) return Dart::single(number);
    return Dart::doubled(number);
}

Point aim_point(const Dart& dart) {
    const double degrees = board_layout::slot_centre_degrees(board_layout::slot_of(dart.number));
    switch (dart.segment) {
        case Dart::Segment::Single: return polar((kTrebleOuter + kDoubleInner) / 2, degrees);
        case Dart::Segment::Treble: return polar((kTrebleInner + kTrebleOuter) / 2, degrees);
        case Dart::Segment::Double: return polar((kDoubleInner + kDoubleOuter) / 2, degrees);
        case Dart::Segment::Bull: return {0, (kDoubleBullRadius + kBullRadius) / 2};
        case Dart::Segment::DoubleBull:
        case Dart::Segment::Miss: break;
    }
    return {0, 0};
}

}  // namespace quendel::board_mm
