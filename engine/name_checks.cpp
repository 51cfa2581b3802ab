/*
 * Checks team names and reports faults as NameProblem values rather than words. Each name is
 * trimmed before it is judged. name_problems checks only the slots in play and compares each name,
 * with ASCII letters lowered, against the earlier slots.
 */
#include "name_checks.h"

#include <algorithm>

namespace quendel {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string lowered_ascii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return text;
}

}  // namespace

std::string trimmed_name(std::string_view name) {
    while (!name.empty() && is_blank(name.front())) name.remove_prefix(1);
    while (!name.empty() && is_blank(name.back())) name.remove_suffix(1);
    return std::string(name);
}

int name_length(std::string_view name) {
    // Every character starts with a byte that is not a continuation byte (10xxxxxx).
    return int(std::count_if(name.begin(), name.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

NameProblem name_problem(std::string_view name) {
    const std::string trimmed = trimmed_name(name);
    // A name of only white space trims to empty and counts as Empty, not TooLong.
    if (trimmed.empty()) return {NameProblem::Kind::Empty};
    if (name_length(trimmed) > kMaxNameLength) return {NameProblem::Kind::TooLong};
    return {};
}

std::array<NameProblem, kMaxTeams> name_problems(const std::array<std::string, kMaxTeams>& names, int teams) {
    std::array<NameProblem, kMaxTeams> problems;
    // Out-of-range counts are clamped, so the loop never indexes past the array.
    const int in_play = std::clamp(teams, 0, kMaxTeams);
    for (int t = 0; t < in_play; ++t) {
        problems[t] = name_problem(names[t]);
        // The explicit bool is true for any kind but None, so a name already faulted on its own
        // skips the duplicate search.
        if (problems[t]) continue;
        const std::string key = lowered_ascii(trimmed_name(names[t]));
        for (int earlier = 0; earlier < t; ++earlier) {
            if (lowered_ascii(trimmed_name(names[earlier])) == key) {
                // Slots are numbered from 1 here: a repeat of slot index 0 reports team 1.
                problems[t] = {NameProblem::Kind::SameAsTeam, earlier + 1};
                break;
            }
        }
    }
    return problems;
}

}  // namespace quendel
