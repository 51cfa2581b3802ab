#pragma once

#include <QCoreApplication>
#include <QString>

#include "main_window/scoreboard_print.h"
#include "match_state.h"

// The scoreboard's four boxes in words, for a screen reader: what the printed columns, tabs and
// mark symbols ("/", "X", "O") say to the eye.
struct ScoreboardReading {
    QString display;  // every team's score (and in Cricket its marks)
    QString round_num;
    QString team_no;  // the team to throw
    QString dart_num;

    bool operator==(const ScoreboardReading&) const = default;
};

class ScoreboardWords {
    Q_DECLARE_TR_FUNCTIONS(ScoreboardWords)
public:
    // The leg as it stands, with the teams' names (a team without one of its own is "Team N").
    static ScoreboardReading read(const quendel::MatchState& state, const quendel::TeamNames& names);
};
