#pragma once

#include <QString>

#include "match/match_play.h"

class QLabel;
class QWidget;

// The line under the board in a match of more than one leg: the leg in progress, the legs (and
// sets) won per team and who threw first in the leg, such as
// "Leg 2 — Legs: Anna 1, Ben 0 — Ben threw first". Empty for a match of one leg (and before the
// first match), so that a quick game looks as it always has.
QString match_line_text(const quendel::MatchPlay* match);

// Creates the line hidden, at the foot of the strip under the board, below its key help.
QLabel* create_match_line(QWidget* strip);
