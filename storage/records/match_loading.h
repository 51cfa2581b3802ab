#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

#include "records/records_database.h"

namespace quendel {

// Reads whole matches, every dart, on a connection: those whose id the filter (a SELECT of match
// ids, its ? bound to values in order) picks, newest first.
std::vector<StoredMatch> load_stored_matches(QSqlDatabase db, const QString& filter,
                                             const std::vector<QVariant>& values, QString* error);

// Goes through every recorded match, a few hundred at a time, with its row's id; stops at the
// first one `each` fails on (it sets the error).
bool for_each_stored_match(QSqlDatabase db, const std::function<bool(qint64, const MatchRecord&, QSqlError*)>& each,
                           QSqlError* error);

// The match's own columns of a query row that begins "id, uid, played_at, game, teams, in_rule,
// out_rule, cricket_variant, legs_to_win_set, sets_to_win_match": its key and its settings.
void read_match_columns(const QSqlQuery& q, MatchKey& key, MatchSettings& settings);

}  // namespace quendel
