/*
 * Decides who throws first. drawn_starter maps a random draw onto a team number. BullUp runs
 * rounds of one dart per remaining team. When a round is complete, the teams nearest the bull
 * stay; one alone wins, and a tie throws again among the tied teams.
 */
#include "first_throw.h"

#include <algorithm>

#include "match_rules.h"

namespace quendel {

namespace {

// How near the bull a dart landed, by its ring: higher is nearer.
int nearness(const Dart& dart) {
    switch (dart.segment) {
        case Dart::Segment::DoubleBull: return 2;
        case Dart::Segment::Bull: return 1;
        default: return 0;
    }
}

}  // namespace

int drawn_starter(std::uint64_t draw, int teams) {
    const int count = std::clamp(teams, kMinTeams, kMaxTeams);
    // Example: draw 7 with 3 teams gives 7 % 3 + 1 = team 2.
    return static_cast<int>(draw % static_cast<std::uint64_t>(count)) + 1;
}

BullUp::BullUp(int teams) {
    for (int team = 1; team <= std::clamp(teams, kMinTeams, kMaxTeams); ++team) throwers_.push_back(team);
}

// The next thrower is found by how many darts this round holds; 0 once settled.
int BullUp::thrower() const { return settled() ? 0 : throwers_[darts_.size()]; }

bool BullUp::throw_dart(const Dart& dart) {
    // Invalid darts are refused so they cannot take a thrower's turn in the round.
    if (settled() || !dart.is_valid()) return false;
    darts_.push_back(dart);
    // The round is judged only after every remaining team has thrown.
    if (darts_.size() < throwers_.size()) return true;

    int best = 0;
    for (const Dart& thrown : darts_) best = std::max(best, nearness(thrown));
    std::vector<int> nearest;
    for (std::size_t i = 0; i < darts_.size(); ++i) {
        if (nearness(darts_[i]) == best) nearest.push_back(throwers_[i]);
    }
    // Example: Bull, Bull, Miss keeps teams 1 and 2 for a new round; if all miss, all throw again.
    if (nearest.size() == 1) {
        winner_ = nearest.front();
        return true;
    }
    throwers_ = std::move(nearest);
    darts_.clear();
    ++round_;
    return true;
}

}  // namespace quendel
