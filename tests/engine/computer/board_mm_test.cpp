// The regulation board in millimetres: a point just inside and just outside every ring edge and
// beside every wire between two numbers decides the right dart, and every aim point lies on its dart.

#include <cmath>
#include <numbers>
#include <string>

#include "board_layout.h"
#include "computer/board_mm.h"

#include <gtest/gtest.h>

namespace quendel {
namespace {

using board_mm::dart_at;
using board_mm::Point;

constexpr double kStep = 0.01;  // millimetres either side of an edge
constexpr double kWireStep = 0.05;  // degrees either side of a wire

// Degrees run clockwise from the top: x takes the sine and y the cosine, so 0 degrees points up
// and 90 points right. For example, polar(166, 18) is about (51.3, 157.9), one segment clockwise
// of the 20, which the face test expects to be the double 1.
Point polar(double radius, double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    return {radius * std::sin(radians), radius * std::cos(radians)};
}

// Maps a slot index to its number through the board's own order table, so the expectations follow
// that table rather than a list copied into the test.
int number_of_slot(int slot) { return board_layout::kSegmentOrder[static_cast<std::size_t>(slot)]; }

TEST(BoardMm, TheFaceIsTheBoardsOrderWithTwentyAtTheTopAndSixAtThree) {
    EXPECT_EQ(dart_at({0, 103}), Dart::treble(20));
    EXPECT_EQ(dart_at({103, 0}), Dart::treble(6));
    EXPECT_EQ(dart_at({0, -103}), Dart::treble(3));
    EXPECT_EQ(dart_at({-103, 0}), Dart::treble(11));
    EXPECT_EQ(dart_at(polar(166, 18)), Dart::doubled(1));
    EXPECT_EQ(dart_at(polar(166, -18)), Dart::doubled(5));
}

TEST(BoardMm, EveryRingEdgeDecidesOnBothSidesInEverySegment) {
    struct Edge {
        double radius;
        Dart::Segment inside;
        Dart::Segment outside;
    };
    const Edge edges[] = {
        {board_mm::kDoubleBullRadius, Dart::Segment::DoubleBull, Dart::Segment::Bull},
        {board_mm::kBullRadius, Dart::Segment::Bull, Dart::Segment::Single},
        {board_mm::kTrebleInner, Dart::Segment::Single, Dart::Segment::Treble},
        {board_mm::kTrebleOuter, Dart::Segment::Treble, Dart::Segment::Single},
        {board_mm::kDoubleInner, Dart::Segment::Single, Dart::Segment::Double},
        {board_mm::kDoubleOuter, Dart::Segment::Double, Dart::Segment::Miss},
    };
    // Bull, double bull and miss carry the number 0, so the slot's number is kept only for the
    // single, treble and double bands.
    auto expected = [](Dart::Segment segment, int number) {
        const bool has_number = segment == Dart::Segment::Single || segment == Dart::Segment::Treble ||
                                segment == Dart::Segment::Double;
        return Dart{segment, has_number ? number : 0};
    };
    for (const Edge& edge : edges) {
        for (int slot = 0; slot < 20; ++slot) {
            // Across the middle of the segment and near both of its wires.
            for (double offset : {0.0, -8.5, 8.5}) {
                const double degrees = board_layout::slot_centre_degrees(slot) + offset;
                const int number = number_of_slot(slot);
                SCOPED_TRACE("radius " + std::to_string(edge.radius) + ", degrees " + std::to_string(degrees));
                EXPECT_EQ(dart_at(polar(edge.radius - kStep, degrees)), expected(edge.inside, number));
                EXPECT_EQ(dart_at(polar(edge.radius + kStep, degrees)), expected(edge.outside, number));
            }
        }
    }
    EXPECT_EQ(dart_at({0, 0}), Dart::double_bull());
    EXPECT_EQ(dart_at({0, 1000}), Dart::miss());
}

TEST(BoardMm, EveryWireDecidesOnBothSidesInEveryRing) {
    struct Ring {
        double radius;
        Dart::Segment segment;
    };
    // Each radius lies inside one band, several of them near an edge of it, so the segment stays
    // fixed and only the number should change across the wire.
    const Ring rings[] = {{16.5, Dart::Segment::Single}, {57, Dart::Segment::Single}, {98.5, Dart::Segment::Single},
                          {99.5, Dart::Segment::Treble}, {106.5, Dart::Segment::Treble}, {134.5, Dart::Segment::Single},
                          {162.5, Dart::Segment::Double}, {169.5, Dart::Segment::Double}};
    for (const Ring& ring : rings) {
        for (int slot = 0; slot < 20; ++slot) {
            // The wire between this slot and the next one clockwise.
            const double wire = board_layout::slot_centre_degrees(slot) + board_layout::kSegmentDegrees / 2;
            const int before = number_of_slot(slot);
            const int after = number_of_slot((slot + 1) % 20);
            SCOPED_TRACE("radius " + std::to_string(ring.radius) + ", wire " + std::to_string(wire));
            EXPECT_EQ(dart_at(polar(ring.radius, wire - kWireStep)), (Dart{ring.segment, before}));
            EXPECT_EQ(dart_at(polar(ring.radius, wire + kWireStep)), (Dart{ring.segment, after}));
        }
    }
}

TEST(BoardMm, EveryDartsAimPointLiesOnThatDartInTheMiddleOfItsWidestPart) {
    for (int n = 1; n <= 20; ++n) {
        for (int multiplier = 1; multiplier <= 3; ++multiplier) {
            const Dart dart = Dart::ring(n, multiplier);
            EXPECT_EQ(dart_at(board_mm::aim_point(dart)), dart) << dart.name();
        }
        const double degrees = board_layout::slot_centre_degrees(board_layout::slot_of(n));
        const Point single = board_mm::aim_point(Dart::single(n));
        // Every aim point lies on its slot's centre line. The single is aimed at 134.5 mm in the
        // outer single band, and the treble and double at 103 and 166 mm, the same radii the face
        // test uses as points on those rings.
        EXPECT_NEAR(std::hypot(single.x, single.y), 134.5, 1e-9);  // the outer single, the wider one
        EXPECT_NEAR(single.x, polar(134.5, degrees).x, 1e-9);
        EXPECT_NEAR(single.y, polar(134.5, degrees).y, 1e-9);
        const Point treble = board_mm::aim_point(Dart::treble(n));
        EXPECT_NEAR(std::hypot(treble.x, treble.y), 103, 1e-9);
        const Point doubled = board_mm::aim_point(Dart::doubled(n));
        EXPECT_NEAR(std::hypot(doubled.x, doubled.y), 166, 1e-9);
    }
    EXPECT_EQ(dart_at(board_mm::aim_point(Dart::bull())), Dart::bull());
    // The double bull is aimed at the exact centre, while the bull's aim point is only checked to
    // land on the bull.
    EXPECT_EQ(board_mm::aim_point(Dart::double_bull()), (Point{0, 0}));
}

TEST(BoardLayout, SlotsWrapRoundTheBoardAndFindTheirNumbers) {
    // Angles are taken modulo a full turn. 351 equals -9, the wire between slots 19 and 0, and it
    // lands in slot 0, so an angle exactly on a wire counts to the slot clockwise of it. 180 and
    // -180 both give slot 10.
    EXPECT_EQ(board_layout::slot_at(-9.01), 19);
    EXPECT_EQ(board_layout::slot_at(-8.99), 0);
    EXPECT_EQ(board_layout::slot_at(351.0), 0);
    EXPECT_EQ(board_layout::slot_at(180.0), 10);
    EXPECT_EQ(board_layout::slot_at(-180.0), 10);
    for (int slot = 0; slot < 20; ++slot) EXPECT_EQ(board_layout::slot_of(number_of_slot(slot)), slot);
    // 25, the bull's number, has no slot and gives -1.
    EXPECT_EQ(board_layout::slot_of(25), -1);
}

}  // namespace
}  // namespace quendel
