#include "match_statistics.h"

#include <algorithm>

namespace quendel {

namespace {

constexpr int kFirstNine = 9;

std::optional<double> per_three_darts(int amount, int darts) {
    if (darts <= 0) return std::nullopt;
    return 3.0 * amount / darts;
}

bool is_team(int team) { return team >= 1 && team <= kMaxTeams; }

// The smaller of two "fewest" counts where 0 means none yet.
int fewest(int a, int b) {
    if (a == 0) return b;
    if (b == 0) return a;
    return std::min(a, b);
}

// The darts of a visit entered dart by dart.
void add_darts(TeamFigures& leg, const Visit& visit, bool double_out) {
    int left = visit.score_before;
    for (const ThrownDart& thrown : visit.darts) {
        // A busted visit's darts scored nothing in the end, but before the bust the score left
        // went down by each dart (the team had opened: no bust can come before that).
        const int counted = visit.bust ? 0 : thrown.scored;
        const int taken_off = visit.bust ? thrown.dart.points() : thrown.scored;
        if (leg.darts < kFirstNine) {
            ++leg.first_nine_darts;
            leg.first_nine_points += counted;
        }
        if (double_out && is_checkout_score(left)) ++leg.checkout_darts;
        ++leg.darts;
        leg.points += counted;
        leg.marks += thrown.marks;
        left -= taken_off;
    }
    // The darts of the visit that were not entered missed the board at the score the entered
    // ones left (after a bust no score is at a finish, so they are no darts at a double).
    for (int missed = int(visit.darts.size()); missed < visit.counted_darts(); ++missed) {
        if (leg.darts < kFirstNine) ++leg.first_nine_darts;
        if (double_out && is_checkout_score(left)) ++leg.checkout_darts;
        ++leg.darts;
    }
}

// A visit entered as its total: its darts are counted, not known. They lie in the first nine as
// far as the team's darts before them leave room, and its points with its first dart.
void add_whole_visit(TeamFigures& leg, const Visit& visit, bool double_out) {
    const int darts = visit.counted_darts();
    const int scored = visit.bust ? 0 : visit.points();
    if (leg.darts < kFirstNine) {
        leg.first_nine_darts += std::min(darts, kFirstNine - leg.darts);
        leg.first_nine_points += scored;
    }
    if (double_out) leg.checkout_darts += visit.darts_at_double;
    leg.darts += darts;
    leg.points += scored;
}

// Adds a visit to the figures its team had in the leg before it (so `leg.darts` counts the
// team's earlier darts of the leg, which places the first nine).
void add_visit(TeamFigures& leg, const Visit& visit, const LegRules& rules) {
    const bool countdown = is_countdown_game(rules.game);
    const bool double_out = countdown && rules.out == OutRule::Double;
    if (visit.by_total) {
        add_whole_visit(leg, visit, double_out);
    } else {
        add_darts(leg, visit, double_out);
    }
    const int scored = visit.bust ? 0 : visit.points();
    if (countdown) {
        if (scored >= 180) {
            ++leg.visits_180;
        } else if (scored >= 140) {
            ++leg.visits_140;
        } else if (scored >= 100) {
            ++leg.visits_100;
        }
    }
    if (visit.won_leg) {
        ++leg.legs_won;
        if (countdown) leg.highest_finish = std::max(leg.highest_finish, scored);
        leg.fewest_darts_won = fewest(leg.fewest_darts_won, leg.darts);
    }
}

}  // namespace

std::optional<double> TeamFigures::three_dart_average() const { return per_three_darts(points, darts); }

std::optional<double> TeamFigures::first_nine_average() const {
    return per_three_darts(first_nine_points, first_nine_darts);
}

std::optional<double> TeamFigures::checkout_percentage() const {
    if (checkout_darts <= 0) return std::nullopt;
    return 100.0 * legs_won / checkout_darts;
}

std::optional<double> TeamFigures::marks_per_round() const { return per_three_darts(marks, darts); }

TeamFigures& TeamFigures::operator+=(const TeamFigures& other) {
    darts += other.darts;
    points += other.points;
    first_nine_darts += other.first_nine_darts;
    first_nine_points += other.first_nine_points;
    checkout_darts += other.checkout_darts;
    legs_won += other.legs_won;
    visits_100 += other.visits_100;
    visits_140 += other.visits_140;
    visits_180 += other.visits_180;
    highest_finish = std::max(highest_finish, other.highest_finish);
    fewest_darts_won = fewest(fewest_darts_won, other.fewest_darts_won);
    marks += other.marks;
    return *this;
}

bool figure_applies(Figure figure, const LegRules& rules) {
    const bool countdown = is_countdown_game(rules.game);
    switch (figure) {
        case Figure::ThreeDartAverage:
        case Figure::FirstNineAverage:
        case Figure::Visits100:
        case Figure::Visits140:
        case Figure::Visits180:
        case Figure::HighestFinish: return countdown;
        case Figure::CheckoutPercentage: return countdown && rules.out == OutRule::Double;
        case Figure::FewestDartsInLegWon: return rules.game != GameType::None;
        case Figure::MarksPerRound: return rules.game == GameType::Cricket;
    }
    return false;
}

bool is_checkout_score(int score_left) {
    return score_left == 50 || (score_left >= 2 && score_left <= 40 && score_left % 2 == 0);
}

LegFigures::LegFigures(const LegRules& rules) : rules_(rules) {}

void LegFigures::add(const Visit& visit) {
    if (open_ && is_team(open_->team)) add_visit(closed_[open_->team - 1], *open_, rules_);
    open_ = visit;
}

void LegFigures::update(const Visit& visit) {
    if (!open_) {
        add(visit);
        return;
    }
    *open_ = visit;
}

TeamFigures LegFigures::team(int team) const {
    if (!is_team(team)) return {};
    TeamFigures figures = closed_[team - 1];
    if (open_ && open_->team == team) add_visit(figures, *open_, rules_);
    return figures;
}

MatchFigures& MatchFigures::operator+=(const LegFigures& leg) {
    for (int team = 1; team <= kMaxTeams; ++team) teams[team - 1] += leg.team(team);
    return *this;
}

LegFigures leg_figures(const LegRecord& leg, const LegRules& rules) {
    LegFigures figures(rules);
    for (const Visit& visit : leg.visits) figures.add(visit);
    return figures;
}

MatchFigures match_figures(const MatchRecord& record) {
    MatchFigures figures;
    const LegRules rules = record.settings.leg_rules();
    for (const LegRecord& leg : record.legs) figures += leg_figures(leg, rules);
    return figures;
}

}  // namespace quendel
