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
    return play_ && !computer_to_throw() && play_->offers(dart);
}

bool MatchSession::computer_to_throw() const { return play_ && quendel::computer_to_throw(*play_); }

bool MatchSession::throw_dart(const quendel::Dart& dart) {
    if (!offers(dart)) return false;
    const quendel::MatchState before = play_->leg();
    return take(play_->throw_dart(dart), before);
}

bool MatchSession::throw_computer_dart() {
    if (!play_) return false;
    const std::optional<quendel::ComputerThrow> thrown = quendel::computer_throw(*play_);
    if (!thrown) return false;
    const quendel::MatchState before = play_->leg();
    return take(play_->throw_dart(thrown->dart), before);
}

bool MatchSession::change_player() {
    if (computer_to_throw()) return false;
    // Before the first match a change of turn is still announced, to no team ("Team #0 is
    // next"), as it always was; there is nothing to keep.
    if (!play_) return take(quendel::play_action(kNoGame, quendel::Action::player_change()), kNoGame);
    const quendel::MatchState before = play_->leg();
    return take(play_->change_player(), before);
}

// After an undo the team at the board is the one whose action it took back.
bool MatchSession::computer_acted_last() const {
    return play_->settings().is_computer(play_->leg().cur_team);
}

bool MatchSession::undo() {
    if (!play_ || !play_->can_undo()) return false;
    while (undo_one() && computer_acted_last()) {
    }
    return true;
}

bool MatchSession::redo() {
    if (!play_ || !play_->can_redo()) return false;
    while (true) {
        const quendel::MatchState before = play_->leg();
        if (!take(play_->redo(), before) || !play_->can_redo() || !computer_to_throw()) break;
    }
    return true;
}

bool MatchSession::undo_one() {
    const quendel::MatchState before = play_->leg();
    std::optional<quendel::Outcome> outcome = play_->undo();
    if (!outcome) return false;
    tell_and_show(MatchEvent::Kind::Undone, *outcome, before);
    return true;
}

void MatchSession::new_match(const quendel::MatchSettings& settings) {
    quendel::MatchSettings seeded = settings;
    if (seeded.has_computer() && seeded.computer_seed == 0) seeded.computer_seed = seed_source_();
    play_.emplace(seeded);
    key_.clear();
    tell_and_show(MatchEvent::Kind::Started, play_->opening(), kNoGame);
}

void MatchSession::resume(quendel::MatchPlay play, std::string key) {
    play_.emplace(std::move(play));
    key_ = std::move(key);
    // Nothing happens on the way: the match is shown as it stands.
    quendel::Outcome shown;
    shown.state = play_->leg();
    tell_and_show(MatchEvent::Kind::Resumed, shown, kNoGame);
}

bool MatchSession::take(std::optional<quendel::Outcome> outcome, const quendel::MatchState& before) {
    if (!outcome) return false;
    tell_and_show(MatchEvent::Kind::Played, *outcome, before);
    return true;
}

// Everyone who keeps or speaks the match has it before the window shows anything: a message the
// window puts up comes after the saved game, the records and the caller have the action.
void MatchSession::tell_and_show(MatchEvent::Kind kind, const quendel::Outcome& outcome,
                                 const quendel::MatchState& before) {
    const MatchEvent event{kind, outcome.facts};
    emit acted(event);
    if (presenter_) presenter_(event, before, outcome);
}
