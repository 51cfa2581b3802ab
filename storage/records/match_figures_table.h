#pragma once

#include <QSqlDatabase>
#include <QSqlError>

#include "match_record.h"

namespace quendel {

// The match_figures table: each team's figures of a match, worked out from its darts by the
// match statistics, kept beside the darts so the statistics read one row per match.

// Writes the rows of one recorded match (its old rows are gone), inside the caller's transaction.
bool write_match_figures(QSqlDatabase db, qint64 match_id, const MatchRecord& match, QSqlError* error);

}  // namespace quendel
