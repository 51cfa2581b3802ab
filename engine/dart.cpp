/*
 * Implements the Dart helpers: building a ring from a multiplier, the validity check, and the
 * multiplier and points each segment gives. It also writes the long and short names used by
 * messages and saved games.
 */
#include "dart.h"

namespace quendel {

Dart Dart::ring(int n, int multiplier) {
    switch (multiplier) {
        case 1: return single(n);
        case 2: return doubled(n);
        case 3: return treble(n);
        // A multiplier outside 1 to 3 gives a Single with number 0, which is_valid rejects.
        default: return {Segment::Single, 0};  // no such ring: not a valid dart
    }
}

bool Dart::is_valid() const {
    // Bull, double bull and miss carry no number, so any number other than 0 makes them invalid.
    if (is_number()) return number >= 1 && number <= 20;
    return number == 0;
}

int Dart::multiplier() const {
    switch (segment) {
        case Segment::Single:
        case Segment::Bull: return 1;
        case Segment::Double:
        case Segment::DoubleBull: return 2;
        case Segment::Treble: return 3;
        case Segment::Miss: return 0;
    }
    // Reached only for a segment value outside the enumerators.
    return 0;
}

int Dart::points() const {
    // Bull 25, double bull 50; a miss is neither bull nor number, so it scores 0.
    if (is_bull()) return 25 * multiplier();
    return is_number() ? number * multiplier() : 0;
}

std::string Dart::name() const {
    // Only the number rings print the number; the other segments have fixed words.
    const std::string n = std::to_string(number);
    switch (segment) {
        case Segment::Single: return "Single " + n;
        case Segment::Double: return "Double " + n;
        case Segment::Treble: return "Treble " + n;
        case Segment::Bull: return "Bull";
        case Segment::DoubleBull: return "Double Bull";
        case Segment::Miss: return "Miss";
    }
    return {};
}

std::string Dart::short_name() const {
    const std::string n = std::to_string(number);
    switch (segment) {
        case Segment::Single: return n;
        case Segment::Double: return "D" + n;
        case Segment::Treble: return "T" + n;
        case Segment::Bull: return "Bull";
        case Segment::DoubleBull: return "DBull";
        case Segment::Miss: return "Miss";
    }
    return {};
}

}  // namespace quendel
