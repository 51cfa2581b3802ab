#pragma once

#include <QDateTime>

#include <cstdint>
#include <optional>
#include <vector>

#include "match_statistics.h"
#include "records/records_database.h"

// What the statistics window shows of a player, added up from the figures kept per match. The
// figures themselves are the match statistics' (TeamFigures): counts added together, averages
// and percentages worked out from the sums. 301 and 501 are added together; Cricket apart, as a
// Cricket point is no 501 point.

// A span of time; an open end takes in everything on that side.
struct Period {
    std::optional<QDateTime> from;  // inclusive
    std::optional<QDateTime> to;    // exclusive
    bool contains(const QDateTime& when) const { return (!from || when >= *from) && (!to || when < *to); }
};

struct PlayerTotals {
    int matches = 0;
    int matches_won = 0;
    int legs = 0;  // legs finished in those matches
    int legs_won = 0;
    quendel::TeamFigures countdown;  // 301 and 501
    quendel::TeamFigures cricket;

    bool operator==(const PlayerTotals&) const = default;
};

// The player's totals over the matches played in the period.
PlayerTotals player_totals(const std::vector<quendel::MatchFiguresRow>& rows, std::int64_t player,
                           const Period& period = {});

// One point of the chart: a 301 or 501 match in which the player threw, and the three-dart
// average of every such match up to it (all points over all darts, not an average of averages).
struct AveragePoint {
    QDateTime played_at;
    double average = 0;
    double running_average = 0;
    bool operator==(const AveragePoint&) const = default;
};
// Oldest first; rows come newest first.
std::vector<AveragePoint> average_points(const std::vector<quendel::MatchFiguresRow>& rows, std::int64_t player,
                                         const Period& period = {});

// Two players in the matches they played against each other (on different teams).
struct HeadToHead {
    int matches = 0;
    PlayerTotals player;
    PlayerTotals opponent;
};
HeadToHead head_to_head(const std::vector<quendel::MatchFiguresRow>& rows, std::int64_t player,
                        std::int64_t opponent, const Period& period = {});
