#pragma once

#include <array>
#include <optional>

#include "match_record.h"
#include "match_rules.h"

namespace quendel {

// The figures players compare after a match, per team, worked out from the darts of the match's
// account. They are kept as counts, so the figures of several legs add up to the figures of the
// match; the averages and the percentage are worked out from the counts when asked for.
// Figures of one game only: adding a Cricket leg to a 501 leg gives no meaningful average.
struct TeamFigures {
    int darts = 0;             // darts thrown, as Visit::counted_darts() counts them: misses, busted
                               // darts, darts before a double in opens, and a visit's darts that
                               // missed the board (Player Change)
    int points = 0;            // points scored; a busted visit scores nothing
    int first_nine_darts = 0;  // the darts among the first nine the team threw in each leg
    int first_nine_points = 0;
    int checkout_darts = 0;    // double out: darts thrown with 50 or an even score from 2 to 40 left
    int legs_won = 0;
    int visits_100 = 0;        // visits scoring 100 to 139
    int visits_140 = 0;        // 140 to 179
    int visits_180 = 0;
    int highest_finish = 0;    // 301/501: the most points of a visit that won a leg; 0 for none
    int fewest_darts_won = 0;  // the fewest darts the team threw in a leg it won; 0 for none
    int marks = 0;             // Cricket: marks that counted

    // Points per three darts; none before the first dart.
    std::optional<double> three_dart_average() const;
    // Points per three darts over the first nine darts of each leg; none before the first dart.
    std::optional<double> first_nine_average() const;
    // Legs won per checkout dart, in percent; none before the first dart at a finish.
    std::optional<double> checkout_percentage() const;
    // Cricket marks per three darts; none before the first dart.
    std::optional<double> marks_per_round() const;

    // The figures of this and of other legs together.
    TeamFigures& operator+=(const TeamFigures& other);
    bool operator==(const TeamFigures&) const = default;
};

// Which figures a game has: the summary shows the others as not applying.
enum class Figure {
    ThreeDartAverage,
    FirstNineAverage,
    CheckoutPercentage,
    Visits100,
    Visits140,
    Visits180,
    HighestFinish,
    FewestDartsInLegWon,
    MarksPerRound,
};
bool figure_applies(Figure figure, const LegRules& rules);

// The score left before a dart that counts as a dart at a finish under double out:
// 50 (the double bull) or an even number from 2 to 40.
bool is_checkout_score(int score_left);

// The figures of one leg, kept up to date visit by visit and dart by dart: each dart costs the
// same however long the leg or the match has gone on.
class LegFigures {
public:
    explicit LegFigures(const LegRules& rules);

    // The leg's next visit, whole or as far as it has gone (even before its first dart).
    void add(const Visit& visit);
    // The visit added last, as it stands after one more dart, a bust or the leg's win: it
    // replaces what that visit counted before (a bust takes back the visit's points).
    void update(const Visit& visit);

    // The figures of team 1..4 in this leg so far (all zero for a team that has not thrown).
    TeamFigures team(int team) const;
    const LegRules& rules() const { return rules_; }

private:
    LegRules rules_;
    std::array<TeamFigures, kMaxTeams> closed_{};  // the visits before the open one
    std::optional<Visit> open_;                    // the visit added last: at most three darts
};

// The figures of every team, index 0 for team 1; the owner of a match keeps the finished legs'
// figures here and adds the current leg's when asked.
struct MatchFigures {
    std::array<TeamFigures, kMaxTeams> teams{};

    const TeamFigures& team(int team) const { return teams.at(team - 1); }
    MatchFigures& operator+=(const LegFigures& leg);
    bool operator==(const MatchFigures&) const = default;
};

// Worked out afresh from the account: one leg, and the whole match with every leg so far.
LegFigures leg_figures(const LegRecord& leg, const LegRules& rules);
MatchFigures match_figures(const MatchRecord& record);

}  // namespace quendel
