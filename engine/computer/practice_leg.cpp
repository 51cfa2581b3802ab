#include "computer/practice_leg.h"

#include <algorithm>
#include <optional>

#include "computer/computer_levels.h"
#include "computer/computer_turn.h"

namespace quendel {

namespace {

MatchSettings practice_settings(const LegRules& rules, int level, std::uint64_t seed) {
    MatchSettings settings;
    settings.game = rules.game;
    settings.in = rules.in;
    settings.out = rules.out;
    settings.cricket = rules.cricket;
    settings.teams = 2;
    settings.names[0] = default_computer_name(level);
    settings.computer_levels = {level, kPerson, kPerson, kPerson};
    settings.computer_seed = seed;
    return settings;
}

// spread_mm: none for the level's own.
PracticeLeg play(const LegRules& rules, int level, std::optional<double> spread_mm, std::uint64_t seed,
                 int dart_limit) {
    PracticeLeg leg{MatchPlay(practice_settings(rules, level, seed)), {}};
    while (!leg.finished() && static_cast<int>(leg.throws.size()) < dart_limit) {
        const std::optional<ComputerThrow> thrown =
            spread_mm ? computer_throw(leg.match, *spread_mm) : computer_throw(leg.match);
        if (!thrown) {
            leg.match.change_player();  // nobody at the board for the other slot
            continue;
        }
        if (!leg.match.throw_dart(thrown->dart)) break;  // the leg takes every dart the computer throws
        leg.throws.push_back(*thrown);
    }
    return leg;
}

}  // namespace

PracticeLeg play_practice_leg(const LegRules& rules, int level, std::uint64_t seed, int dart_limit) {
    const int within = std::clamp(level, 1, kComputerLevels);
    return play(rules, within, std::nullopt, seed, dart_limit);
}

PracticeLeg play_practice_leg_with_spread(const LegRules& rules, double spread_mm, std::uint64_t seed,
                                          int dart_limit) {
    // The level only marks the slot as the computer's; the spread is the one given.
    return play(rules, 1, spread_mm, seed, dart_limit);
}

}  // namespace quendel
