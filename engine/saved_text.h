#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game_type.h"
#include "match/action.h"

namespace quendel::saved_text {

// What every saved game's text shares, whatever its version.
inline constexpr std::string_view kMagic = "Quendel saved game";

// An action as one word: a dart's short name ("T20", "DBull", "Miss"), "change", or a visit
// total ("=100", "=121:3:1").
std::string action_token(const Action& action);
std::optional<Action> action_from_token(std::string_view token);
// Every word an action, in order; nullopt if any word is none, or if there are more than any
// evening at a board gives (a longer file is not one of ours).
std::optional<std::vector<Action>> actions_of(const std::vector<std::string_view>& words);

// The game by the name the scoreboard heads it with ("CRICKET", "301", "501").
std::optional<GameType> game_from_name(std::string_view name);
// A whole word as a number; nullopt for anything else.
std::optional<int> to_int(std::string_view text);
// Every word as a number; nullopt if any word is none.
std::optional<std::vector<int>> to_ints(const std::vector<std::string_view>& words);
// The same for a number of 0 to 2^64 - 1, written without a sign.
std::optional<std::uint64_t> to_uint64(std::string_view text);

// The text's lines, each split at blanks and checked for its leading word.
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}

    // The words after `key` on the next line, or nullopt if the next line is not a `key` line or
    // has no line break at its end.
    std::optional<std::vector<std::string_view>> next(std::string_view key);
    bool at_end() const { return at_ == text_.size(); }
    // What follows the lines read so far.
    std::string_view rest() const { return text_.substr(at_); }
    // Whether the next line begins with the word `key` (an optional line may be left out).
    bool next_is(std::string_view key) const;

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace quendel::saved_text
