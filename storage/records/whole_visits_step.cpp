/*
 * Rewrites each stored match with whole visits, writing its darts through a Transaction taken
 * within db and handing back that transaction's error on failure.
 */
#include "records/whole_visits_step.h"

#include "records/match_darts_writing.h"
#include "records/match_loading.h"
#include "whole_visits.h"

namespace quendel {

bool count_whole_visits(QSqlDatabase db, QSqlError* error) {
    return for_each_stored_match(
        db,
        [&db](qint64 id, const MatchRecord& match, QSqlError* failed) {
            Transaction t = Transaction::within(db);
            write_match_darts(t, id, with_whole_visits(match));
            // Success is judged by the transaction after the write, not by the write call.
            if (t.ok()) return true;
            *failed = t.error();
            return false;
        },
        error);
}

}  // namespace quendel
