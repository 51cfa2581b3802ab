#pragma once

#include <QDateTime>
#include <QString>

namespace quendel {

// Which match a record is: an id made when the match starts, the same each time the match is
// recorded again (after each leg, or after a restart from the saved game), and when it started.
struct MatchKey {
    QString id;         // unique among all matches; recording the same id again replaces its legs
    QDateTime started;  // kept to the millisecond, in UTC

    // A new id (a random UUID) for a match starting now.
    static MatchKey make_new();

    bool operator==(const MatchKey&) const = default;
};

}  // namespace quendel
