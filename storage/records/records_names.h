#pragma once

#include <QString>

#include "dart.h"
#include "match_rules.h"

namespace quendel {

// The words the records store for the rules and how they are read back (the default for a word
// they do not know).
QString game_word(GameType game);        // "Cricket", "301", "501"
QString in_rule_word(InRule rule);       // "Straight", "Double", "Master"
QString out_rule_word(OutRule rule);     // "Straight", "Double", "Master"
QString cricket_word(CricketVariant v);  // "Standard", "CutThroat"
GameType game_from_word(const QString& word);
InRule in_rule_from_word(const QString& word);
OutRule out_rule_from_word(const QString& word);
CricketVariant cricket_from_word(const QString& word);

// A dart's segment as stored (Dart::Segment's number) and back.
int segment_code(Dart::Segment segment);
Dart::Segment segment_from_code(int code);
QString segment_word(Dart::Segment segment);  // "Miss", "Single", "Double", "Treble", "Bull", "DoubleBull"

}  // namespace quendel
