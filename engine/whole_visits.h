#pragma once

#include "match_record.h"

namespace quendel {

// An account kept before visits had a length counted only the darts entered, and a visit passed
// with Player Change before its first dart was not kept at all. This brings such an account to
// the count leagues keep: a pass is put back wherever the order of turns shows a team missing
// (each a visit of three darts that missed the board), and every visit that did not win its leg
// counts three darts. The last visit of an unfinished leg may still have been on when the
// account was kept: it keeps the darts it has.
MatchRecord with_whole_visits(MatchRecord record);

}  // namespace quendel
