#pragma once

#include <string>

namespace quendel {

// What one dart hit: a single, double or treble of 1 to 20, the bull, the double bull, or
// nothing that scores (a miss). Every way of entering a dart produces one of these.
struct Dart {
    enum class Segment { Miss, Single, Double, Treble, Bull, DoubleBull };

    Segment segment = Segment::Miss;
    int number = 0;  // 1 to 20 for a single, double or treble; 0 otherwise

    static Dart single(int n) { return {Segment::Single, n}; }
    static Dart doubled(int n) { return {Segment::Double, n}; }
    static Dart treble(int n) { return {Segment::Treble, n}; }
    // A ring of a number by its multiplier: 1 single, 2 double, 3 treble.
    static Dart ring(int n, int multiplier);
    static Dart bull() { return {Segment::Bull, 0}; }
    static Dart double_bull() { return {Segment::DoubleBull, 0}; }
    static Dart miss() { return {Segment::Miss, 0}; }

    // A number ring with a number outside 1..20 (or one of the others with a number) is no dart.
    bool is_valid() const;
    bool is_number() const { return segment == Segment::Single || segment == Segment::Double || segment == Segment::Treble; }
    bool is_bull() const { return segment == Segment::Bull || segment == Segment::DoubleBull; }
    // 1 for a single or the bull, 2 for a double or the double bull, 3 for a treble, 0 for a miss.
    int multiplier() const;
    // What it takes off in 301 and 501: the bull 25, the double bull 50.
    int points() const;

    // "Treble 20", "Double 5", "Single 1", "Bull", "Double Bull", "Miss", for tests' and logs'
    // messages; the windows word a dart themselves (ui/common/match_words.h).
    std::string name() const;
    // "T20", "D5", "1", "Bull", "DBull", "Miss": the dart as the saved game and the CSV export write it.
    std::string short_name() const;

    bool operator==(const Dart&) const = default;
};

}  // namespace quendel
