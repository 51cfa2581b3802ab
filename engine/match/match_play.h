#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "action.h"
#include "facts.h"
#include "match_record.h"
#include "match_statistics.h"
#include "match_rules.h"
#include "match_state.h"

namespace quendel {

// A whole match of legs and sets under its settings: the leg in progress, who has won what, the
// account of every visit (MatchRecord) and one log of actions across every leg and set. The log
// is the one source of truth; undo and redo move along it, and everything else is worked out
// from it as it grows.
//
// Every action answers with an Outcome: the new state of the leg and the facts (dart scored,
// bust, turn ended, leg, set and match won, leg begun). A leg's winning dart also begins the next
// leg, in the same step; the outcome keeps the won leg as the dart left it. Undo of that dart
// brings the won leg back exactly as it stood before it.
//
// The history keeps the log (a few bytes an action) and a snapshot of the whole position every
// kSnapshotEvery actions; undo goes back to the snapshot before the step and plays forward.
class MatchPlay {
public:
    static constexpr std::size_t kSnapshotEvery = 32;

    // A new match; its first leg has begun (opening() shows it).
    explicit MatchPlay(const MatchSettings& settings = {});

    // --- what the players do: nullopt when the match does not take it and nothing changed ---
    bool offers(const Dart& dart) const;
    std::optional<Outcome> throw_dart(const Dart& dart);
    // A whole visit entered as its total, for the team at the board at the start of its visit.
    // What it would do, or why it is refused (check_total); a finish is taken only with darts
    // used and at a double that can make it, and any other visit counts three darts.
    TotalCheck check_total(int points) const;
    std::optional<Outcome> enter_total(const VisitTotal& total);
    // Refused once the match is won.
    std::optional<Outcome> change_player();
    // Take back the last action / play the last one taken back again.
    std::optional<Outcome> undo();
    std::optional<Outcome> redo();
    bool can_undo() const { return done_ > 0; }
    bool can_redo() const { return done_ < log_.size(); }
    std::optional<Action> next_undo() const;
    std::optional<Action> next_redo() const;

    // The first leg's start: its state and its LegBegun.
    Outcome opening() const;

    // --- what stands ---
    const MatchSettings& settings() const { return settings_; }
    // The leg in progress; once the match is won, its last leg as the win left it.
    const MatchState& leg() const { return pos_.leg; }
    int set_number() const { return pos_.set_number; }  // 1-based
    int leg_number() const { return pos_.leg_number; }  // 1-based, within the set
    int legs_won(int team) const;                      // in the set in progress
    int sets_won(int team) const;
    int leg_starter() const { return pos_.leg.starter; }
    bool won() const { return pos_.winner != 0; }
    int winner() const { return pos_.winner; }
    // The team that throws first in a leg: the first leg's starter as settled, then leg by leg
    // round the teams, and in a match of sets each set's first leg one team on from the last set's.
    int starter_of(int set_number, int leg_number) const;

    // Every visit so far, leg by leg (the last leg may be unfinished).
    const MatchRecord& record() const { return record_; }
    // The visit last thrown at, while the last action was a dart or a visit total: the turn in progress, or the
    // one its third dart, a bust or a win has just ended. Null after a change of turn.
    const Visit* last_visit() const;
    // A team's figures, kept visit by visit as the darts come: in the leg in progress, and over
    // the whole match so far (every leg finished and the one in progress).
    TeamFigures leg_figures(int team) const;
    TeamFigures match_figures(int team) const;

    // The log: actions [0, done_count()) are done, the rest were taken back and wait for redo
    // (the next one to redo first).
    const std::vector<Action>& log() const { return log_; }
    std::size_t done_count() const { return done_; }
    // The memory the history takes: the log and the snapshots.
    std::size_t history_bytes() const;

private:
    // Everything a snapshot must hold to play on from it.
    struct Position {
        MatchState leg;
        int set_number = 1;
        int leg_number = 1;
        std::array<int, kTeamSlots + 1> legs_won{};
        std::array<int, kTeamSlots + 1> sets_won{};
        int winner = 0;
        LegFigures leg_figures{LegRules{}};
        MatchFigures finished_legs_figures;
        bool visit_open = false;    // the team at the board has thrown in this turn
        bool turn_on_view = false;  // the last action was a dart
    };
    // How far the record had grown: it only grows at its end, so this and the last visit as it
    // stood bring it back.
    struct RecordMark {
        std::size_t legs = 0;
        std::size_t visits = 0;
        Visit last_visit;
        int leg_winner = 0;
        int match_winner = 0;
    };
    struct Snapshot {
        std::size_t at = 0;  // actions done when it was taken
        Position position;
        RecordMark mark;
    };

    std::optional<Outcome> perform(const Action& action);
    // Plays log_[done_] and counts it done.
    Outcome step_forward();
    Outcome advance(const Action& action);
    void note(const Fact& fact, int score_before);
    void finish_leg(Outcome& out, std::size_t won_fact, bool by_throw);
    void begin_leg(Outcome& out);
    void take_snapshot_if_due();
    void go_to(std::size_t target);
    RecordMark mark() const;
    void cut_record(const RecordMark& mark);

    MatchSettings settings_;
    Position pos_;
    MatchRecord record_;
    std::vector<Action> log_;
    std::size_t done_ = 0;
    std::vector<Snapshot> snapshots_;  // by `at`, the first at 0
};

}  // namespace quendel
