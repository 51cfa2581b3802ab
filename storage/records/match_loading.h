#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <vector>

#include "records/records_database.h"

namespace quendel {

// Reads whole matches, every dart, on a connection: those whose id the filter (a SELECT of match
// ids, its ? bound to values in order) picks, newest first.
std::vector<StoredMatch> load_stored_matches(QSqlDatabase db, const QString& filter,
                                             const std::vector<QVariant>& values, QString* error);

}  // namespace quendel
