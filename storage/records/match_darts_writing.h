#pragma once

#include <QtGlobal>

#include "match_record.h"
#include "records/records_transaction.h"

namespace quendel {

// The legs, visits and darts of a recorded match and its kept figures, written afresh (what the
// match had before is gone), inside the transaction t.
void write_match_darts(Transaction& t, qint64 match_id, const MatchRecord& match);

}  // namespace quendel
