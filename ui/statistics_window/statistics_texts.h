#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "match_record.h"
#include "player_totals.h"

// The words and numbers the statistics window shows, worked out apart from the widgets.

// The rows of the figures table, and the texts of one column of it, row by row.
QStringList figure_labels();
QStringList figure_texts(const PlayerTotals& totals);

// A match in the player's list: "2026-03-01 19:30", "501", "Anna", "Won 3–1", "62.40"; a match
// of sets is told in sets: "Won 2–1 sets".
struct MatchLine {
    QString date, game, against, result, average;
};
MatchLine match_line(const quendel::MatchFiguresRow& row, std::int64_t player);

// The legs of a match as the player's team threw them: leg, started by, won by, darts, average.
// In a match of sets each set has a line of its own (its figures those of its legs), its legs
// under it.
struct LegLine {
    QStringList cells;
    bool set = false;  // the line of a set
};
std::vector<LegLine> leg_lines(const quendel::MatchRecord& match, int team);

// "4 matches in All time: 3 won, 1 lost", and the rows figure, player, opponent.
QString head_to_head_summary(const HeadToHead& versus, const QString& period);
std::vector<QStringList> head_to_head_lines(const HeadToHead& versus);
