#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game_type.h"
#include "match_rules.h"

namespace quendel {

inline constexpr int kTeamSlots = 4;
// Cricket plays 15 to 20 and the bull; the bull is kept under 14, a number Cricket never uses.
inline constexpr int kBullTarget = 14;
inline constexpr int kLastTarget = 20;
inline constexpr int16_t kClosedMarks = 3;

inline constexpr int kTargetCount = kLastTarget - kBullTarget + 1;

// A value per team (1..4) and Cricket target (14..20), read and written as table[team][target]
// with the numbers players use. Both indexes must be in range; the rules check before they index.
template <typename T>
class TeamTargetTable {
public:
    template <typename Cell>
    class Row {
    public:
        explicit Row(Cell* cells) : cells_(cells) {}
        Cell& operator[](int target) const { return cells_[target - kBullTarget]; }

    private:
        Cell* cells_;
    };

    Row<T> operator[](int team) { return Row<T>(cells_[team - 1].data()); }
    Row<const T> operator[](int team) const { return Row<const T>(cells_[team - 1].data()); }

    bool operator==(const TeamTargetTable&) const = default;

private:
    std::array<std::array<T, kTargetCount>, kTeamSlots> cells_{};
};

// Everything about the leg in progress, and nothing about how it is shown: no names, no
// texts. It is a plain value: a new leg overwrites it, and the history keeps copies of it.
struct MatchState {
    bool game_done = false;  // a team has won; the turn no longer changes
    GameType game_type = GameType::None;
    TeamTargetTable<int16_t> marks{};
    std::array<int16_t, kTeamSlots + 1> score{};  // [team 1..4]
    bool game_on = false;  // a game has been started since the program began
    int16_t round_no = 0;
    int16_t team_count = 0;
    int16_t cur_team = 0;
    int16_t hit_num = 0;
    int16_t hit_mult = 0;
    int16_t high_score = 0;
    int16_t dart_no = 0;
    int16_t turn_start_score = 0;
    // The rules of the leg and who threw first in it; a game started the old way plays straight
    // in and out, standard Cricket, team 1 first.
    InRule in_rule = InRule::Straight;
    OutRule out_rule = OutRule::Straight;
    CricketVariant cricket_variant = CricketVariant::Standard;
    int16_t starter = 0;
    // 301/501: whether each team's darts score yet (always, under a straight in) [team 1..4].
    std::array<bool, kTeamSlots + 1> opened{};
    bool turn_start_opened = false;  // whether the team at the board had opened when its turn began

    bool operator==(const MatchState&) const = default;
};

inline bool is_team_slot(int team) { return team >= 1 && team <= kTeamSlots; }
inline bool is_cricket_target(int number) { return number >= kBullTarget && number <= kLastTarget; }

}  // namespace quendel
