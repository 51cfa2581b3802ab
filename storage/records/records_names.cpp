/*
 * Turns match rules and dart segments into the words and numbers the records store, and reads them
 * back. Rule names, the game type and the cricket variant go as words, and a segment as its enum
 * number. Reading back never fails: an unknown word or an out-of-range code turns into a default
 * value. Matching is case-sensitive, so "double" is not read as "Double".
 */
#include "records/records_names.h"

namespace quendel {

QString game_word(GameType game) {
    switch (game) {
        case GameType::Cricket: return "Cricket";
        case GameType::Game301: return "301";
        case GameType::Game501: return "501";
        // None, and any other value outside the named cases, is written as "None".
        case GameType::None: break;
    }
    return "None";
}

namespace {
// The in and out rules share these words through their enum numbers: 1 gives "Double", 2 gives
// "Master" and every other number "Straight". rule_from_word gives 0 for any word it does not
// know.
QString rule_word(int rule) {
    switch (rule) {
        case 1: return "Double";
        case 2: return "Master";
        default: return "Straight";
    }
}
int rule_from_word(const QString& word) { return word == "Double" ? 1 : word == "Master" ? 2 : 0; }
}  // namespace

QString in_rule_word(InRule rule) { return rule_word(int(rule)); }
QString out_rule_word(OutRule rule) { return rule_word(int(rule)); }
// Every variant but CutThroat is written as "Standard", and any word but "CutThroat" reads back as
// Standard.
QString cricket_word(CricketVariant v) { return v == CricketVariant::CutThroat ? "CutThroat" : "Standard"; }

GameType game_from_word(const QString& word) {
    if (word == "Cricket") return GameType::Cricket;
    if (word == "301") return GameType::Game301;
    if (word == "501") return GameType::Game501;
    return GameType::None;
}
InRule in_rule_from_word(const QString& word) { return InRule(rule_from_word(word)); }
OutRule out_rule_from_word(const QString& word) { return OutRule(rule_from_word(word)); }
CricketVariant cricket_from_word(const QString& word) {
    return word == "CutThroat" ? CricketVariant::CutThroat : CricketVariant::Standard;
}

int segment_code(Dart::Segment segment) { return int(segment); }

Dart::Segment segment_from_code(int code) {
    // Only codes from 0 up to DoubleBull's number become a segment; -1, or a code above
    // DoubleBull, reads as Miss.
    return code >= 0 && code <= int(Dart::Segment::DoubleBull) ? Dart::Segment(code) : Dart::Segment::Miss;
}

QString segment_word(Dart::Segment segment) {
    switch (segment) {
        case Dart::Segment::Single: return "Single";
        case Dart::Segment::Double: return "Double";
        case Dart::Segment::Treble: return "Treble";
        case Dart::Segment::Bull: return "Bull";
        case Dart::Segment::DoubleBull: return "DoubleBull";
        case Dart::Segment::Miss: break;
    }
    return "Miss";
}

}  // namespace quendel
