/*
 * Checks what chosen or saved settings must meet before a match is played. utf8_length decodes
 * each sequence fully and returns -1 for any malformed text; is_valid_team_name turns that into a
 * length limit of 1..kMaxNameLength code points with no control bytes; settings_in_range applies
 * both to every slot's name along with the numeric limits.
 */
#include "team_names.h"

namespace quendel {

int utf8_length(std::string_view text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        unsigned int code = 0;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1Fu;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0Fu;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07u;
        } else {
            return -1;
        }
        // Every continuation byte must exist: a two-byte lead as the last byte gives i + 1 == size
        // and is refused.
        if (i + static_cast<std::size_t>(extra) >= text.size()) return -1;  // cut off
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return -1;
            code = (code << 6) | (next & 0x3Fu);
        }
        // Overlong forms, surrogates and values past Unicode are not well-formed.
        static const unsigned int kLeast[] = {0, 0x80, 0x800, 0x10000};
        // Example: C0 80 decodes to 0 with extra 1, below kLeast[1] = 0x80, so that overlong form
        // is refused.
        if (code < kLeast[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return -1;
        i += static_cast<std::size_t>(extra) + 1;
        ++count;
    }
    return count;
}

bool is_valid_team_name(std::string_view name) {
    const int length = utf8_length(name);
    if (length < 1 || length > kMaxNameLength) return false;
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes 0x80..0xFF pass here as parts of the UTF-8 checked above; only C0 controls and DEL
        // are refused.
        if (byte < 0x20 || byte == 0x7F) return false;
    }
    return true;
}

bool settings_in_range(const MatchSettings& s) {
    if (s.game != GameType::Cricket && !is_countdown_game(s.game)) return false;
    if (s.teams < kMinTeams || s.teams > kMaxTeams) return false;
    if (s.legs_to_win_set < 1 || s.legs_to_win_set > kMaxLegsToWinSet) return false;
    if (s.sets_to_win_match < 1 || s.sets_to_win_match > kMaxSetsToWinMatch) return false;
    if (s.first_starter < 1 || s.first_starter > s.teams) return false;
    for (int team = 0; team < kMaxTeams; ++team) {
        if (!is_valid_team_name(s.names[team])) return false;
        // Duplicates count only among slots in play, so unused slots may share a name, though each
        // name must still be valid.
        for (int other = 0; other < team && team < s.teams; ++other) {
            if (s.names[other] == s.names[team]) return false;
        }
        const int level = s.computer_levels[team];
        // Levels are checked for all kMaxTeams slots, in play or not.
        if (level < kPerson || level > kMaxComputerLevel) return false;
    }
    // Even with every field in range, settings where every team in play is a computer are refused.
    return s.has_person();
}

}  // namespace quendel
