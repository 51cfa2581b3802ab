/*
 * Builds the one-line summary of a match's settings and checks team names before a match starts.
 * Each phrase helper returns an empty string for a rule that is the default or does not apply.
 * match_settings_line joins only the non-empty phrases in a fixed order: game, in rule, out rule,
 * length, teams, first thrower. The line and the name checks both trim surrounding white space
 * with trimmed_name, and duplicates are compared after lowering ASCII letters only.
 */
#include "match_settings_text.h"

#include <algorithm>

namespace quendel {

namespace {

constexpr std::string_view kSeparator = " \xC2\xB7 ";  // a middle dot between spaces

// Matches the six ASCII white-space characters; bytes of UTF-8 multi-byte characters are never
// blank, so trimming cannot cut into them.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string in_words(InRule in) {
    switch (in) {
        case InRule::Double: return "double in";
        case InRule::Master: return "master in";
        case InRule::Straight: break;
    }
    return {};
}

std::string out_words(OutRule out) {
    switch (out) {
        case OutRule::Double: return "double out";
        case OutRule::Master: return "master out";
        case OutRule::Straight: break;
    }
    return {};
}

// Adds "s" for any count but 1, so 0 gives "0 legs" and 3 gives "3 sets".
std::string counted(int n, const char* what) { return std::to_string(n) + " " + what + (n == 1 ? "" : "s"); }

// One leg is the quick game and goes unsaid.
std::string length_words(const MatchSettings& s) {
    // Example: 2 sets of 3 legs gives "first to 2 sets of 3 legs". With one set, 3 legs gives
    // "first to 3 legs" and 1 leg gives nothing.
    if (s.sets_to_win_match > 1) {
        return "first to " + counted(s.sets_to_win_match, "set") + " of " + counted(s.legs_to_win_set, "leg");
    }
    if (s.legs_to_win_set > 1) return "first to " + counted(s.legs_to_win_set, "leg");
    return {};
}

// The first slot throwing first is the quick game's way and goes unsaid.
std::string first_throw_words(const MatchSettings& s) {
    switch (s.first_throw) {
        case FirstThrow::Random: return "first throw at random";
        case FirstThrow::BullUp: return "bull-up";
        case FirstThrow::Chosen: break;
    }
    // Under Chosen, a starter of 1 goes unsaid. A starter below 1 or above the clamped team count
    // also yields nothing, so the slot read is first_starter - 1, from 1 up to one less than that
    // count.
    if (s.first_starter < 2 || s.first_starter > std::clamp(s.teams, kMinTeams, kMaxTeams)) return {};
    return trimmed_name(s.names[s.first_starter - 1]) + " throws first";
}

std::string lowered_ascii(std::string text) {
    // Only A to Z are mapped, so letters outside ASCII keep their case: "ÄB" lowers to "Äb", not
    // "äb".
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return text;
}

}  // namespace

std::string game_words(const MatchSettings& s) {
    switch (s.game) {
        case GameType::Cricket: return s.cricket == CricketVariant::CutThroat ? "Cut-throat Cricket" : "Cricket";
        case GameType::Game301: return "301";
        case GameType::Game501: return "501";
        case GameType::None: break;
    }
    return {};
}

std::string match_settings_line(const MatchSettings& settings) {
    std::string teams;
    // The clamp keeps the loop within kMinTeams..kMaxTeams slots, whatever teams holds.
    for (int t = 0; t < std::clamp(settings.teams, kMinTeams, kMaxTeams); ++t) {
        if (t > 0) teams += " v ";
        teams += trimmed_name(settings.names[t]);
    }
    // In and out rules mean nothing in Cricket, so they become empty parts there and are skipped.
    const bool countdown = is_countdown_game(settings.game);
    std::string line;
    for (const std::string& part : {game_words(settings), countdown ? in_words(settings.in) : std::string(),
                                    countdown ? out_words(settings.out) : std::string(), length_words(settings),
                                    teams, first_throw_words(settings)}) {
        if (part.empty()) continue;
        // The separator goes only between two non-empty parts, never first or last.
        if (!line.empty()) line += kSeparator;
        line += part;
    }
    return line;
}

std::string trimmed_name(std::string_view name) {
    while (!name.empty() && is_blank(name.front())) name.remove_prefix(1);
    while (!name.empty() && is_blank(name.back())) name.remove_suffix(1);
    return std::string(name);
}

int name_length(std::string_view name) {
    // Every character starts with a byte that is not a continuation byte (10xxxxxx).
    return int(std::count_if(name.begin(), name.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string name_problem(std::string_view name) {
    const std::string trimmed = trimmed_name(name);
    if (trimmed.empty()) return "Enter a name";
    // Length is measured after trimming, so surrounding spaces never count toward kMaxNameLength.
    if (name_length(trimmed) > kMaxNameLength) return "At most " + std::to_string(kMaxNameLength) + " characters";
    return {};
}

std::array<std::string, kMaxTeams> name_problems(const std::array<std::string, kMaxTeams>& names, int teams) {
    std::array<std::string, kMaxTeams> problems;
    // A negative count checks no slot; a count above kMaxTeams checks every slot.
    const int in_play = std::clamp(teams, 0, kMaxTeams);
    for (int t = 0; t < in_play; ++t) {
        problems[t] = name_problem(names[t]);
        // A name faulted on its own keeps that fault and is not also compared with earlier names.
        if (!problems[t].empty()) continue;
        const std::string key = lowered_ascii(trimmed_name(names[t]));
        for (int earlier = 0; earlier < t; ++earlier) {
            // Earlier names are compared even if they were faulted. The loop stops at the first
            // match, so "Anna " in slot 1 and " anna" in slot 3 give slot 3 "Same name as team 1".
            if (lowered_ascii(trimmed_name(names[earlier])) == key) {
                problems[t] = "Same name as team " + std::to_string(earlier + 1);
                break;
            }
        }
    }
    return problems;
}

}  // namespace quendel
