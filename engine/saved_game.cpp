#include "saved_game.h"

#include <charconv>
#include <sstream>
#include <utility>
#include <vector>

namespace quendel {

namespace {

constexpr std::string_view kMagic = "Quendel saved game";
constexpr int kVersion = 1;
constexpr std::string_view kPlayerChange = "change";
// More actions than any evening at a board; a longer file is not one of ours.
constexpr std::size_t kMostActions = 100000;

std::string action_token(const Action& action) {
    return action.kind == Action::Kind::PlayerChange ? std::string(kPlayerChange) : action.dart.short_name();
}

std::optional<Action> action_from_token(std::string_view token) {
    if (token == kPlayerChange) return Action::player_change();
    const std::optional<Dart> dart = dart_from_short_name(token);
    if (!dart) return std::nullopt;
    return Action::throw_of(*dart);
}

std::optional<GameType> game_from_name(std::string_view name) {
    for (GameType game : {GameType::Cricket, GameType::Game301, GameType::Game501}) {
        if (name == game_name(game)) return game;
    }
    return std::nullopt;
}

std::optional<int> to_int(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Where figures_of puts the score a bust goes back to.
constexpr std::size_t kTurnStartFigure = 5;

// The figures a saved game states about where its actions lead: what the scoreboard shows.
std::vector<int> figures_of(const MatchState& s) {
    std::vector<int> figures{s.cur_team, s.round_no,         s.dart_no,     s.game_done ? 1 : 0,
                             s.team_count, s.turn_start_score, s.high_score};
    for (int team = 1; team <= kTeamSlots; ++team) figures.push_back(s.score[team]);
    for (int team = 1; team <= kTeamSlots; ++team) {
        for (int n = kBullTarget; n <= kLastTarget; ++n) figures.push_back(s.marks[team][n]);
    }
    return figures;
}

// The score a bust goes back to counts only in the middle of a turn of 301 or 501; at any other
// time the turn's first dart sets it before anything reads it. Older files may hold the one of an
// earlier game there (a new game did not clear it), which no replay of this game gives back.
bool turn_start_counts(const MatchState& s) { return is_countdown_game(s.game_type) && s.dart_no > 0; }

// Whether the stated figures are the ones the game's actions lead to, in everything the game
// itself determines. A figure that does not count must still be a score some game could leave.
bool figures_follow(std::vector<int> stated, const MatchState& rebuilt) {
    const std::vector<int> expected = figures_of(rebuilt);
    if (stated.size() != expected.size()) return false;
    if (!turn_start_counts(rebuilt)) {
        const int left_over = stated[kTurnStartFigure];
        if (left_over < 0 || left_over > start_score(GameType::Game501)) return false;
        stated[kTurnStartFigure] = expected[kTurnStartFigure];
    }
    return stated == expected;
}

// The words of one line, split at blanks.
std::vector<std::string_view> words_of(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(' ', at);
        if (start == std::string_view::npos) break;
        std::size_t end = line.find(' ', start);
        if (end == std::string_view::npos) end = line.size();
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

// The saved game's lines, each checked for its leading word.
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}

    // The words after `key` on the next line, or nullopt if the next line is not a `key` line.
    std::optional<std::vector<std::string_view>> next(std::string_view key) {
        if (at_ >= text_.size()) return std::nullopt;
        std::size_t end = text_.find('\n', at_);
        if (end == std::string_view::npos) return std::nullopt;  // every line ends with a line break
        const std::string_view line = text_.substr(at_, end - at_);
        at_ = end + 1;
        std::vector<std::string_view> words = words_of(line);
        if (words.empty() || words.front() != key) return std::nullopt;
        words.erase(words.begin());
        return words;
    }

    bool at_end() const { return at_ == text_.size(); }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

std::optional<std::vector<Action>> actions_of(const std::vector<std::string_view>& words) {
    if (words.size() > kMostActions) return std::nullopt;
    std::vector<Action> actions;
    for (std::string_view word : words) {
        const std::optional<Action> action = action_from_token(word);
        if (!action) return std::nullopt;
        actions.push_back(*action);
    }
    return actions;
}

// Runs one saved action as the players did; false if the game would not have taken it.
bool replay(Match& match, const Action& action) {
    if (action.kind == Action::Kind::Dart) return match.throw_dart(action.dart);
    const std::size_t steps = match.history().size();
    match.change_player();
    return match.history().size() == steps + 1;
}

}  // namespace

std::optional<Dart> dart_from_short_name(std::string_view name) {
    if (name == "Bull") return Dart::bull();
    if (name == "DBull") return Dart::double_bull();
    if (name == "Miss") return Dart::miss();
    int multiplier = 1;
    if (!name.empty() && (name.front() == 'D' || name.front() == 'T')) {
        multiplier = name.front() == 'D' ? 2 : 3;
        name.remove_prefix(1);
    }
    const std::optional<int> number = to_int(name);
    if (!number) return std::nullopt;
    const Dart dart = Dart::ring(*number, multiplier);
    if (!dart.is_valid()) return std::nullopt;
    return dart;
}

std::string write_saved_game(const Match& match, const SetupChoice& setup) {
    const MatchState& s = match.state();
    std::ostringstream out;
    out << kMagic << '\n' << "version " << kVersion << '\n';
    out << "game " << game_name(s.game_type) << ' ' << s.team_count << '\n';
    out << "setup " << game_name(setup.game) << ' ' << setup.teams << '\n';
    out << "done";
    for (const Match::Step& step : match.history()) out << ' ' << action_token(step.action);
    // The next one to redo first.
    out << '\n' << "undone";
    for (auto step = match.undone().rbegin(); step != match.undone().rend(); ++step) {
        out << ' ' << action_token(step->action);
    }
    out << '\n' << "figures";
    for (int figure : figures_of(s)) out << ' ' << figure;
    out << '\n' << "end" << '\n';
    return out.str();
}

std::optional<SetupChoice> read_saved_game(std::string_view text, Match& into) {
    Lines lines(text);
    const auto magic = lines.next("Quendel");
    if (!magic || magic->size() != 2 || (*magic)[0] != "saved" || (*magic)[1] != "game") return std::nullopt;
    const auto version = lines.next("version");
    if (!version || version->size() != 1 || to_int(version->front()) != kVersion) return std::nullopt;

    const auto game = lines.next("game");
    const auto setup = lines.next("setup");
    const auto done = lines.next("done");
    const auto undone = lines.next("undone");
    const auto figures = lines.next("figures");
    const auto end = lines.next("end");
    if (!game || !setup || !done || !undone || !figures || !end || !end->empty() || !lines.at_end()) {
        return std::nullopt;
    }

    if (game->size() != 2 || setup->size() != 2) return std::nullopt;
    const std::optional<GameType> game_type = game_from_name((*game)[0]);
    const std::optional<int> teams = to_int((*game)[1]);
    const std::optional<GameType> setup_game = game_from_name((*setup)[0]);
    const std::optional<int> setup_teams = to_int((*setup)[1]);
    const auto in_range = [](std::optional<int> n) { return n && *n >= 2 && *n <= kTeamSlots; };
    if (!game_type || !in_range(teams) || !setup_game || !in_range(setup_teams)) return std::nullopt;

    const std::optional<std::vector<Action>> done_actions = actions_of(*done);
    const std::optional<std::vector<Action>> undone_actions = actions_of(*undone);
    if (!done_actions || !undone_actions) return std::nullopt;

    QuietScreen quiet;
    Match rebuilt(quiet);
    rebuilt.begin_game(*game_type, *teams);
    // The undone actions are played and taken back again, so that redo finds them as they were.
    for (const Action& action : *done_actions) {
        if (!replay(rebuilt, action)) return std::nullopt;
    }
    for (const Action& action : *undone_actions) {
        if (!replay(rebuilt, action)) return std::nullopt;
    }
    for (std::size_t i = 0; i < undone_actions->size(); ++i) rebuilt.undo();

    std::vector<int> stated;
    for (std::string_view word : *figures) {
        const std::optional<int> figure = to_int(word);
        if (!figure) return std::nullopt;
        stated.push_back(*figure);
    }
    if (!figures_follow(std::move(stated), rebuilt.state())) return std::nullopt;

    into.adopt(rebuilt);
    return SetupChoice{*setup_game, *setup_teams};
}

}  // namespace quendel
