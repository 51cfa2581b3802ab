/*
 * Runs a match by replaying a log of actions through the leg rules. perform drops any actions
 * taken back and appends the new one, then step_forward plays it through advance. advance hands
 * the leg state to play_action and writes each resulting fact into the visit record and the
 * running figures; a leg win then counts legs and sets and begins the next leg in the same step.
 * Every kSnapshotEvery actions the whole position is saved with a mark of how far the record had
 * grown. undo restores the latest snapshot at or before its target, cuts the record back to that
 * mark and replays the log up to the target.
 */
#include "match_play.h"

#include <algorithm>

#include "leg_play.h"

namespace quendel {

namespace {

// Clamps the counts into the ranges the rest of MatchPlay works with; for example, a
// legs_to_win_set of 0 becomes 1, so the first leg won also wins the set.
MatchSettings within_limits(MatchSettings settings) {
    settings.teams = std::clamp(settings.teams, kMinTeams, kMaxTeams);
    settings.legs_to_win_set = std::clamp(settings.legs_to_win_set, 1, kMaxLegsToWinSet);
    settings.sets_to_win_match = std::clamp(settings.sets_to_win_match, 1, kMaxSetsToWinMatch);
    // A starter that is no team in play falls back to the first slot, as every match once began.
    if (settings.first_starter < 1 || settings.first_starter > settings.teams) settings.first_starter = 1;
    return settings;
}

}  // namespace

// The first leg begins outside the log, so the snapshot at 0 already holds that leg and its
// LegRecord. go_to relies on that snapshot, and perform never drops it because its at is never
// above done_.
MatchPlay::MatchPlay(const MatchSettings& settings) : settings_(within_limits(settings)) {
    // The account carries the rules its figures are worked out under.
    record_.settings = settings_;
    // The facts of this start are thrown away; opening() builds the same start again for the
    // caller.
    Outcome start;
    begin_leg(start);
    snapshots_.push_back({0, pos_, mark()});
}

// Worked out afresh from a blank state and starter_of(1, 1) rather than read from pos_, so it
// shows the first leg's start whatever has been played since, and changes nothing.
Outcome MatchPlay::opening() const {
    Outcome out = start_leg(MatchState{}, leg_start(settings_, starter_of(1, 1)));
    out.facts.push_back(Fact::of_leg(Fact::Kind::LegBegun, starter_of(1, 1), 1, 1));
    return out;
}

// Each set moves the first starter on by one team and each leg within a set by one more, wrapping
// at teams. With 3 teams and first_starter 2: set 1 leg 1 gives (1+0)%3+1 = 2, set 2 leg 1 gives
// set_first 2 and then 3, and set 2 leg 3 gives (2+2)%3+1 = 2.
int MatchPlay::starter_of(int set_number, int leg_number) const {
    const int teams = settings_.teams;
    const int set_first = (settings_.first_starter - 1 + set_number - 1) % teams;
    return (set_first + leg_number - 1) % teams + 1;
}

// A team outside the slots reads as 0 instead of indexing the arrays.
int MatchPlay::legs_won(int team) const { return is_team_slot(team) ? pos_.legs_won[team] : 0; }
int MatchPlay::sets_won(int team) const { return is_team_slot(team) ? pos_.sets_won[team] : 0; }

TeamFigures MatchPlay::leg_figures(int team) const {
    return is_team_slot(team) ? pos_.leg_figures.team(team) : TeamFigures{};
}

// begin_leg has already folded each finished leg into finished_legs_figures, so adding the running
// leg gives the whole match without counting any leg twice.
TeamFigures MatchPlay::match_figures(int team) const {
    if (!is_team_slot(team)) return {};
    TeamFigures figures = pos_.finished_legs_figures.team(team);
    figures += pos_.leg_figures.team(team);
    return figures;
}

const Visit* MatchPlay::last_visit() const {
    // advance sets turn_on_view only for throws, so this is null after a change of turn.
    if (!pos_.turn_on_view) return nullptr;
    // Right after a leg's winning dart the new leg has no visit yet: the winning one is the last leg's.
    for (auto leg = record_.legs.rbegin(); leg != record_.legs.rend(); ++leg) {
        if (!leg->visits.empty()) return &leg->visits.back();
    }
    return nullptr;
}

std::optional<Action> MatchPlay::next_undo() const {
    if (done_ == 0) return std::nullopt;
    return log_[done_ - 1];
}

std::optional<Action> MatchPlay::next_redo() const {
    if (done_ >= log_.size()) return std::nullopt;
    return log_[done_];
}

bool MatchPlay::offers(const Dart& dart) const { return leg_offers(pos_.leg, dart); }

// A dart the leg does not offer is refused before it reaches the log, so it leaves nothing to
// undo.
std::optional<Outcome> MatchPlay::throw_dart(const Dart& dart) {
    if (!offers(dart)) return std::nullopt;
    return perform(Action::throw_of(dart));
}

TotalCheck MatchPlay::check_total(int points) const { return quendel::check_total(pos_.leg, points); }

std::optional<Outcome> MatchPlay::enter_total(const VisitTotal& total) {
    const TotalCheck check = check_total(total.points);
    if (check.refused()) return std::nullopt;
    if (check.verdict == TotalVerdict::Finishes) {
        if (!fits_finish(check, total)) return std::nullopt;
        return perform(Action::visit_of(total));
    }
    // The answers of a finish mean nothing here: the log keeps the visit as the leg counts it.
    return perform(Action::visit_of({total.points, kDartsPerVisit, 0}));
}

// After a leg win, pos_.leg is already the next leg, so game_done holds here only once the match
// is won and no further leg has begun.
std::optional<Outcome> MatchPlay::change_player() {
    if (pos_.leg.game_done) return std::nullopt;
    return perform(Action::player_change());
}

// Example: with 70 actions logged and done_ at 35, the log is cut to 35 and the snapshot at 64 is
// dropped, while those at 0 and 32 stay; the new action then becomes action 35.
std::optional<Outcome> MatchPlay::perform(const Action& action) {
    // A new action drops the steps taken back, and the snapshots taken after them.
    log_.resize(done_);
    while (snapshots_.back().at > done_) snapshots_.pop_back();
    log_.push_back(action);
    return step_forward();
}

std::optional<Outcome> MatchPlay::redo() {
    if (!can_redo()) return std::nullopt;
    return step_forward();
}

// The outcome carries only the restored state and no facts; the facts replayed inside go_to are
// not reported.
std::optional<Outcome> MatchPlay::undo() {
    if (!can_undo()) return std::nullopt;
    go_to(done_ - 1);
    Outcome out;
    out.state = pos_.leg;
    return out;
}

// done_ is counted only after advance, so a snapshot taken here holds the position with this
// action applied and has at equal to the number of actions done.
Outcome MatchPlay::step_forward() {
    Outcome out = advance(log_[done_]);
    ++done_;
    take_snapshot_if_due();
    return out;
}

// Example: with snapshots at 0, 32 and 64 and a target of 40, upper_bound finds 64 and the step
// back lands on 32. The record is cut to that snapshot's mark and log_[32..39] are replayed.
// Snapshots past the target stay, so redo finds them again.
void MatchPlay::go_to(std::size_t target) {
    auto snapshot = std::upper_bound(snapshots_.begin(), snapshots_.end(), target,
                                     [](std::size_t at, const Snapshot& s) { return at < s.at; });
    --snapshot;  // the last one taken at or before the target; there is always one at 0
    pos_ = snapshot->position;
    cut_record(snapshot->mark);
    done_ = snapshot->at;
    while (done_ < target) step_forward();
}

// lower_bound keeps snapshots_ sorted by at, which go_to's upper_bound needs.
void MatchPlay::take_snapshot_if_due() {
    if (done_ % kSnapshotEvery != 0) return;
    auto at = std::lower_bound(snapshots_.begin(), snapshots_.end(), done_,
                               [](const Snapshot& s, std::size_t done) { return s.at < done; });
    if (at != snapshots_.end() && at->at == done_) return;  // taken when this step was first played
    snapshots_.insert(at, {done_, pos_, mark()});
}

// Only the last leg's winner and its last visit change in place (darts added, length, bust,
// won_leg), and everything before them is final. The counts plus a copy of that visit are
// therefore enough to restore the record.
MatchPlay::RecordMark MatchPlay::mark() const {
    RecordMark m;
    m.legs = record_.legs.size();
    m.match_winner = record_.winner;
    if (!record_.legs.empty()) {
        const LegRecord& leg = record_.legs.back();
        m.visits = leg.visits.size();
        m.leg_winner = leg.winner;
        if (!leg.visits.empty()) m.last_visit = leg.visits.back();
    }
    return m;
}

// Assumes the record has only grown since the mark was taken, which holds because go_to only moves
// back.
void MatchPlay::cut_record(const RecordMark& m) {
    record_.legs.resize(m.legs);
    record_.winner = m.match_winner;
    if (record_.legs.empty()) return;
    LegRecord& leg = record_.legs.back();
    leg.visits.resize(m.visits);
    leg.winner = m.leg_winner;
    if (!leg.visits.empty()) leg.visits.back() = m.last_visit;
}

Outcome MatchPlay::advance(const Action& action) {
    const int team = pos_.leg.cur_team;
    // Read before play_action, because a visit that the facts open records the score its team
    // stood on when the visit began.
    const int score_before = is_team_slot(team) ? pos_.leg.score[team] : 0;
    Outcome out = play_action(pos_.leg, action);
    pos_.leg = out.state;
    pos_.turn_on_view = action.is_throw();
    std::optional<std::size_t> won;
    for (std::size_t i = 0; i < out.facts.size(); ++i) {
        note(out.facts[i], score_before);
        if (out.facts[i].kind == Fact::Kind::LegWon) won = i;
    }
    if (won) finish_leg(out, *won, action.is_throw());
    return out;
}

// Writes one fact into the record and the running figures.
void MatchPlay::note(const Fact& fact, int score_before) {
    LegRecord& leg = record_.legs.back();
    const int team = fact.team;
    switch (fact.kind) {
        case Fact::Kind::DartScored: {
            // visit_open is cleared by TurnEnded, finish_leg and begin_leg, so the first dart
            // after any of them starts a fresh Visit of length 0, which the dart then grows.
            const bool new_visit = !pos_.visit_open || leg.visits.empty();
            if (new_visit) {
                leg.visits.push_back({team, score_before, {}, false, false, 0});
                pos_.visit_open = true;
            }
            Visit& visit = leg.visits.back();
            visit.darts.push_back(fact.dart);
            visit.length = static_cast<int>(visit.darts.size());
            if (new_visit) {
                pos_.leg_figures.add(leg.visits.back());
            } else {
                pos_.leg_figures.update(leg.visits.back());
            }
            break;
        }
        case Fact::Kind::TotalScored: {
            // A total makes a visit without darts. visit_open is set so that the TurnEnded which
            // follows closes this visit instead of adding an empty one.
            Visit visit{team, score_before, {}, false, false, fact.total.darts};
            visit.by_total = true;
            visit.total = fact.total.points;
            visit.darts_at_double = fact.total.at_double;
            leg.visits.push_back(std::move(visit));
            pos_.leg_figures.add(leg.visits.back());
            pos_.visit_open = true;
            break;
        }
        case Fact::Kind::Bust: {
            // The bust follows the dart or total that made it, so the last visit is the one that
            // busted. Its darts stay but score nothing; a total has no darts, and only the flag
            // marks it.
            Visit& visit = leg.visits.back();
            for (ThrownDart& d : visit.darts) d.scored = 0;
            visit.bust = true;
            pos_.leg_figures.update(visit);
            break;
        }
        case Fact::Kind::TurnEnded: {
            // However the turn passed, the visit counts whole; one passed before its first dart
            // is kept as a visit of three darts that missed the board.
            if (pos_.visit_open && !leg.visits.empty()) {
                leg.visits.back().length = kDartsPerVisit;
                pos_.leg_figures.update(leg.visits.back());
            } else {
                leg.visits.push_back({team, score_before, {}, false, false, kDartsPerVisit});
                pos_.leg_figures.add(leg.visits.back());
            }
            pos_.visit_open = false;
            break;
        }
        default: break;
    }
}

void MatchPlay::finish_leg(Outcome& out, std::size_t won_fact, bool by_throw) {
    const int team = out.facts[won_fact].team;
    // Copied before begin_leg overwrites out.state with the next leg.
    out.won_leg = pos_.leg;
    LegRecord& leg = record_.legs.back();
    leg.winner = team;
    if (by_throw && !leg.visits.empty() && leg.visits.back().team == team) {
        leg.visits.back().won_leg = true;
        pos_.leg_figures.update(leg.visits.back());
    }
    pos_.visit_open = false;

    ++pos_.legs_won[team];
    // Stamped with the set and leg numbers, and with a standing that includes this win, before
    // they move on.
    out.facts[won_fact].set_number = pos_.set_number;
    out.facts[won_fact].leg_number = pos_.leg_number;
    out.facts[won_fact].standing = pos_.legs_won;
    // Example: with legs_to_win_set 3 and sets_to_win_match 1, a team taking its third leg reaches
    // sets_won 1. It gets a MatchWon whose standing shows the legs, such as 3–1, and no SetWon.
    if (pos_.legs_won[team] >= settings_.legs_to_win_set) {
        ++pos_.sets_won[team];
        if (settings_.sets_to_win_match > 1) {
            out.facts.push_back(Fact::of_leg(Fact::Kind::SetWon, team, pos_.set_number, pos_.leg_number, pos_.sets_won));
        }
        if (pos_.sets_won[team] >= settings_.sets_to_win_match) {
            const auto& standing = settings_.sets_to_win_match > 1 ? pos_.sets_won : pos_.legs_won;
            out.facts.push_back(Fact::of_leg(Fact::Kind::MatchWon, team, pos_.set_number, pos_.leg_number, standing));
            pos_.winner = team;
            record_.winner = team;
        } else {
            // A set that does not win the match starts the next set at leg 1, with every team's
            // legs back at 0.
            ++pos_.set_number;
            pos_.leg_number = 1;
            pos_.legs_won = {};
        }
    } else {
        ++pos_.leg_number;
    }
    if (!won()) begin_leg(out);
}

void MatchPlay::begin_leg(Outcome& out) {
    const int starter = starter_of(pos_.set_number, pos_.leg_number);
    // Starting from a blank MatchState means nothing of the finished leg carries over; out.state
    // becomes the new leg, which is why finish_leg saved the old one in won_leg first.
    Outcome start = start_leg(MatchState{}, leg_start(settings_, starter));
    pos_.leg = start.state;
    out.state = std::move(start.state);
    out.facts.push_back(Fact::of_leg(Fact::Kind::LegBegun, starter, pos_.set_number, pos_.leg_number));
    record_.legs.push_back({pos_.set_number, pos_.leg_number, starter, 0, {}});
    // The ended leg's figures join the match's before fresh LegFigures under the leg rules replace
    // them.
    pos_.finished_legs_figures += pos_.leg_figures;
    pos_.leg_figures = LegFigures(settings_.leg_rules());
    pos_.visit_open = false;
}

std::size_t MatchPlay::history_bytes() const {
    // Counts the reserved capacity of the log and the snapshot vector, not the elements in use,
    // plus the dart buffer of each snapshot's stored last visit.
    std::size_t bytes = log_.capacity() * sizeof(Action) + snapshots_.capacity() * sizeof(Snapshot);
    for (const Snapshot& s : snapshots_) bytes += s.mark.last_visit.darts.capacity() * sizeof(ThrownDart);
    return bytes;
}

}  // namespace quendel
