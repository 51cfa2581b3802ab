#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "action.h"
#include "match_play.h"
#include "saved_game.h"

namespace quendel {

// The saved match as a journal: the whole text (write_saved_match) now and then, and between
// those, one short line added after its "end" line for each action, in the order they came:
// "do T20" (a dart or "change", which drops the steps waiting for redo), "undo", "redo". Adding
// a line costs the same at the first dart and the ten-thousandth.

// Plays the journal's lines on the match read from the text before them. A last line without
// its line break was torn by a crash mid-write and is left out: the match stands at the last
// whole action. False when a whole line is no journal entry or the match refuses it.
bool replay_journal(std::string_view lines, MatchPlay& match);

// What the file needs after an action: the whole text in place of the file, or a line added.
struct SavedMatchWrite {
    bool whole = true;
    std::string text;
};

// Follows the match in the file action by action and says what to write after each: a line
// while the file's match is this one and one action away, the whole text at the first write,
// after anything else, and every kRewriteEvery lines (sooner while the log is shorter than the
// lines, when writing the whole is cheaper still), so that the file stays short to read.
class SavedMatchJournal {
public:
    static constexpr std::size_t kRewriteEvery = 256;

    // After every action on the match, in order.
    SavedMatchWrite after_action(const MatchPlay& match, const SetupChoice& setup, std::string_view key);
    // The file no longer holds what the journal follows (another match, a write that failed):
    // the next write is the whole text.
    void write_whole_next() { in_file_ = false; }

private:
    std::optional<std::string> line_for(const MatchPlay& match) const;
    void follow(const MatchPlay& match);

    bool in_file_ = false;
    SetupChoice setup_{};
    std::string key_;
    std::size_t log_size_ = 0;
    std::size_t done_ = 0;
    std::optional<Action> next_redo_;
    std::size_t lines_ = 0;  // added since the whole text
};

}  // namespace quendel
