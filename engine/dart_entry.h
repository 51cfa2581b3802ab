#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dart.h"
#include "match_state.h"

namespace quendel {

// A dart typed on the keyboard or the numeric keypad, one key at a time: an optional ring
// prefix (D or / for a double, T or * for a treble) and a number, 1 to 20 for its single, 25 for
// the bull, 50 for the double bull (D25 too), 0 for a miss.
class DartEntry {
public:
    // The most a dart takes to write ("D20"), with one key to spare so that a mistyped fourth
    // key shows before Enter refuses it.
    static constexpr std::size_t kMaxLength = 4;

    // Whether a key is a digit or a prefix key, a part of some dart.
    static bool is_entry_key(char key);

    // Takes one typed character. False for a key that is no part of a dart, or when the entry
    // is full; the text is then unchanged. The prefixes are kept as "D" and "T" whichever key
    // typed them.
    bool type(char key);
    void erase_last();
    void clear() { text_.clear(); }

    const std::string& text() const { return text_; }
    bool empty() const { return text_.empty(); }
    // The dart the text names; none for a text that is no dart (21, T25, D0, a prefix alone).
    std::optional<Dart> dart() const { return read_dart(text_); }

    // Reads a whole typed text, in either case and with either prefix key.
    static std::optional<Dart> read_dart(std::string_view text);

private:
    std::string text_;
};

// The dart as the leg in progress counts it: a Cricket number the leg does not play (1 to 14)
// is a dart that scored nothing, a miss.
Dart as_played(const MatchState& leg, const Dart& dart);

}  // namespace quendel
