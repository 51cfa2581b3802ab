#include "leg_play.h"

#include <algorithm>
#include <limits>

#include "checkout.h"
#include "visit_total.h"

namespace quendel {

namespace {

constexpr int16_t kInt16Max = std::numeric_limits<int16_t>::max();

// Scores and round numbers stop at the top of their 16-bit range instead of wrapping negative.
int16_t saturating_add(int16_t value, int amount) {
    return static_cast<int16_t>(std::min<int>(value + amount, kInt16Max));
}

// One action worked through on a copy of the state, in the steps and orders the rules have
// always taken: each dart is scored and looked at for a win or a bust, and a third dart passes
// the turn.
class LegRun {
public:
    explicit LegRun(const MatchState& state) : s_(state) {}

    void start(const LegStart& start) {
        s_.game_on = true;
        s_.game_type = start.rules.game;
        s_.team_count = static_cast<int16_t>(std::clamp(start.teams, 2, kTeamSlots));
        s_.in_rule = start.rules.in;
        s_.out_rule = start.rules.out;
        s_.cricket_variant = start.rules.cricket;
        for (int n = kBullTarget; n <= kLastTarget; ++n) {
            for (int team = 1; team <= kTeamSlots; ++team) s_.marks[team][n] = 0;
        }
        s_.game_done = false;
        // The fields the rules write before they read them are cleared as well: nothing of the
        // last game stays in the new one, so a game is the same state whatever was played before.
        s_.hit_num = 0;
        s_.hit_mult = 0;
        s_.turn_start_score = 0;
        s_.turn_start_opened = false;
        s_.high_score = 0;
        s_.dart_no = 0;
        for (int team = 1; team <= kTeamSlots; ++team) {
            s_.score[team] = static_cast<int16_t>(start_score(s_.game_type));
            s_.opened[team] = s_.in_rule == InRule::Straight;
        }
        s_.round_no = 1;
        s_.starter = static_cast<int16_t>(std::clamp(start.starter, 1, static_cast<int>(s_.team_count)));
        s_.cur_team = s_.starter;
        after_redraw();
        // Absent teams count as closed everywhere, so Cricket points depend only on the teams that play.
        for (int team = s_.team_count + 1; team <= kTeamSlots; ++team) {
            for (int n = kBullTarget; n <= kLastTarget; ++n) s_.marks[team][n] = kClosedMarks;
        }
    }

    void run(const Action& action) {
        switch (action.kind) {
            case Action::Kind::PlayerChange: player_change(); break;
            case Action::Kind::Dart: enter_hit(action.dart); break;
            case Action::Kind::Total: enter_total(action.total); break;
        }
    }

    Outcome take() {
        out_.state = std::move(s_);
        return std::move(out_);
    }

private:
    void fact(Fact f) { out_.facts.push_back(std::move(f)); }

    void scored(int team, const ThrownDart& thrown) {
        Fact f = Fact::of(Fact::Kind::DartScored, team);
        f.dart = thrown;
        fact(std::move(f));
    }

    // Stores the dart as the hit the scoring reads: in Cricket the bull is kept under 14, in 301
    // and 501 it is worth 25 a ring; a miss is a hit of nothing.
    void enter_hit(const Dart& dart) {
        dart_ = dart;
        if (dart.is_bull()) {
            s_.hit_num = s_.game_type == GameType::Cricket ? kBullTarget : 25;
        } else {
            s_.hit_num = static_cast<int16_t>(dart.number);
        }
        s_.hit_mult = static_cast<int16_t>(dart.multiplier());
        apply_hit();
        after_redraw();
    }

    // A whole visit at once, checked beforehand (check_total): the turn's start is kept as a
    // first dart keeps it, the visit scores or busts as its darts would have, and a finish wins
    // with the darts the players said they used.
    void enter_total(const VisitTotal& entered) {
        const int team = s_.cur_team;
        if (!is_team_slot(team)) return;
        const bool finishes = check_total(s_, entered.points).verdict == TotalVerdict::Finishes;
        s_.turn_start_score = s_.score[team];
        s_.turn_start_opened = s_.opened[team];
        if (entered.points > 0) s_.opened[team] = true;
        s_.score[team] = static_cast<int16_t>(s_.score[team] - entered.points);
        const int left = s_.score[team];
        const bool busts = !finishes && (left <= 0 || (left == 1 && s_.out_rule != OutRule::Straight));
        Fact f = Fact::of(Fact::Kind::TotalScored, team);
        f.total = entered;
        if (!finishes) {
            f.total.darts = kDartsPerVisit;
            f.total.at_double = assumed_darts_at_double(s_.turn_start_score, entered.points, busts, s_.out_rule);
        }
        s_.dart_no = static_cast<int16_t>(f.total.darts);
        fact(std::move(f));
        if (finishes) return announce_win(team);
        if (busts) {
            fact(Fact::of(Fact::Kind::Bust, team));
            s_.score[team] = s_.turn_start_score;
            s_.opened[team] = s_.turn_start_opened;
        }
        player_change();
    }

    void apply_hit() {
        const int team = s_.cur_team;
        const int number = s_.hit_num;
        ++s_.dart_no;
        if (s_.game_type == GameType::Cricket) {
            score_cricket_hit(team, number);
        } else if (is_countdown_game(s_.game_type)) {
            score_countdown_hit(team, number);
        }
    }

    void score_cricket_hit(int team, int number) {
        ThrownDart thrown{dart_, 0, 0};
        // Only 15 to 20 and the bull have a place in the Cricket tables.
        if (!is_team_slot(team) || !is_cricket_target(number)) {
            scored(team, thrown);
            return;
        }
        int16_t& marks = s_.marks[team][number];
        const int had = marks;
        marks = static_cast<int16_t>(marks + s_.hit_mult);
        thrown.marks = std::min<int>(marks, kClosedMarks) - had;
        if (marks > kClosedMarks) {
            const int excess = marks - kClosedMarks;
            marks = kClosedMarks;
            // Slots of absent teams hold 3 marks, so this asks whether any playing opponent is still open.
            bool someone_open = false;
            for (int slot = 1; slot <= kTeamSlots; ++slot) {
                if (s_.marks[slot][number] != kClosedMarks) someone_open = true;
            }
            if (someone_open) {
                thrown.marks += excess;
                // The bull scores 25 per multiplier of the dart, not per excess mark.
                const int points = number == kBullTarget ? s_.hit_mult * 25 : excess * number;
                if (s_.cricket_variant == CricketVariant::CutThroat) {
                    // The points go to every team that still has the number open.
                    for (int slot = 1; slot <= s_.team_count; ++slot) {
                        if (s_.marks[slot][number] == kClosedMarks) continue;
                        s_.score[slot] = saturating_add(s_.score[slot], points);
                        s_.high_score = std::max(s_.high_score, s_.score[slot]);
                    }
                } else {
                    s_.score[team] = saturating_add(s_.score[team], points);
                    thrown.scored = points;
                }
            }
        }
        if (s_.score[team] > s_.high_score) s_.high_score = s_.score[team];
        scored(team, thrown);
    }

    void score_countdown_hit(int team, int number) {
        if (!is_team_slot(team)) return;
        if (s_.dart_no == 1) {
            s_.turn_start_score = s_.score[team];
            s_.turn_start_opened = s_.opened[team];
        }
        int points = s_.hit_mult * number;
        if (!s_.opened[team]) {
            if (opens_under(dart_, s_.in_rule)) {
                s_.opened[team] = true;  // the opening dart scores
            } else {
                points = 0;
            }
        }
        s_.score[team] = static_cast<int16_t>(s_.score[team] - points);
        const int left = s_.score[team];
        const bool finished = left == 0 && finishes_under(dart_, s_.out_rule);
        const bool busts = !finished && (left < 0 || left == 0 || (left == 1 && s_.out_rule != OutRule::Straight));
        scored(team, ThrownDart{dart_, busts ? 0 : points, 0});
        check_end_of_hit(busts);
    }

    bool cricket_winner(int team) const {
        for (int n = kBullTarget; n <= kLastTarget; ++n) {
            if (s_.marks[team][n] != kClosedMarks) return false;
        }
        if (s_.cricket_variant == CricketVariant::CutThroat) {
            for (int other = 1; other <= s_.team_count; ++other) {
                if (s_.score[other] < s_.score[team]) return false;
            }
            return true;
        }
        return s_.score[team] == s_.high_score;
    }

    // Cricket: whether the team at the board has won. 301/501: the dart just scored (`busts`
    // says whether it went too far under the out rule).
    void check_end_of_hit(bool busts = false) {
        const int team = s_.cur_team;
        if (!is_team_slot(team)) return;
        if (s_.game_type == GameType::Cricket) {
            if (cricket_winner(team)) announce_win(team);
        } else if (is_countdown_game(s_.game_type)) {
            if (s_.score[team] == 0 && !busts) {
                announce_win(team);
            } else if (busts) {
                fact(Fact::of(Fact::Kind::Bust, team));
                s_.score[team] = s_.turn_start_score;
                // A team that opened in the busted visit is back where the visit began: unopened.
                s_.opened[team] = s_.turn_start_opened;
                player_change();
            }
        }
    }

    void announce_win(int team) {
        fact(Fact::of(Fact::Kind::LegWon, team));
        s_.game_done = true;
    }

    void player_change() {
        if (s_.game_done) return;
        if (s_.game_on) {
            fact(Fact::of(Fact::Kind::TurnEnded, s_.cur_team));
            ++s_.cur_team;
            s_.dart_no = 0;
            if (s_.cur_team > s_.team_count) s_.cur_team = 1;
            // A round is over when the turn comes back to the team that began the leg.
            if (s_.cur_team == s_.starter) s_.round_no = saturating_add(s_.round_no, 1);
        }
        after_redraw();
    }

    // What follows each redraw of the scoreboard: in Cricket the team at the board may have won
    // (the next team too, after a change of turn), and a third dart passes the turn.
    void after_redraw() {
        if (s_.game_type == GameType::Cricket) check_end_of_hit();
        if (s_.dart_no == 3) {
            player_change();
            s_.dart_no = 0;
        }
    }

    MatchState s_;
    Dart dart_;
    Outcome out_;
};

}  // namespace

LegStart leg_start(const MatchSettings& settings, int starter) {
    return {settings.leg_rules(), settings.teams, starter};
}

bool leg_offers(const MatchState& state, const Dart& dart) {
    if (!state.game_on || state.game_done || !dart.is_valid()) return false;
    // Cricket plays 15 to 20 and the bull; a miss is a dart in any game.
    if (state.game_type == GameType::Cricket && dart.is_number()) return dart.number >= 15;
    return true;
}

Outcome start_leg(const MatchState& from, const LegStart& start) {
    LegRun run(from);
    run.start(start);
    return run.take();
}

Outcome play_action(const MatchState& before, const Action& action) {
    LegRun run(before);
    run.run(action);
    return run.take();
}

}  // namespace quendel
