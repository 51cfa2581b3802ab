/*
 * Checks a visit entered as its total against the board. A depth-first search over every board
 * dart decides whether a number of darts can make the points under the in and out rules.
 * check_total uses that search to refuse a total or to say whether it scores, busts or finishes,
 * and fits_finish then checks the finishing visit's darts.
 */
#include "visit_total.h"

#include "checkout.h"
#include "match_statistics.h"

namespace quendel {

namespace {

// Tries every dart for the next one of `darts_left`, with `points` still to make.
bool makes_from(int points, int darts_left, bool opened, const VisitNeeds& needs) {
    if (darts_left == 0) return points == 0;
    for (const Dart& dart : board_darts()) {
        // A dart opens only if it scores and passes the in rule; until then it counts no points,
        // so the search goes on with the whole amount still to make.
        const bool opens = opened || (dart.points() > 0 && opens_under(dart, needs.in));
        const int scored = opens ? dart.points() : 0;
        if (scored > points) continue;
        // When finishing, only a last dart that passes finishes_under may end the visit.
        if (darts_left == 1 && needs.finishing && !finishes_under(dart, needs.out)) continue;
        if (makes_from(points - scored, darts_left - 1, opens, needs)) return true;
    }
    return false;
}

}  // namespace

const std::vector<Dart>& board_darts() {
    static const std::vector<Dart> darts = [] {
        std::vector<Dart> all{Dart::miss(), Dart::bull(), Dart::double_bull()};
        for (int n = 1; n <= 20; ++n) {
            for (int ring = 1; ring <= 3; ++ring) all.push_back(Dart::ring(n, ring));
        }
        return all;
    }();
    return darts;
}

bool darts_make(int points, int darts, const VisitNeeds& needs) {
    if (points < 0 || darts < 1 || darts > kDartsPerVisit) return false;
    // The search starts opened when the visit asks no opening or the in rule is straight.
    return makes_from(points, darts, !needs.opening || needs.in == InRule::Straight, needs);
}

std::vector<int> impossible_totals() {
    std::vector<int> totals;
    for (int points = 0; points <= kMostVisitPoints; ++points) {
        if (!darts_make(points, kDartsPerVisit)) totals.push_back(points);
    }
    return totals;
}

int fewest_darts_for(int points, const VisitNeeds& needs) {
    for (int darts = 1; darts <= kDartsPerVisit; ++darts) {
        if (darts_make(points, darts, needs)) return darts;
    }
    return 0;
}

TotalCheck check_total(const MatchState& leg, int points) {
    TotalCheck check;
    const int team = leg.cur_team;
    if (!leg.game_on || leg.game_done || !is_team_slot(team)) return check;
    if (!is_countdown_game(leg.game_type)) return {TotalVerdict::NotCountdown};
    if (leg.dart_no != 0) return {TotalVerdict::VisitBegun};
    if (points < 0 || points > kMostVisitPoints) return {TotalVerdict::AboveMost};
    const VisitNeeds needs{!leg.opened[team], leg.in_rule, false, leg.out_rule};
    // The check without needs runs first, so a total that no three darts make is reported as
    // Impossible rather than NotOpening.
    if (!darts_make(points, kDartsPerVisit)) return {TotalVerdict::Impossible};
    if (!darts_make(points, kDartsPerVisit, needs)) return {TotalVerdict::NotOpening};

    const int left = leg.score[team] - points;
    if (left == 0) {
        VisitNeeds finish = needs;
        finish.finishing = true;
        check.fewest_darts = fewest_darts_for(points, finish);
        // A total no finish makes under the out rule ended the leg on a dart that may not end it.
        if (check.fewest_darts > 0) {
            check.verdict = TotalVerdict::Finishes;
            check.asks_at_double = leg.out_rule == OutRule::Double;
            return check;
        }
    }
    // Left 0 reaches here only when no finish fits the out rule, and it busts; left 1 busts under
    // any out rule but straight.
    const bool busts = left <= 0 || (left == 1 && leg.out_rule != OutRule::Straight);
    check.verdict = busts ? TotalVerdict::Busts : TotalVerdict::Scores;
    return check;
}

bool fits_finish(const TotalCheck& check, const VisitTotal& total) {
    if (total.darts < check.fewest_darts || total.darts > kDartsPerVisit) return false;
    // Without a double out, no dart may be at a double; with one, from 1 up to the darts used, so
    // 2 darts used allow 1 or 2.
    if (!check.asks_at_double) return total.at_double == 0;
    return total.at_double >= 1 && total.at_double <= total.darts;
}

int assumed_darts_at_double(int score_before, int points, bool busts, OutRule out) {
    if (out != OutRule::Double || !is_checkout_score(score_before)) return 0;
    return points == 0 || busts ? kDartsPerVisit : 0;
}

}  // namespace quendel
