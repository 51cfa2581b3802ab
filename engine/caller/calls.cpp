/*
 * Builds the caller's spoken phrases from the result of a visit. visit_calls chooses by game: a
 * won leg gives only the game shot; cricket gives the marks, if any; countdown games give the
 * visit total and then, when there is a next team, its requirement. Other games give nothing.
 * score_left_call gives a single phrase for a team at the board: points in cricket, otherwise a
 * requirement, falling back to the score left.
 */
#include "calls.h"

#include "checkout.h"
#include "number_words.h"

namespace quendel {

namespace {

constexpr int kMaximum = 180;
constexpr int kDartsInVisit = 3;

// counted(1, "mark", "marks") gives "one mark"; counted(3, ...) gives "three marks".
std::string counted(int n, const std::string& one, const std::string& many) {
    return number_words(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string visit_total_call(const Visit& visit) {
    // A bust calls "No score" whatever the darts added up to.
    const int total = visit.bust ? 0 : visit.points();
    if (total <= 0) return "No score";
    std::string call = capitalised(number_words(total));
    // 180 becomes "One hundred and eighty!".
    if (total == kMaximum) call += "!";
    return call;
}

std::string marks_call(const Visit& visit) {
    const int marks = visit.marks();
    if (marks <= 0) return {};
    return capitalised(counted(marks, "mark", "marks"));
}

std::string requirement_call(const std::string& name, int score_left, OutRule out) {
    // The requirement is said only when way_out finds a finish in three darts under the out rule;
    // otherwise this returns an empty string, which callers skip.
    if (score_left <= 0 || way_out(score_left, kDartsInVisit, out).empty()) return {};
    return name + ", you require " + number_words(score_left);
}

std::string game_shot_call(const std::string& name, const LegEnd& leg) {
    std::string what;
    // The match comes first, then a set only when sets are played and this leg won one; otherwise
    // the call is the leg, e.g. "Game shot, and the third leg, " then the name.
    if (leg.won_match) {
        what = "the match";
    } else if (leg.sets_played && leg.won_set) {
        what = "the " + ordinal_words(leg.set_number) + " set";
    } else {
        what = "the " + ordinal_words(leg.leg_number) + " leg";
    }
    return "Game shot, and " + what + ", " + name;
}

std::vector<std::string> visit_calls(const CompletedVisit& completed) {
    if (completed.visit.won_leg) return {game_shot_call(completed.name, completed.leg)};
    std::vector<std::string> calls;
    if (completed.game == GameType::Cricket) {
        if (std::string marks = marks_call(completed.visit); !marks.empty()) calls.push_back(std::move(marks));
        return calls;
    }
    if (!is_countdown_game(completed.game)) return calls;
    calls.push_back(visit_total_call(completed.visit));
    if (completed.next) {
        std::string required = requirement_call(completed.next->name, completed.next->score, completed.out);
        if (!required.empty()) calls.push_back(std::move(required));
    }
    return calls;
}

std::string score_left_call(GameType game, OutRule out, const AtTheBoard& team) {
    if (game == GameType::Cricket) {
        return team.name + ", " + (team.score == 0 ? std::string("no points") : counted(team.score, "point", "points"));
    }
    if (!is_countdown_game(game)) return {};
    // With no finish available, this falls back to "you have N left".
    if (std::string required = requirement_call(team.name, team.score, out); !required.empty()) return required;
    return team.name + ", you have " + number_words(team.score) + " left";
}

std::string game_on_call(const std::string& name) { return name + " to throw first. Game on!"; }

}  // namespace quendel
