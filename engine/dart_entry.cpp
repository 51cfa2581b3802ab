/*
 * Builds DartEntry's text one key at a time, keeping ring prefixes as "D" and "T". It reads that
 * text as a single dart or as a visit total. read_number rejects leading zeros and trailing junk.
 * as_played turns a Cricket number the leg does not offer into a miss.
 */
#include "dart_entry.h"

#include "match/leg_play.h"

#include <charconv>

namespace quendel {

namespace {

// The prefix a key stands for, or 0 for a key that is no prefix.
char prefix_of(char key) {
    // Lowercase and keypad keys map to the same letter, so "t20", "*20" and "T20" are stored
    // alike.
    switch (key) {
        case 'd':
        case 'D':
        case '/': return 'D';
        case 't':
        case 'T':
        case '*': return 'T';
        default: return 0;
    }
}

bool is_digit(char key) { return key >= '0' && key <= '9'; }

// A number as written: digits without a leading zero, or "0" itself.
std::optional<int> read_number(std::string_view digits) {
    // "07" is refused while "0" alone reads as 0, which read_dart takes as a miss.
    if (digits.empty() || (digits.size() > 1 && digits.front() == '0')) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars must use every character and fit an int: "2D" or a huge number gives none.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace

bool DartEntry::is_entry_key(char key) { return is_digit(key) || prefix_of(key) != 0 || key == kTotalKey; }

bool DartEntry::type(char key) {
    // Entries hold at most kMaxLength characters; further keys are refused and leave the text
    // unchanged.
    if (!is_entry_key(key) || text_.size() >= kMaxLength) return false;
    // The total's mark opens an entry; a total takes digits only.
    if (key == kTotalKey && !text_.empty()) return false;
    if (!is_digit(key) && !text_.empty() && text_.front() == kTotalKey) return false;
    const char shown = is_digit(key) || key == kTotalKey ? key : prefix_of(key);
    text_.push_back(shown);
    return true;
}

void DartEntry::erase_last() {
    if (!text_.empty()) text_.pop_back();
}

bool DartEntry::is_total() const {
    if (!text_.empty() && text_.front() == kTotalKey) return true;
    // With totals first, only a leading digit makes a total; a leading "D" or "T" still makes a
    // dart.
    return totals_first_ && !text_.empty() && is_digit(text_.front());
}

std::optional<int> DartEntry::total() const {
    if (!is_total()) return std::nullopt;
    // The "=" is skipped, so "=" alone reads as empty and gives no total.
    return read_number(text_.front() == kTotalKey ? std::string_view(text_).substr(1) : std::string_view(text_));
}

std::optional<Dart> DartEntry::read_dart(std::string_view text) {
    const char prefix = text.empty() ? 0 : prefix_of(text.front());
    if (prefix != 0) text.remove_prefix(1);
    const std::optional<int> number = read_number(text);
    if (!number) return std::nullopt;

    // Any prefix works on 1 to 20: "T20" is treble 20 and "5" single 5. Outside that range the
    // prefix decides: "T25" gives none, "D25" the double bull, "D50" none.
    if (*number >= 1 && *number <= 20) return Dart::ring(*number, prefix == 'T' ? 3 : prefix == 'D' ? 2 : 1);
    if (prefix == 'T') return std::nullopt;
    if (prefix == 'D') return *number == 25 ? std::optional(Dart::double_bull()) : std::nullopt;
    switch (*number) {
        case 0: return Dart::miss();
        case 25: return Dart::bull();
        case 50: return Dart::double_bull();
        default: return std::nullopt;
    }
}

Dart as_played(const MatchState& leg, const Dart& dart) {
    const bool cricket = leg.game_type == GameType::Cricket;
    // Outside Cricket every dart stands as typed.
    if (cricket && dart.is_number() && !leg_offers(leg, dart)) return Dart::miss();
    return dart;
}

}  // namespace quendel
