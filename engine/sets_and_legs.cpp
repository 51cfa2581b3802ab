#include "sets_and_legs.h"

namespace quendel {

SetsAndLegs sets_and_legs(const MatchRecord& record) {
    SetsAndLegs standing;
    std::array<int, kMaxTeams> in_set{};  // legs won in the set being counted
    int set_number = 0;
    for (const LegRecord& leg : record.legs) {
        if (leg.set_number != set_number) {
            in_set = {};
            set_number = leg.set_number;
        }
        if (leg.winner < 1 || leg.winner > kMaxTeams) continue;
        const int team = leg.winner - 1;
        ++standing.legs[team];
        // The leg that brings a team to the set's count of legs wins it that set.
        if (++in_set[team] == record.settings.legs_to_win_set) ++standing.sets[team];
    }
    return standing;
}

}  // namespace quendel
