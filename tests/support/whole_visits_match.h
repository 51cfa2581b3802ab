#pragma once

// One leg of 301, double out, played action by action through the match with every way a visit
// ends: Player Change after one dart and before any dart, a bust on the second dart and a
// checkout on the second dart. Its figures are worked out by hand below; the engine's, the
// records' and the summary's tests all hold their figures against these. Plain C++.

#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

#include "match/match_play.h"
#include "match_statistics.h"

namespace quendel::testing {

struct PlayerChange {};
using Step = std::variant<Dart, PlayerChange>;

inline MatchSettings whole_visits_settings() {
    MatchSettings settings;
    settings.game = GameType::Game301;
    settings.out = OutRule::Double;
    settings.names = {"Anna", "Ben", "Team 3", "Team 4"};
    return settings;
}

// Anna throws first.
inline std::vector<Step> whole_visits_steps() {
    const PlayerChange f8;
    return {
        Dart::treble(20), Dart::treble(20), Dart::treble(20),  // 1 Anna  180, 121 left
        Dart::treble(20), f8,                                  // 2 Ben    60 and two off the board, 241
        f8,                                                    // 3 Anna  passes before a dart, 121
        Dart::treble(20), Dart::treble(20), Dart::treble(20),  // 4 Ben   180, 61
        Dart::treble(20), Dart::single(1), Dart::single(20),   // 5 Anna   81, 40
        Dart::single(11), f8,                                  // 6 Ben    11 and two off, 50
        Dart::single(20), Dart::doubled(20),                   // 7 Anna  20 then D20 busts: 40 again
        f8,                                                    // 8 Ben   passes at 50
        Dart::single(20), Dart::doubled(10),                   // 9 Anna  checks out 40 on her 2nd dart
    };
}

// The match with every step played; each step must be taken.
inline MatchPlay whole_visits_match() {
    MatchPlay match(whole_visits_settings());
    for (const Step& step : whole_visits_steps()) {
        const std::optional<Outcome> out = std::holds_alternative<Dart>(step)
                                               ? match.throw_dart(std::get<Dart>(step))
                                               : match.change_player();
        if (!out) throw std::logic_error("a step of the whole-visits match was refused");
    }
    return match;
}

// Every visit that did not win counts three darts; the winning one the two it used.
// Anna: visits 1, 3, 5, 7 (3 darts each) and 9 (2): 14 darts; 180 + 0 + 81 + 0 + 40 = 301.
//   First nine: visits 1, 3 and 5: 9 darts, 180 + 0 + 81 = 261.
//   At a finish (50, or even from 2 to 40 left): visit 7's S20 at 40 and D20 at 20 (its third
//   dart, after the bust, at none); visit 9's S20 at 40 and D10 at 20: 4 darts, 1 leg.
//   Average 301 * 3 / 14 = 64.50; first nine 261 / 3 = 87.00; checkout 1 / 4 = 25 %;
//   best leg 14 darts; highest finish 40.
inline TeamFigures whole_visits_anna() {
    return {.darts = 14, .points = 301, .first_nine_darts = 9, .first_nine_points = 261, .checkout_darts = 4,
            .legs_won = 1, .visits_180 = 1, .highest_finish = 40, .fewest_darts_won = 14};
}
// Ben: visits 2, 4, 6, 8, three darts each: 12 darts; 60 + 180 + 11 + 0 = 251.
//   First nine: visits 2, 4 and 6: 9 darts, 251.
//   At a finish: visit 6's two darts off the board with 50 left, visit 8's three at 50: 5.
//   Average 251 * 3 / 12 = 62.75; first nine 251 / 3 = 83.67; checkout 0 / 5 = 0 %.
inline TeamFigures whole_visits_ben() {
    return {.darts = 12, .points = 251, .first_nine_darts = 9, .first_nine_points = 251, .checkout_darts = 5,
            .visits_180 = 1};
}

// The visits as the account keeps them: team, darts entered, darts counted.
struct VisitCount {
    int team = 0;
    int entered = 0;
    int counted = 0;
};
inline std::vector<VisitCount> whole_visits_counts() {
    return {{1, 3, 3}, {2, 1, 3}, {1, 0, 3}, {2, 3, 3}, {1, 3, 3}, {2, 1, 3}, {1, 2, 3}, {2, 0, 3}, {1, 2, 2}};
}

// The account as it was kept before visits had a length: no passes, each visit the darts entered.
inline MatchRecord as_kept_before(MatchRecord record) {
    for (LegRecord& leg : record.legs) {
        std::vector<Visit> kept;
        for (Visit& visit : leg.visits) {
            if (visit.darts.empty()) continue;
            visit.length = static_cast<int>(visit.darts.size());
            kept.push_back(visit);
        }
        leg.visits = kept;
    }
    return record;
}

}  // namespace quendel::testing
