/*
 * Keeps a saved match current by appending one short line per action instead of rewriting the
 * whole file, and plays those lines back on load. after_action must see every action in order:
 * line_for compares the match with the log size, done count and next redo that follow recorded at
 * the previous call, and follow then records the new ones. replay_journal splits the text at line
 * breaks and hands each whole line to play_line, which maps "undo", "redo" and "do <token>" to
 * MatchPlay calls.
 */
#include "saved_journal.h"

#include "replayed_match.h"
#include "saved_match.h"
#include "saved_text.h"

namespace quendel {

namespace {

constexpr std::string_view kDo = "do ";
constexpr std::string_view kUndo = "undo";
constexpr std::string_view kRedo = "redo";
// Far more lines than the program ever leaves between two whole texts: a longer journal is not one of ours.
constexpr std::size_t kMostLines = 100000;

// Only the two exact words, or "do " followed by a readable action token, are journal lines;
// anything else is refused.
bool play_line(std::string_view line, MatchPlay& match) {
    if (line == kUndo) return match.undo().has_value();
    if (line == kRedo) return match.redo().has_value();
    if (line.substr(0, kDo.size()) != kDo) return false;
    const std::optional<Action> action = saved_text::action_from_token(line.substr(kDo.size()));
    return action && replay_action(match, *action);
}

}  // namespace

bool replay_journal(std::string_view lines, MatchPlay& match) {
    for (std::size_t count = 0;; ++count) {
        const std::size_t end = lines.find('\n');
        if (end == std::string_view::npos) return true;  // the end, or a torn last line left out
        // count equals kMostLines only when a line beyond that many is reached, so exactly
        // kMostLines lines are still played.
        if (count == kMostLines || !play_line(lines.substr(0, end), match)) return false;
        lines.remove_prefix(end + 1);
    }
}

SavedMatchWrite SavedMatchJournal::after_action(const MatchPlay& match, const SetupChoice& setup,
                                                std::string_view key) {
    // A rewrite is due once kRewriteEvery lines were added, or once the lines reach the log's
    // size: with a log of 10 actions, after 10 lines the whole text is no longer than the journal.
    const bool due = lines_ >= kRewriteEvery || lines_ >= match.log().size();
    std::optional<std::string> line;
    // line_for has to run before follow, because follow overwrites the state it compares against;
    // a changed setup or key always takes the whole text.
    if (in_file_ && !due && setup == setup_ && key == key_) line = line_for(match);
    follow(match);
    if (line) {
        ++lines_;
        return {false, std::move(*line)};
    }
    in_file_ = true;
    setup_ = setup;
    key_ = std::string(key);
    lines_ = 0;
    return {true, write_saved_match(match, setup, key)};
}

// The one line that takes the file's match to this one, if one does.
std::optional<std::string> SavedMatchJournal::line_for(const MatchPlay& match) const {
    const std::size_t log_size = match.log().size();
    const std::size_t done = match.done_count();
    // The same log with one action fewer done is an undo, e.g. log 5 with done going from 4 to 3.
    if (log_size == log_size_ && done + 1 == done_) return std::string(kUndo) + '\n';
    if (done != done_ + 1) return std::nullopt;
    // Because done == done_ + 1, index done_ is the action just done.
    const Action& last = match.log()[done_];
    if (log_size == log_size_ && next_redo_ == last) return std::string(kRedo) + '\n';
    // A log that ends at the new action means a fresh action, which dropped any redo steps: log 7
    // with done 4 becoming log 5 with done 5 gives a "do" line.
    if (log_size == done) return std::string(kDo) + saved_text::action_token(last) + '\n';
    return std::nullopt;
}

void SavedMatchJournal::follow(const MatchPlay& match) {
    log_size_ = match.log().size();
    done_ = match.done_count();
    next_redo_ = match.next_redo();
}

}  // namespace quendel
