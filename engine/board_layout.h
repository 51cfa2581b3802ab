#pragma once

#include <array>
#include <cmath>

// The board's face as every board shares it: the order of the numbers and the 18-degree
// segments, 20 at the top. Both the drawn board and the computer's millimetre board read their
// segments from here; only their ring radii differ.
namespace quendel::board_layout {

// Clockwise from the top.
inline constexpr std::array<int, 20> kSegmentOrder = {20, 1, 18, 4, 13, 6, 10, 15, 2, 17,
                                                      3, 19, 7, 16, 8, 11, 14, 9, 12, 5};
inline constexpr double kSegmentDegrees = 18.0;

// The middle of a slot's segment, in degrees clockwise from straight up.
constexpr double slot_centre_degrees(int slot) { return slot * kSegmentDegrees; }

// The slot (0..19) a direction lies in, given in degrees clockwise from straight up (any value).
inline int slot_at(double degrees) {
    const int slot = static_cast<int>(std::floor((degrees + kSegmentDegrees / 2) / kSegmentDegrees)) % 20;
    return slot < 0 ? slot + 20 : slot;
}

// The slot that carries a number (1..20); -1 for any other.
constexpr int slot_of(int number) {
    for (int slot = 0; slot < 20; ++slot) {
        if (kSegmentOrder[static_cast<std::size_t>(slot)] == number) return slot;
    }
    return -1;
}

}  // namespace quendel::board_layout
