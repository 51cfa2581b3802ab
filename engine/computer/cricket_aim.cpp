/*
 * Picks a Cricket aim by choosing a number through a chain of rules, each tried only when the ones
 * before found none, then turning that number into a target. highest walks the numbers from 20
 * down to the bull and returns the first that passes its test, or 0 when none does.
 */
#include "computer/cricket_aim.h"

#include <algorithm>

namespace quendel {

namespace {

// The Cricket numbers from the most points down; the bull comes last, as players close it.
constexpr std::array<int, 7> kHighestFirst = {20, 19, 18, 17, 16, 15, 25};

Dart target_for(int number) { return number == 25 ? Dart::double_bull() : Dart::treble(number); }

template <typename Wanted>
int highest(Wanted wanted) {
    for (int number : kHighestFirst) {
        if (wanted(number)) return number;
    }
    return 0;
}

}  // namespace

Dart aim_cricket(const CricketSituation& s) {
    // A thrower index outside the teams gets T20 instead of an out-of-range read.
    if (s.thrower < 0 || s.thrower >= static_cast<int>(s.teams.size())) return Dart::treble(20);
    const CricketTeamBoard& mine = s.teams[static_cast<std::size_t>(s.thrower)];
    std::vector<const CricketTeamBoard*> others;
    for (std::size_t i = 0; i < s.teams.size(); ++i) {
        if (static_cast<int>(i) != s.thrower) others.push_back(&s.teams[i]);
    }
    // With no other teams, any_of is false for every number, so only the last rule can pick.
    auto any_other_open = [&](int n) {
        return std::any_of(others.begin(), others.end(), [n](const CricketTeamBoard* t) { return !t->closed(n); });
    };
    auto any_other_closed = [&](int n) {
        return std::any_of(others.begin(), others.end(), [n](const CricketTeamBoard* t) { return t->closed(n); });
    };
    auto open_for_me = [&](int n) { return !mine.closed(n); };

    int number = 0;
    if (s.variant == CricketVariant::Standard) {
        int best_other = 0;
        for (const CricketTeamBoard* t : others) best_other = std::max(best_other, t->points);
        // Example: behind 40 to 60, with 20 closed and another team's 20 open, the aim is T20.
        if (mine.points < best_other) number = highest([&](int n) { return mine.closed(n) && any_other_open(n); });
        if (number == 0) number = highest([&](int n) { return open_for_me(n) && any_other_open(n); });
    } else {
        const CricketTeamBoard* leader = nullptr;
        for (const CricketTeamBoard* t : others) {
            // The leader is the other team with the fewest points; on a tie, the first team found
            // stays.
            if (leader == nullptr || t->points < leader->points) leader = t;
        }
        // With fewer points than every other team it skips hurting the leader and goes straight to
        // closing.
        if (leader != nullptr && leader->points <= mine.points) {
            number = highest([&](int n) { return mine.closed(n) && !leader->closed(n); });
        }
        if (number == 0) number = highest([&](int n) { return open_for_me(n) && any_other_closed(n); });
    }
    if (number == 0) number = highest(open_for_me);
    // Everything closed and nothing to score: the board's best dart.
    return number == 0 ? Dart::treble(20) : target_for(number);
}

}  // namespace quendel
