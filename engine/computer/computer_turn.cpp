#include "computer/computer_turn.h"

#include "computer/computer_levels.h"
#include "computer/computer_player.h"
#include "dart_entry.h"

namespace quendel {

namespace {

// SplitMix64's finaliser: neighbouring places in the log get unrelated seeds.
std::uint64_t mixed(std::uint64_t seed, std::uint64_t place) {
    std::uint64_t z = seed + (place + 1) * 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

CountdownSituation countdown_situation(const MatchState& leg) {
    const int team = leg.cur_team;
    return {leg.score[team], 3 - leg.dart_no, leg.in_rule, leg.out_rule, leg.opened[team]};
}

CricketSituation cricket_situation(const MatchState& leg) {
    CricketSituation situation;
    situation.variant = leg.cricket_variant;
    situation.darts_in_hand = 3 - leg.dart_no;
    for (int team = 1; team <= leg.team_count; ++team) {
        CricketTeamBoard board;
        for (int number = 15; number <= kLastTarget; ++number) board.marks_on(number) = leg.marks[team][number];
        board.marks_on(25) = leg.marks[team][kBullTarget];
        board.points = leg.score[team];
        situation.teams.push_back(board);
    }
    situation.thrower = leg.cur_team - 1;
    return situation;
}

}  // namespace

bool computer_to_throw(const MatchPlay& match) {
    const MatchState& leg = match.leg();
    return !match.won() && leg.game_on && !leg.game_done && match.settings().is_computer(leg.cur_team);
}

std::optional<ComputerThrow> computer_throw(const MatchPlay& match) {
    if (!computer_to_throw(match)) return std::nullopt;
    return computer_throw(match, computer_spread_mm(match.settings().computer_levels[match.leg().cur_team - 1]));
}

std::optional<ComputerThrow> computer_throw(const MatchPlay& match, double spread_mm) {
    if (!computer_to_throw(match)) return std::nullopt;
    const MatchState& leg = match.leg();
    ComputerPlayer player =
        ComputerPlayer::with_spread(spread_mm, mixed(match.settings().computer_seed, match.done_count()));
    ComputerThrow thrown = leg.game_type == GameType::Cricket ? player.throw_dart(cricket_situation(leg))
                                                              : player.throw_dart(countdown_situation(leg));
    // A number Cricket does not play counts as a miss there, as it does when a person throws it.
    thrown.dart = as_played(leg, thrown.dart);
    return thrown;
}

Dart computer_bull_up_dart(int level, std::uint64_t seed, std::uint64_t place) {
    // Far past any place in a match's log, so that no dart of the match meets the same draw.
    constexpr std::uint64_t kBullUpPlaces = 0xB011'0000'0000'0000ULL;
    DartThrower thrower(computer_spread_mm(level), mixed(seed, kBullUpPlaces + place));
    return thrower.throw_at(Dart::double_bull()).dart;
}

}  // namespace quendel
