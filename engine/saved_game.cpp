#include "saved_game.h"

#include <utility>
#include <vector>

#include "match/replayed_match.h"
#include "saved_text.h"

namespace quendel {

namespace {

using namespace saved_text;

constexpr int kVersion = 1;

// Where saved_game_figures puts the score a bust goes back to.
constexpr std::size_t kTurnStartFigure = 5;

// The score a bust goes back to counts only in the middle of a turn of 301 or 501; at any other
// time the turn's first dart sets it before anything reads it. Older files may hold the one of an
// earlier game there (a new game did not clear it), which no replay of this game gives back.
bool turn_start_counts(const MatchState& s) { return is_countdown_game(s.game_type) && s.dart_no > 0; }

// Whether the stated figures are the ones the game's actions lead to, in everything the game
// itself determines. A figure that does not count must still be a score some game could leave.
bool figures_follow(std::vector<int> stated, const MatchState& rebuilt) {
    const std::vector<int> expected = saved_game_figures(rebuilt);
    if (stated.size() != expected.size()) return false;
    if (!turn_start_counts(rebuilt)) {
        const int left_over = stated[kTurnStartFigure];
        if (left_over < 0 || left_over > start_score(GameType::Game501)) return false;
        stated[kTurnStartFigure] = expected[kTurnStartFigure];
    }
    return stated == expected;
}

}  // namespace

std::vector<int> saved_game_figures(const MatchState& s) {
    std::vector<int> figures{s.cur_team, s.round_no,         s.dart_no,     s.game_done ? 1 : 0,
                             s.team_count, s.turn_start_score, s.high_score};
    for (int team = 1; team <= kTeamSlots; ++team) figures.push_back(s.score[team]);
    for (int team = 1; team <= kTeamSlots; ++team) {
        for (int n = kBullTarget; n <= kLastTarget; ++n) figures.push_back(s.marks[team][n]);
    }
    return figures;
}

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

std::optional<SavedGame> read_saved_game(std::string_view text) {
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

    MatchSettings settings;
    settings.game = *game_type;
    settings.teams = *teams;
    std::optional<MatchPlay> rebuilt = replayed_match(settings, *done_actions, *undone_actions);
    if (!rebuilt) return std::nullopt;

    const std::optional<std::vector<int>> stated = to_ints(*figures);
    if (!stated || !figures_follow(*stated, rebuilt->leg())) return std::nullopt;
    return SavedGame{std::move(*rebuilt), SetupChoice{*setup_game, *setup_teams}};
}

}  // namespace quendel
