#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game_type.h"

namespace quendel {

// How a team may start scoring in 301 and 501.
enum class InRule {
    Straight,  // any dart scores
    Double,    // nothing scores until a double (that dart scores)
    Master,    // nothing scores until a double or a treble (that dart scores)
};

// How a team may finish in 301 and 501.
enum class OutRule {
    Straight,  // any dart that leaves exactly 0
    Double,    // only a double (the double bull included) that leaves 0; leaving 1 is a bust
    Master,    // a double or a treble that leaves 0; leaving 1 is a bust
};

// How the players settle who throws first in a match's first leg.
enum class FirstThrow {
    Chosen,  // the team they chose (team 1 unless they chose another)
    Random,  // drawn when the match starts
    BullUp,  // each team throws one dart at the bull; the nearest starts
};

enum class CricketVariant {
    Standard,   // points beyond the third mark go to the thrower
    CutThroat,  // they go to every other team that has the number open; the fewest points wins
};

// The rules of one leg as a value.
struct LegRules {
    GameType game = GameType::Cricket;
    InRule in = InRule::Straight;
    OutRule out = OutRule::Straight;
    CricketVariant cricket = CricketVariant::Standard;

    int start_score() const { return quendel::start_score(game); }
    bool operator==(const LegRules&) const = default;
};

inline constexpr int kMaxTeams = 4;
inline constexpr int kMinTeams = 2;
inline constexpr int kMaxNameLength = 24;
inline constexpr int kMaxLegsToWinSet = 11;
inline constexpr int kMaxSetsToWinMatch = 7;
inline constexpr int kPerson = 0;  // a team slot's computer level when a person throws for it
inline constexpr int kMaxComputerLevel = 9;
// The time between the computer's darts at the board, in milliseconds: a pace a person follows.
inline constexpr int kDefaultComputerPaceMs = 800;
inline constexpr int kFastestComputerPaceMs = 200;
inline constexpr int kSlowestComputerPaceMs = 3000;

// What the players choose before a match: the game, the teams and their names, the rules and
// the match's length. The defaults are the quick game: one leg, straight in and out.
struct MatchSettings {
    GameType game = GameType::Cricket;
    int teams = 2;
    std::array<std::string, kMaxTeams> names{"Team 1", "Team 2", "Team 3", "Team 4"};
    InRule in = InRule::Straight;
    OutRule out = OutRule::Straight;
    CricketVariant cricket = CricketVariant::Standard;
    int legs_to_win_set = 1;    // first to 1..11 legs wins a set
    int sets_to_win_match = 1;  // first to 1..7 sets wins the match; 1 means no sets
    // Who throws for each team: a person (kPerson) or the computer at level 1..9. At least one
    // team in play is a person.
    std::array<int, kMaxTeams> computer_levels{};
    // Where the computer's random draws begin in this match (chosen when it starts), so that the
    // match replays and resumes with the same darts.
    std::uint64_t computer_seed = 0;
    // Who throws first: how the players settle it, and the team (1..teams) that throws first in
    // the first leg once settled. Later legs go round the teams from there.
    FirstThrow first_throw = FirstThrow::Chosen;
    int first_starter = 1;
    // 301/501: plain digits and Enter enter a visit's total rather than a single dart.
    bool totals_first = false;

    LegRules leg_rules() const { return {game, in, out, cricket}; }
    // The name of team 1..4; empty for no team.
    std::string name_of(int team) const { return team >= 1 && team <= kMaxTeams ? names[team - 1] : std::string(); }
    // team: 1..4.
    bool is_computer(int team) const { return team >= 1 && team <= kMaxTeams && computer_levels[team - 1] != kPerson; }
    bool has_computer() const {
        for (int team = 1; team <= teams; ++team) {
            if (is_computer(team)) return true;
        }
        return false;
    }
    // Somebody is at the board: a team in play is a person's.
    bool has_person() const {
        for (int team = 1; team <= teams; ++team) {
            if (!is_computer(team)) return true;
        }
        return false;
    }
    bool operator==(const MatchSettings&) const = default;
};

// The name a team slot (1..4) has when nobody has named it: "Team 1".
inline std::string default_team_name(int team) { return "Team " + std::to_string(team); }
// The name a computer's team has when nobody has named it: "Computer (level 5)".
inline std::string default_computer_name(int level) { return "Computer (level " + std::to_string(level) + ")"; }
// Whether a name is one a computer's team has when nobody named it, at any level.
inline bool is_default_computer_name(const std::string& name) {
    for (int level = 1; level <= kMaxComputerLevel; ++level) {
        if (name == default_computer_name(level)) return true;
    }
    return false;
}

}  // namespace quendel
