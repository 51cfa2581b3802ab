/*
 * Writes a match as line-based text and reads it back by parsing the header lines, rebuilding the
 * settings, then replaying the done and undone actions through replayed_match. figures_of is
 * written near the end and compared after the replay, so a file whose actions do not lead to its
 * stated scoreboard and standing is refused. Only after that are any journal lines past "end"
 * played on the match. Names and the key go through escape_name so that each is a single
 * blank-free word, and a version 1 file is handed whole to read_saved_game.
 */
#include "saved_match.h"

#include <sstream>
#include <vector>

#include "replayed_match.h"
#include "saved_journal.h"
#include "saved_text.h"
#include "team_names.h"

namespace quendel {

namespace {

using namespace saved_text;

// Every written file carries this version; reading takes only this or 1.
constexpr int kVersion = 2;

// Each table's order matches its enum: writing uses the enum's value as the index and reading
// casts the index back, so reordering either side changes what existing files mean.
const char* const kInRules[] = {"straight-in", "double-in", "master-in"};
const char* const kOutRules[] = {"straight-out", "double-out", "master-out"};
const char* const kCricketVariants[] = {"standard", "cut-throat"};
const char* const kFirstThrows[] = {"chosen", "random", "bull-up"};
// The settings line's words before who threw first, which a match started by team 1 as chosen
// leaves out (as every file did before it was kept).
constexpr std::size_t kRuleWords = 7;

// The word's position in the table, compared as text; nullopt for a word not in it.
template <std::size_t N>
std::optional<int> index_of(const char* const (&words)[N], std::string_view word) {
    for (std::size_t i = 0; i < N; ++i) {
        if (word == words[i]) return static_cast<int>(i);
    }
    return std::nullopt;
}

// The figures a saved match states about where its actions lead: the scoreboard of the leg and
// the match's standing.
std::vector<int> figures_of(const MatchPlay& m) {
    const MatchState& s = m.leg();
    // The order and count of these pushes are part of the file format: reading compares the whole
    // list, so changing either refuses every existing file.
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

// The setup line must hold exactly a game's name and a team count within kMinTeams..kMaxTeams; a
// missing line arrives as nullopt and is refused here.
std::optional<SetupChoice> setup_of(const std::optional<std::vector<std::string_view>>& words) {
    if (!words || words->size() != 2) return std::nullopt;
    const std::optional<GameType> game = game_from_name((*words)[0]);
    const std::optional<int> teams = to_int((*words)[1]);
    if (!game || !teams || *teams < kMinTeams || *teams > kMaxTeams) return std::nullopt;
    return SetupChoice{*game, *teams};
}

// The computer's levels for the four slots, then the match's seed: "computers 0 5 0 0 1234".
// Written only for a match with a computer in it.
bool read_computers(const std::vector<std::string_view>& words, MatchSettings& settings) {
    // The caller has already checked for kMaxTeams + 1 words, so indices 0..kMaxTeams-1 are the
    // levels and back() is the seed.
    for (int team = 0; team < kMaxTeams; ++team) {
        const std::optional<int> level = to_int(words[static_cast<std::size_t>(team)]);
        if (!level) return false;
        settings.computer_levels[static_cast<std::size_t>(team)] = *level;
    }
    const std::optional<std::uint64_t> seed = to_uint64(words.back());
    if (!seed) return false;
    settings.computer_seed = *seed;
    // A computers line that names no computer among the teams in play is refused, because the
    // writer leaves the line out in that case.
    return settings.has_computer();
}

// A file of the first version: one game, played again as a match of one leg.
std::optional<SavedMatch> read_version_1(std::string_view text) {
    // read_saved_game reads the whole text again from its start, magic and version lines included.
    std::optional<SavedGame> game = read_saved_game(text);
    if (!game) return std::nullopt;
    return SavedMatch{std::move(game->match), game->setup, {}};  // the first version kept no match key
}

}  // namespace

// Example: "Anna B%" becomes "Anna%20B%25". Each byte outside 0x21..0x7E, and '%', is written as
// two upper-case hex digits, so UTF-8 names are escaped byte by byte.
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
    // Only upper-case hex digits are accepted, as escape_name writes them; "%2f" is refused.
    const auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string name;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto byte = static_cast<unsigned char>(word[i]);
        if (word[i] != '%') {
            // A bare byte has to be one that escape_name leaves as it is.
            if (byte <= 0x20 || byte >= 0x7F) return std::nullopt;
            name += word[i];
            continue;
        }
        // '%' needs two characters after it: "%4" at the end of a word is refused.
        if (i + 2 >= word.size()) return std::nullopt;
        const int high = hex(word[i + 1]);
        const int low = hex(word[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        // Decoding does not require that the byte needed escaping, so "%41" gives "A" just as "A"
        // does.
        name += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return name;
}

// The lines go in the order read_saved_match asks for them, with the optional computers, entry and
// key lines in their places between names and done.
std::string write_saved_match(const MatchPlay& match, const SetupChoice& setup, std::string_view key) {
    const MatchSettings& s = match.settings();
    std::ostringstream out;
    out << kMagic << '\n' << "version " << kVersion << '\n';
    out << "settings " << game_name(s.game) << ' ' << s.teams << ' ' << kInRules[static_cast<int>(s.in)] << ' '
        << kOutRules[static_cast<int>(s.out)] << ' ' << kCricketVariants[static_cast<int>(s.cricket)] << ' '
        << s.legs_to_win_set << ' ' << s.sets_to_win_match;
    // For team 1 as chosen, the defaults, the line keeps only its kRuleWords words, which a reader
    // takes to mean exactly those defaults.
    if (s.first_starter != 1 || s.first_throw != FirstThrow::Chosen) {
        out << ' ' << s.first_starter << ' ' << kFirstThrows[static_cast<int>(s.first_throw)];
    }
    out << '\n';
    out << "names";
    // All kMaxTeams names are written, slots not in play included; the reader requires exactly
    // that many.
    for (const std::string& name : s.names) out << ' ' << escape_name(name);
    out << '\n';
    if (s.has_computer()) {
        out << "computers";
        for (int level : s.computer_levels) out << ' ' << level;
        out << ' ' << s.computer_seed << '\n';
    }
    // Only a match that takes totals first has it: older files and other matches read as before.
    if (s.totals_first) out << "entry totals\n";
    out << "setup " << game_name(setup.game) << ' ' << setup.teams << '\n';
    // An empty key is left out, and the reader refuses a key line whose word unescapes to empty,
    // so the two sides agree.
    if (!key.empty()) out << "key " << escape_name(key) << '\n';
    const std::vector<Action>& log = match.log();
    out << "done";
    // The log is split at done_count: "done" holds the actions in effect, and "undone" holds those
    // waiting to be redone.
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
    // Version 1 is handed off before any version 2 line is read.
    if (to_int(version->front()) == 1) return read_version_1(text);
    if (to_int(version->front()) != kVersion) return std::nullopt;

    const auto settings_line = lines.next("settings");
    const auto names = lines.next("names");
    std::optional<std::vector<std::string_view>> computers;
    // Optional lines are checked with next_is first, so leaving them out is no error; when
    // present, each must have its exact shape.
    if (lines.next_is("computers")) {
        computers = lines.next("computers");
        if (!computers || computers->size() != kMaxTeams + 1) return std::nullopt;
    }
    bool totals_first = false;
    if (lines.next_is("entry")) {
        const auto entry = lines.next("entry");
        if (!entry || entry->size() != 1 || entry->front() != "totals") return std::nullopt;
        totals_first = true;
    }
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
    // The required lines are checked together only after all of them were asked for, and "end"
    // must carry no words.
    if (!settings_line || !names || !done || !undone || !figures || !end || !end->empty()) {
        return std::nullopt;
    }

    const std::size_t words = settings_line->size();
    // A settings line has 7 words, or 9 with the first starter and how it was settled; names must
    // fill every slot.
    if ((words != kRuleWords && words != kRuleWords + 2) || names->size() != kMaxTeams) return std::nullopt;
    MatchSettings settings;
    settings.totals_first = totals_first;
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
    // With 9 words the last two set the starter and the way it was chosen; with 7 the
    // MatchSettings defaults stand.
    if (words == kRuleWords + 2) {
        const std::optional<int> first_starter = to_int((*settings_line)[kRuleWords]);
        const std::optional<int> first_throw = index_of(kFirstThrows, (*settings_line)[kRuleWords + 1]);
        if (!first_starter || !first_throw) return std::nullopt;
        settings.first_starter = *first_starter;
        settings.first_throw = static_cast<FirstThrow>(*first_throw);
    }
    for (int team = 0; team < kMaxTeams; ++team) {
        std::optional<std::string> name = unescape_name((*names)[static_cast<std::size_t>(team)]);
        if (!name) return std::nullopt;
        settings.names[static_cast<std::size_t>(team)] = std::move(*name);
    }
    // read_computers runs after teams is set, because has_computer looks only at the teams in
    // play.
    if (computers && !read_computers(*computers, settings)) return std::nullopt;
    // Range checks for the counts, names, levels and first_starter happen here in one place, after
    // all fields are filled.
    if (!settings_in_range(settings)) return std::nullopt;
    const std::optional<SetupChoice> setup = setup_of(setup_line);
    if (!setup) return std::nullopt;

    const std::optional<std::vector<Action>> done_actions = actions_of(*done);
    const std::optional<std::vector<Action>> undone_actions = actions_of(*undone);
    if (!done_actions || !undone_actions) return std::nullopt;
    // The replay goes through the match's own rules, so a log that breaks them is refused.
    std::optional<MatchPlay> match = replayed_match(settings, *done_actions, *undone_actions);
    if (!match) return std::nullopt;

    // Every figure has to match in count and value, in figures_of's order, so a file whose actions
    // lead elsewhere is caught here.
    if (to_ints(*figures) != figures_of(*match)) return std::nullopt;
    // The actions since the whole text was written.
    if (!replay_journal(lines.rest(), *match)) return std::nullopt;
    return SavedMatch{std::move(*match), *setup, std::move(key)};
}

}  // namespace quendel
