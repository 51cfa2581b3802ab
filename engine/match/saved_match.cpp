#include "saved_match.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "team_names.h"

namespace quendel {

namespace {

constexpr std::string_view kMagic = "Quendel saved game";
constexpr int kVersion = 2;
constexpr std::string_view kPlayerChange = "change";
// More actions than any evening at a board; a longer file is not one of ours.
constexpr std::size_t kMostActions = 100000;

const char* const kInRules[] = {"straight-in", "double-in", "master-in"};
const char* const kOutRules[] = {"straight-out", "double-out", "master-out"};
const char* const kCricketVariants[] = {"standard", "cut-throat"};

template <std::size_t N>
std::optional<int> index_of(const char* const (&words)[N], std::string_view word) {
    for (std::size_t i = 0; i < N; ++i) {
        if (word == words[i]) return static_cast<int>(i);
    }
    return std::nullopt;
}

std::optional<int> to_int(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<GameType> game_from_name(std::string_view name) {
    for (GameType game : {GameType::Cricket, GameType::Game301, GameType::Game501}) {
        if (name == game_name(game)) return game;
    }
    return std::nullopt;
}

std::string action_token(const Action& action) {
    return action.kind == Action::Kind::PlayerChange ? std::string(kPlayerChange) : action.dart.short_name();
}

std::optional<Action> action_from_token(std::string_view token) {
    if (token == kPlayerChange) return Action::player_change();
    const std::optional<Dart> dart = dart_from_short_name(token);
    if (!dart) return std::nullopt;
    return Action::throw_of(*dart);
}

// The figures a saved match states about where its actions lead: the scoreboard of the leg and
// the match's standing.
std::vector<int> figures_of(const MatchPlay& m) {
    const MatchState& s = m.leg();
    std::vector<int> figures{s.cur_team,   s.round_no,         s.dart_no,    s.game_done ? 1 : 0,
                             s.team_count, s.turn_start_score, s.high_score, s.starter};
    for (int team = 1; team <= kTeamSlots; ++team) figures.push_back(s.score[team]);
    for (int team = 1; team <= kTeamSlots; ++team) figures.push_back(s.opened[team] ? 1 : 0);
    for (int team = 1; team <= kTeamSlots; ++team) {
        for (int n = kBullTarget; n <= kLastTarget; ++n) figures.push_back(s.marks[team][n]);
    }
    figures.push_back(m.set_number());
    figures.push_back(m.leg_number());
    for (int team = 1; team <= kTeamSlots; ++team) figures.push_back(m.legs_won(team));
    for (int team = 1; team <= kTeamSlots; ++team) figures.push_back(m.sets_won(team));
    figures.push_back(m.winner());
    return figures;
}

// The file's lines, each split at blanks and checked for its leading word.
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}

    // The words after `key` on the next line, or nullopt if the next line is not a `key` line.
    std::optional<std::vector<std::string_view>> next(std::string_view key) {
        const std::size_t end = text_.find('\n', at_);
        if (at_ >= text_.size() || end == std::string_view::npos) return std::nullopt;
        std::string_view line = text_.substr(at_, end - at_);
        at_ = end + 1;
        std::vector<std::string_view> words;
        while (!line.empty()) {
            const std::size_t blank = line.find(' ');
            const std::string_view word = line.substr(0, blank);
            if (!word.empty()) words.push_back(word);
            line.remove_prefix(blank == std::string_view::npos ? line.size() : blank + 1);
        }
        if (words.empty() || words.front() != key) return std::nullopt;
        words.erase(words.begin());
        return words;
    }

    bool at_end() const { return at_ == text_.size(); }
    // Whether the next line begins with the word `key` (an optional line may be left out).
    bool next_is(std::string_view key) const {
        const std::string_view rest = text_.substr(at_);
        return rest.size() > key.size() && rest.substr(0, key.size()) == key &&
               (rest[key.size()] == ' ' || rest[key.size()] == '\n');
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

std::optional<std::vector<Action>> actions_of(const std::vector<std::string_view>& words) {
    if (words.size() > kMostActions) return std::nullopt;
    std::vector<Action> actions;
    actions.reserve(words.size());
    for (std::string_view word : words) {
        const std::optional<Action> action = action_from_token(word);
        if (!action) return std::nullopt;
        actions.push_back(*action);
    }
    return actions;
}

bool replay(MatchPlay& match, const Action& action) {
    if (action.kind == Action::Kind::Dart) return match.throw_dart(action.dart).has_value();
    return match.change_player().has_value();
}

// Plays the done actions, then the undone ones and takes those back, so redo finds them as they were.
std::optional<MatchPlay> rebuilt(const MatchSettings& settings, const std::vector<Action>& done,
                                 const std::vector<Action>& undone) {
    MatchPlay match(settings);
    for (const Action& action : done) {
        if (!replay(match, action)) return std::nullopt;
    }
    for (const Action& action : undone) {
        if (!replay(match, action)) return std::nullopt;
    }
    for (std::size_t i = 0; i < undone.size(); ++i) match.undo();
    return match;
}

std::optional<SetupChoice> setup_of(const std::optional<std::vector<std::string_view>>& words) {
    if (!words || words->size() != 2) return std::nullopt;
    const std::optional<GameType> game = game_from_name((*words)[0]);
    const std::optional<int> teams = to_int((*words)[1]);
    if (!game || !teams || *teams < kMinTeams || *teams > kMaxTeams) return std::nullopt;
    return SetupChoice{*game, *teams};
}

// A file of the first version: one game, read as it always was and played again as a match of one leg.
std::optional<SavedMatch> read_version_1(std::string_view text) {
    QuietScreen quiet;
    Match game(quiet);
    const std::optional<SetupChoice> setup = read_saved_game(text, game);
    if (!setup) return std::nullopt;
    MatchSettings settings;
    settings.game = game.state().game_type;
    settings.teams = game.state().team_count;
    std::vector<Action> done;
    std::vector<Action> undone;
    for (const Match::Step& step : game.history()) done.push_back(step.action);
    for (auto step = game.undone().rbegin(); step != game.undone().rend(); ++step) undone.push_back(step->action);
    std::optional<MatchPlay> match = rebuilt(settings, done, undone);
    if (!match) return std::nullopt;
    return SavedMatch{std::move(*match), *setup};
}

}  // namespace

std::string escape_name(std::string_view name) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string word;
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte > 0x20 && byte < 0x7F && c != '%') {
            word += c;
        } else {
            word += '%';
            word += kHex[byte >> 4];
            word += kHex[byte & 0x0F];
        }
    }
    return word;
}

std::optional<std::string> unescape_name(std::string_view word) {
    const auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string name;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto byte = static_cast<unsigned char>(word[i]);
        if (word[i] != '%') {
            if (byte <= 0x20 || byte >= 0x7F) return std::nullopt;
            name += word[i];
            continue;
        }
        if (i + 2 >= word.size()) return std::nullopt;
        const int high = hex(word[i + 1]);
        const int low = hex(word[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        name += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return name;
}

std::string write_saved_match(const MatchPlay& match, const SetupChoice& setup, std::string_view key) {
    const MatchSettings& s = match.settings();
    std::ostringstream out;
    out << kMagic << '\n' << "version " << kVersion << '\n';
    out << "settings " << game_name(s.game) << ' ' << s.teams << ' ' << kInRules[static_cast<int>(s.in)] << ' '
        << kOutRules[static_cast<int>(s.out)] << ' ' << kCricketVariants[static_cast<int>(s.cricket)] << ' '
        << s.legs_to_win_set << ' ' << s.sets_to_win_match << '\n';
    out << "names";
    for (const std::string& name : s.names) out << ' ' << escape_name(name);
    out << '\n' << "setup " << game_name(setup.game) << ' ' << setup.teams << '\n';
    if (!key.empty()) out << "key " << escape_name(key) << '\n';
    const std::vector<Action>& log = match.log();
    out << "done";
    for (std::size_t i = 0; i < match.done_count(); ++i) out << ' ' << action_token(log[i]);
    out << '\n' << "undone";  // the next one to redo first
    for (std::size_t i = match.done_count(); i < log.size(); ++i) out << ' ' << action_token(log[i]);
    out << '\n' << "figures";
    for (int figure : figures_of(match)) out << ' ' << figure;
    out << '\n' << "end" << '\n';
    return out.str();
}

std::optional<SavedMatch> read_saved_match(std::string_view text) {
    Lines lines(text);
    const auto magic = lines.next("Quendel");
    if (!magic || magic->size() != 2 || (*magic)[0] != "saved" || (*magic)[1] != "game") return std::nullopt;
    const auto version = lines.next("version");
    if (!version || version->size() != 1) return std::nullopt;
    if (to_int(version->front()) == 1) return read_version_1(text);
    if (to_int(version->front()) != kVersion) return std::nullopt;

    const auto settings_line = lines.next("settings");
    const auto names = lines.next("names");
    const auto setup_line = lines.next("setup");
    std::string key;
    if (lines.next_is("key")) {
        const auto key_line = lines.next("key");
        if (!key_line || key_line->size() != 1) return std::nullopt;
        std::optional<std::string> word = unescape_name(key_line->front());
        if (!word || word->empty()) return std::nullopt;
        key = std::move(*word);
    }
    const auto done = lines.next("done");
    const auto undone = lines.next("undone");
    const auto figures = lines.next("figures");
    const auto end = lines.next("end");
    if (!settings_line || !names || !done || !undone || !figures || !end || !end->empty() || !lines.at_end()) {
        return std::nullopt;
    }

    if (settings_line->size() != 7 || names->size() != kMaxTeams) return std::nullopt;
    MatchSettings settings;
    const std::optional<GameType> game = game_from_name((*settings_line)[0]);
    const std::optional<int> teams = to_int((*settings_line)[1]);
    const std::optional<int> in = index_of(kInRules, (*settings_line)[2]);
    const std::optional<int> out = index_of(kOutRules, (*settings_line)[3]);
    const std::optional<int> cricket = index_of(kCricketVariants, (*settings_line)[4]);
    const std::optional<int> legs = to_int((*settings_line)[5]);
    const std::optional<int> sets = to_int((*settings_line)[6]);
    if (!game || !teams || !in || !out || !cricket || !legs || !sets) return std::nullopt;
    settings.game = *game;
    settings.teams = *teams;
    settings.in = static_cast<InRule>(*in);
    settings.out = static_cast<OutRule>(*out);
    settings.cricket = static_cast<CricketVariant>(*cricket);
    settings.legs_to_win_set = *legs;
    settings.sets_to_win_match = *sets;
    for (int team = 0; team < kMaxTeams; ++team) {
        std::optional<std::string> name = unescape_name((*names)[static_cast<std::size_t>(team)]);
        if (!name) return std::nullopt;
        settings.names[static_cast<std::size_t>(team)] = std::move(*name);
    }
    if (!settings_in_range(settings)) return std::nullopt;
    const std::optional<SetupChoice> setup = setup_of(setup_line);
    if (!setup) return std::nullopt;

    const std::optional<std::vector<Action>> done_actions = actions_of(*done);
    const std::optional<std::vector<Action>> undone_actions = actions_of(*undone);
    if (!done_actions || !undone_actions) return std::nullopt;
    std::optional<MatchPlay> match = rebuilt(settings, *done_actions, *undone_actions);
    if (!match) return std::nullopt;

    std::vector<int> stated;
    for (std::string_view word : *figures) {
        const std::optional<int> figure = to_int(word);
        if (!figure) return std::nullopt;
        stated.push_back(*figure);
    }
    if (stated != figures_of(*match)) return std::nullopt;
    return SavedMatch{std::move(*match), *setup, std::move(key)};
}

}  // namespace quendel
