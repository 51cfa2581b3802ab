#pragma once

#include <QString>

#include <array>
#include <vector>

#include "game_type.h"
#include "match/match_play.h"

// One team's line on the scoreboard window.
struct TeamContent {
    int team = 0;       // 1 to 4
    QString name;       // as the main window prints it: "Team 1"
    QString score;      // what is left in 301 and 501, the points in Cricket
    QString standing;   // in a match of more than one leg: "Legs 1", "Sets 1  Legs 2", with "▶" for the leg's starter
    QString way_out;    // 301 and 501, for the team throwing: the shortest finish this turn under the out rule ("T20 D20")
    QString checkout;   // 301 and 501 under double out: the match's checkout percentage ("33.3%")
    QString rate;       // the three-dart average ("90.0") or, in Cricket, marks per round ("2.33")
    QString darts;      // darts thrown
    std::array<int, quendel::kTargetCount> marks{};  // Cricket: marks on 20 down to 15, then the bull
    bool throwing = false;  // whose turn it is; once the game is won, the winner
};

// Everything the scoreboard window shows, read from the match.
struct ScoreboardContent {
    quendel::GameType game = quendel::GameType::None;
    bool won = false;
    bool standing = false;  // a match of more than one leg: each team's legs (and sets) are shown
    bool checkout = false;  // 301 and 501 under double out: the checkout percentage is shown
    QString game_name;   // "CRICKET", "301", "501"
    QString round;       // "Round 3"
    QString status;      // "Team 2 to throw", "Team 2 wins!"
    QString turn_darts;  // the turn's darts, then what is typed, the ones to come as dashes: "T20  19  –"
    std::vector<TeamContent> teams;
};

// The Cricket targets in the order the window shows them: 20 down to 15, then the bull.
inline int cricket_target_at(int column) { return column < 6 ? quendel::kLastTarget - column : quendel::kBullTarget; }

// typed: what is typed for the next dart ("T2"), shown after the darts of the turn. Null
// match: none has been started yet.
ScoreboardContent scoreboard_content(const quendel::MatchPlay* match, const QString& typed = {});
