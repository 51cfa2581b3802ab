#pragma once

#include <QSqlDatabase>
#include <QSqlError>

namespace quendel {

// The step that gives every recorded visit its length, inside the caller's transaction: each
// match is read, brought to the count leagues keep (passes put back, every visit that did not
// win its leg three darts), and its legs, visits, darts and kept figures written again.
bool count_whole_visits(QSqlDatabase db, QSqlError* error);

}  // namespace quendel
