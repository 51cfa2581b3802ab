#pragma once

#include <QString>

#include "match/match_play.h"

class QFontMetricsF;
class QLabel;
class QWidget;

// The line under the board in a match of more than one leg: the leg in progress, the legs (and
// sets) won per team and who threw first in the leg, such as
// "Leg 2 — Legs: Anna 1, Ben 0 — Ben threw first". Empty for a match of one leg (and before the
// first match), so that a quick game looks as it always has.
QString match_line_text(const quendel::MatchPlay* match);
// The same line as it fits `width` in a font of `metrics`: when it is too long the names are
// elided alike, as little as lets it fit; if that is not enough the standings give their figures
// only, in the order of the teams ("Legs: 1–0–0–0"); only if it still does not fit is the line
// elided.
QString match_line_text(const quendel::MatchPlay* match, const QFontMetricsF& metrics, qreal width);

// Shows the line for the match, fitted to the label, and the whole line as its tooltip when a
// name had to be shortened; hides it when there is none.
void show_match_line(QLabel* line, const quendel::MatchPlay* match);

// Creates the line hidden, at the foot of the strip under the board, below its key help.
QLabel* create_match_line(QWidget* strip);
