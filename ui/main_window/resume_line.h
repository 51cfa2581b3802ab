#pragma once

#include <QString>

#include "match_rules.h"
#include "match_state.h"

class QLabel;
class QWidget;

// The line under the setup panels that says which unfinished saved game Resume Game brings
// back: "Resume: 501, Team 2 to throw, round 4 — File > Resume Game, or Ctrl+R".
QString resume_line_text(const quendel::MatchState& leg, const quendel::MatchSettings& settings);

// Creates the line hidden, at its place on the client area, in front of the scoreboard box.
QLabel* create_resume_line(QWidget* client);
