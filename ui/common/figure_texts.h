#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

#include "match_statistics.h"

// How the windows write a player's figures: the same words in the match summary and the
// statistics window, decimals as the language writes them ("57.33", "57,33").

// Shown where a figure does not apply to the game or has no value yet: an en dash.
inline const QString kNoFigure = QStringLiteral("\u2013");

// Two decimals ("57.33"), or kNoFigure.
QString decimal_figure(std::optional<double> value);
// The count, or kNoFigure while it is none (no finish, no leg won yet).
QString count_figure(int count);
// "37.5% (3/8)": the rate, the legs won and the darts at a finishing double; or kNoFigure.
QString checkout_figure(const quendel::TeamFigures& team);
// When a match was played, in local time: "2026-05-01 20:15" in English, as the locale writes it
// in another language ("01.05.26 20:15").
QString date_time_figure(const QDateTime& when);
