#include "match_session.h"

#include <random>
#include <utility>

#include "computer/computer_turn.h"
#include "match/leg_play.h"

namespace {

const quendel::MatchState kNoGame{};

}  // namespace

MatchSession::MatchSession(QObject* parent)
    : QObject(parent), seed_source_([] {
          std::random_device device;
          return (std::uint64_t{device()} << 32) ^ device();
      }) {}

MatchSession::~MatchSession() = default;

void MatchSession::set_presenter(Presenter presenter) { presenter_ = std::move(presenter); }

const quendel::MatchState& MatchSession::state() const { return play_ ? play_->leg() : kNoGame; }

bool MatchSession::offers(const quendel::Dart& dart) const {
    return !presenting_ && play_ && !computer_to_throw() && play_->offers(dart);
}

bool MatchSession::computer_to_throw() const { return play_ && quendel::computer_to_throw(*play_); }

bool MatchSession::throw_dart(const quendel::Dart& dart) {
    if (!offers(dart)) return false;
    return take(play_->throw_dart(dart));
}

bool MatchSession::throw_computer_dart() {
    if (presenting_ || !play_) return false;
    const std::optional<quendel::ComputerThrow> thrown = quendel::computer_throw(*play_);
    if (!thrown) return false;
    return take(play_->throw_dart(thrown->dart));
}

bool MatchSession::change_player() {
    if (presenting_ || computer_to_throw()) return false;
    // Before the first match a change of turn is still announced, to no team ("Team #0 is
    // next"), as it always was; there is nothing to keep.
    if (!play_) return take(quendel::play_action(kNoGame, quendel::Action::player_change(), true));
    return take(play_->change_player());
}

// After an undo the team at the board is the one whose action it took back.
bool MatchSession::computer_acted_last() const {
    return play_->settings().is_computer(play_->leg().cur_team);
}

bool MatchSession::undo() {
    if (presenting_ || !play_ || !play_->can_undo()) return false;
    while (undo_one() && computer_acted_last()) {
    }
    return true;
}

bool MatchSession::redo() {
    if (presenting_ || !play_ || !play_->can_redo()) return false;
    while (take(play_->redo()) && play_->can_redo() && computer_to_throw()) {
    }
    return true;
}

bool MatchSession::undo_one() {
    std::optional<quendel::Outcome> outcome = play_->undo();
    if (!outcome) return false;
    emit settled();
    present(*outcome);
    emit undone();
    emit changed();
    return true;
}

void MatchSession::new_match(const quendel::MatchSettings& settings) {
    if (presenting_) return;
    quendel::MatchSettings seeded = settings;
    if (seeded.has_computer() && seeded.computer_seed == 0) seeded.computer_seed = seed_source_();
    play_.emplace(seeded);
    key_.clear();
    emit settled();
    const quendel::Outcome opening = play_->opening();
    present(opening);
    emit match_started();
    tell(opening);
    emit changed();
}

void MatchSession::resume(quendel::MatchPlay play, std::string key) {
    if (presenting_) return;
    play_.emplace(std::move(play));
    key_ = std::move(key);
    emit settled();
    // The board for its game, then the scoreboard as it stands: nothing happens on the way.
    quendel::Outcome shown;
    shown.state = play_->leg();
    shown.cues.push_back({quendel::Cue::Kind::BoardForGame, -1, {}, shown.state});
    shown.cues.push_back({quendel::Cue::Kind::Print, -1, {}, shown.state});
    present(shown);
    emit match_started();
    emit changed();
}

bool MatchSession::take(std::optional<quendel::Outcome> outcome) {
    if (!outcome) return false;
    emit settled();
    present(*outcome);
    tell(*outcome);
    emit changed();
    return true;
}

// A message box runs its own event loop: whatever is started from it meanwhile is refused.
void MatchSession::present(const quendel::Outcome& outcome) {
    if (!presenter_) return;
    presenting_ = true;
    presenter_(outcome);
    presenting_ = false;
}

void MatchSession::tell(const quendel::Outcome& outcome) {
    using Kind = quendel::Fact::Kind;
    for (const quendel::Fact& fact : outcome.facts) {
        switch (fact.kind) {
            case Kind::DartScored: emit dart_scored(fact.team, fact.dart); break;
            case Kind::Bust: emit bust(fact.team); break;
            case Kind::TurnEnded: emit turn_ended(fact.team); break;
            case Kind::LegWon: emit leg_won(fact.team, fact.set_number, fact.leg_number); break;
            case Kind::SetWon: emit set_won(fact.team, fact.set_number); break;
            case Kind::MatchWon: emit match_won(fact.team); break;
            case Kind::LegBegun: emit leg_begun(fact.set_number, fact.leg_number, fact.team); break;
        }
    }
}
