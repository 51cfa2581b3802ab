#pragma once

#include <array>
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

    LegRules leg_rules() const { return {game, in, out, cricket}; }
    bool operator==(const MatchSettings&) const = default;
};

// The name a team slot (1..4) has when nobody has named it: "Team 1".
inline std::string default_team_name(int team) { return "Team " + std::to_string(team); }

}  // namespace quendel
