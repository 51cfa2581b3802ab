#include "main_window/board_darts.h"

#include <cmath>

#include "board_drawing.h"
#include "board_geometry.h"

using quendel::Dart;

std::optional<Dart> board_dart_at(double x, double y) {
    const board::Spot spot = board::spot_at(x, y);
    switch (spot.ring) {
        case board::Ring::DoubleBull: return Dart::double_bull();
        case board::Ring::Bull: return Dart::bull();
        case board::Ring::InnerSingle:
        case board::Ring::OuterSingle: return Dart::single(spot.number);
        case board::Ring::Triple: return Dart::treble(spot.number);
        case board::Ring::Double: return Dart::doubled(spot.number);
        case board::Ring::Outside: break;
    }
    // Beyond the double ring: the black surround that carries the numbers is still the board.
    if (std::hypot(x - board::kCentre, y - board::kCentre) <= board::kRadii.surround) return Dart::miss();
    return std::nullopt;
}

QPainterPath dart_region(const Dart& dart) {
    const board::Radii& r = board::kRadii;
    switch (dart.segment) {
        case Dart::Segment::Single: {
            // Both single areas, as the dart does not say which; they do not touch, so the two
            // outlines are simply put together.
            QPainterPath both = board_region(r.bull, r.triple_inner, dart.number);
            both.addPath(board_region(r.triple_outer, r.double_inner, dart.number));
            return both;
        }
        case Dart::Segment::Treble: return board_region(r.triple_inner, r.triple_outer, dart.number);
        case Dart::Segment::Double: return board_region(r.double_inner, r.double_outer, dart.number);
        case Dart::Segment::Bull: return board_region(r.double_bull, r.bull, 0);
        case Dart::Segment::DoubleBull: return board_region(0, r.double_bull, 0);
        case Dart::Segment::Miss: return board_region(r.double_outer, r.surround, 0);
    }
    return {};
}
