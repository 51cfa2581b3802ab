#pragma once

#include <QString>

#include "match/first_throw.h"
#include "match_rules.h"

// The line under the board while a bull-up settles who throws first: the darts of its round so
// far and who is to throw at the bull, such as "Bull-up: Anna Bull, Ben T20 — Cy to throw at the bull".
// A round among the tied names them: "Bull-up again, Anna and Cy: Anna Miss — Cy to throw at the bull".
QString bull_up_line_text(const quendel::BullUp& bull_up, const quendel::MatchSettings& settings);
