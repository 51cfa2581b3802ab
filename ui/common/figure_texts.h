#pragma once

#include <QString>

#include <optional>

#include "match_statistics.h"

// How the windows write a player's figures: the same words in the match summary and the
// statistics window.

// Shown where a figure does not apply to the game or has no value yet: an en dash.
inline const QString kNoFigure = QStringLiteral("\u2013");

// Two decimals ("57.33"), or kNoFigure.
QString decimal_figure(std::optional<double> value);
// The count, or kNoFigure while it is none (no finish, no leg won yet).
QString count_figure(int count);
// "37.5% (3/8)": the rate, the legs won and the darts at a finishing double; or kNoFigure.
QString checkout_figure(const quendel::TeamFigures& team);
