#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "match_play.h"
#include "saved_game.h"

namespace quendel {

// A match as text (version 2): a header with the settings and the names, then the log (the
// actions done, then those taken back), then the figures they lead to. Reading plays the log
// again, so the match comes back exactly, every leg and set and the steps to redo.
// key: which match this is to the records, kept as an opaque word (an optional line; none
// when empty). Lines may follow its "end" line: the journal of the actions since (saved_journal.h).
std::string write_saved_match(const MatchPlay& match, const SetupChoice& setup, std::string_view key = {});

struct SavedMatch {
    MatchPlay match;
    SetupChoice setup;
    std::string key;  // empty when the file has none (written before the records kept matches)
};

// Reads a saved match of version 2 with its journal, or a saved game of version 1 (one game
// under the default settings). Anything but a whole, sound file of either (settings out of range, bad names,
// figures that the actions do not lead to, ...) is refused with nullopt.
std::optional<SavedMatch> read_saved_match(std::string_view text);

// A name as one word of the file: every byte outside printable ASCII, the blank and '%' written
// as %XX; and back (nullopt for a word that is no such escape).
std::string escape_name(std::string_view name);
std::optional<std::string> unescape_name(std::string_view word);

}  // namespace quendel
