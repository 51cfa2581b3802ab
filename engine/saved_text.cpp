/*
 * Converts between the words of a saved-game file and values: actions to and from tokens, words to
 * numbers, and one keyed line at a time. A token is "change", a total starting with "=", or
 * otherwise a dart's short name. Lines::next must be called in the file's line order, since it
 * moves past each line it reads. Every parser returns nullopt on any malformed input rather than a
 * partial result.
 */
#include "saved_text.h"

#include <charconv>

#include "saved_game.h"

namespace quendel::saved_text {

namespace {

constexpr std::string_view kPlayerChange = "change";
constexpr std::string_view kTotalMark = "=";
// A line with more action words than this is refused before any token is parsed.
constexpr std::size_t kMostActions = 100000;

template <typename Number>
std::optional<Number> to_number(std::string_view text) {
    Number value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars must use the whole text: "", "12x", " 5" and "+5" are refused, and so is a value
    // out of Number's range.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A visit total: "=100" for a visit of three darts, "=121:3:1" with the darts used and at a
// double of a finish.
std::string total_token(const VisitTotal& total) {
    std::string token = std::string(kTotalMark) + std::to_string(total.points);
    // Example: {100, 3, 0} writes "=100", while {60, 2, 1} writes "=60:2:1".
    if (total == VisitTotal{total.points, kDartsPerVisit, 0}) return token;
    return token + ':' + std::to_string(total.darts) + ':' + std::to_string(total.at_double);
}

std::optional<Action> total_from_token(std::string_view token) {
    std::vector<int> numbers;
    // action_from_token has checked the mark before calling, so removing it is always possible
    // here.
    token.remove_prefix(kTotalMark.size());
    while (true) {
        const std::size_t colon = token.find(':');
        // When no colon remains, substr takes the rest. An empty piece, as in "=" or "=5:", fails
        // to parse and refuses the token.
        const std::optional<int> number = to_number<int>(token.substr(0, colon));
        if (!number || *number < 0) return std::nullopt;
        numbers.push_back(*number);
        if (colon == std::string_view::npos) break;
        token.remove_prefix(colon + 1);
    }
    if (numbers.size() == 1) return Action::visit_of({numbers[0], kDartsPerVisit, 0});
    // Two numbers, or four or more, are refused.
    if (numbers.size() != 3) return std::nullopt;
    return Action::visit_of({numbers[0], numbers[1], numbers[2]});
}

}  // namespace

std::string action_token(const Action& action) {
    switch (action.kind) {
        case Action::Kind::PlayerChange: return std::string(kPlayerChange);
        case Action::Kind::Total: return total_token(action.total);
        case Action::Kind::Dart: break;
    }
    // Darts are written as short names so that dart_from_short_name reads them back.
    return action.dart.short_name();
}

std::optional<Action> action_from_token(std::string_view token) {
    if (token == kPlayerChange) return Action::player_change();
    if (token.substr(0, kTotalMark.size()) == kTotalMark) return total_from_token(token);
    const std::optional<Dart> dart = dart_from_short_name(token);
    if (!dart) return std::nullopt;
    return Action::throw_of(*dart);
}

std::optional<std::vector<Action>> actions_of(const std::vector<std::string_view>& words) {
    if (words.size() > kMostActions) return std::nullopt;
    std::vector<Action> actions;
    actions.reserve(words.size());
    for (std::string_view word : words) {
        const std::optional<Action> action = action_from_token(word);
        // One unreadable token refuses the whole list.
        if (!action) return std::nullopt;
        actions.push_back(*action);
    }
    return actions;
}

std::optional<GameType> game_from_name(std::string_view name) {
    // GameType::None is not among these, so it is never read back.
    for (GameType game : {GameType::Cricket, GameType::Game301, GameType::Game501}) {
        if (name == game_name(game)) return game;
    }
    return std::nullopt;
}

std::optional<int> to_int(std::string_view text) { return to_number<int>(text); }

std::optional<std::vector<int>> to_ints(const std::vector<std::string_view>& words) {
    std::vector<int> numbers;
    for (std::string_view word : words) {
        const std::optional<int> number = to_int(word);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<std::uint64_t> to_uint64(std::string_view text) { return to_number<std::uint64_t>(text); }

std::optional<std::vector<std::string_view>> Lines::next(std::string_view key) {
    if (at_ >= text_.size()) return std::nullopt;
    const std::size_t end = text_.find('\n', at_);
    // A final line without its line break is refused, so a truncated file fails here.
    if (end == std::string_view::npos) return std::nullopt;  // every line ends with a line break
    std::string_view line = text_.substr(at_, end - at_);
    // The position moves past the line before the key is checked, so a line with the wrong key is
    // still consumed.
    at_ = end + 1;
    std::vector<std::string_view> words;
    while (!line.empty()) {
        // Splitting is on single spaces only. Runs of spaces leave empty words, which are dropped.
        // Example: "done  T20 5" gives key "done" with "T20" and "5".
        const std::size_t blank = line.find(' ');
        const std::string_view word = line.substr(0, blank);
        if (!word.empty()) words.push_back(word);
        line.remove_prefix(blank == std::string_view::npos ? line.size() : blank + 1);
    }
    // A blank line is refused. The key is removed, so a line holding only its key, like "end",
    // yields an empty list.
    if (words.empty() || words.front() != key) return std::nullopt;
    words.erase(words.begin());
    return words;
}

bool Lines::next_is(std::string_view key) const {
    // Looks ahead without moving. The key must be followed by a space or a line break, so
    // "gameplay" does not match "game".
    const std::string_view rest = text_.substr(at_);
    return rest.size() > key.size() && rest.substr(0, key.size()) == key &&
           (rest[key.size()] == ' ' || rest[key.size()] == '\n');
}

}  // namespace quendel::saved_text
