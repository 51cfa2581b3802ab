#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dart.h"
#include "match_state.h"

namespace quendel {

// A dart typed on the keyboard or the numeric keypad, one key at a time: an optional ring
// prefix (D or / for a double, T or * for a treble) and a number, 1 to 20 for its single, 25 for
// the bull, 50 for the double bull (D25 too), 0 for a miss. An `=` first makes it a whole
// visit's total ("=100"); with totals first, digits alone are a total too, and only a ring
// prefix makes a dart.
class DartEntry {
public:
    // The most a dart takes to write ("D20"), with one key to spare so that a mistyped fourth
    // key shows before Enter refuses it.
    static constexpr std::size_t kMaxLength = 4;

    // Whether a key is a digit, a prefix key or the total's `=`, a part of some entry.
    static bool is_entry_key(char key);
    static constexpr char kTotalKey = '=';

    // Takes one typed character. False for a key that is no part of a dart, or when the entry
    // is full; the text is then unchanged. The prefixes are kept as "D" and "T" whichever key
    // typed them.
    bool type(char key);
    void erase_last();
    void clear() { text_.clear(); }

    const std::string& text() const { return text_; }
    bool empty() const { return text_.empty(); }
    // The dart the text names; none for a text that is no dart (21, T25, D0, a prefix alone).
    std::optional<Dart> dart() const { return is_total() ? std::nullopt : read_dart(text_); }

    // Reads a whole typed text, in either case and with either prefix key.
    static std::optional<Dart> read_dart(std::string_view text);

    // Plain digits are a visit's total rather than a single dart.
    void set_totals_first(bool on) { totals_first_ = on; }
    bool totals_first() const { return totals_first_; }
    // Whether the text is meant as a visit total (its number may still be out of range).
    bool is_total() const;
    // The total the text names: "=100", or "100" with totals first; none for anything else.
    std::optional<int> total() const;

private:
    std::string text_;
    bool totals_first_ = false;
};

// The dart as the leg in progress counts it: a Cricket number the leg does not play (1 to 14)
// is a dart that scored nothing, a miss.
Dart as_played(const MatchState& leg, const Dart& dart);

}  // namespace quendel
