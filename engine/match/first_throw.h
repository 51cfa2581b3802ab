#pragma once

#include <cstdint>
#include <vector>

#include "dart.h"

namespace quendel {

// The team (1..teams) a random draw makes the first to throw.
int drawn_starter(std::uint64_t draw, int teams);

// A bull-up settles who throws first: each team in play throws one dart at the bull in turn, and
// the nearest starts. The board's rings decide: the double bull beats the bull, which beats
// everything else. The teams tied for the best throw again, in the same order, until one alone
// is nearest.
class BullUp {
public:
    explicit BullUp(int teams);

    // The team to throw next; 0 once settled.
    int thrower() const;
    // Takes the thrower's dart; refuses a dart that is no dart, or any once settled.
    bool throw_dart(const Dart& dart);
    bool settled() const { return winner_ != 0; }
    int winner() const { return winner_; }
    // 1 for the first round; each tie among the best begins another, among them alone.
    int round() const { return round_; }
    // The teams throwing in this round, in order, and their darts so far.
    const std::vector<int>& throwers() const { return throwers_; }
    const std::vector<Dart>& darts() const { return darts_; }

private:
    std::vector<int> throwers_;
    std::vector<Dart> darts_;
    int round_ = 1;
    int winner_ = 0;
};

}  // namespace quendel
