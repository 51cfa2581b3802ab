/*
 * Routes the players' actions, the computer's darts and undo and redo into the engine's MatchPlay,
 * or into a BullUp while one decides who throws first. Each step copies the leg as it stood, asks
 * the engine for an optional Outcome, and take() turns an empty outcome into a refusal that emits
 * nothing. While bull_up_ is set, darts go to the bull-up and every other action is refused. An
 * accepted step is emitted as acted first and only then handed to the presenter.
 */
#include "match_session.h"

#include <random>
#include <utility>

#include "computer/computer_turn.h"
#include "match/first_throw.h"
#include "match/leg_play.h"

namespace {

// Stands for "no game": it is returned by state() before the first match and is the `before` of
// Started, Resumed and the change of turn before any match; it lives as long as the program, so
// the returned reference never dangles.
const quendel::MatchState kNoGame{};

}  // namespace

MatchSession::MatchSession(QObject* parent)
    : QObject(parent), seed_source_([] {
          // Two 32-bit draws make one 64-bit seed: the first is shifted into the high half and the
          // second is xored into the low half.
          std::random_device device;
          return (std::uint64_t{device()} << 32) ^ device();
      }) {}

MatchSession::~MatchSession() = default;

void MatchSession::set_presenter(Presenter presenter) { presenter_ = std::move(presenter); }

const quendel::MatchState& MatchSession::state() const { return play_ ? play_->leg() : kNoGame; }

bool MatchSession::offers(const quendel::Dart& dart) const {
    // During a bull-up any valid dart is taken, whoever throws, because the bull-up itself decides
    // whose dart it is.
    if (bull_up_) return dart.is_valid();
    return play_ && !computer_to_throw() && play_->offers(dart);
}

// False during a bull-up, so a ComputerOpponent stays idle; the computer's bull-up darts are
// thrown inside bull_up_dart instead.
bool MatchSession::computer_to_throw() const { return !bull_up_ && play_ && quendel::computer_to_throw(*play_); }

bool MatchSession::throw_dart(const quendel::Dart& dart) {
    if (!offers(dart)) return false;
    if (bull_up_) {
        bull_up_dart(dart);
        return true;
    }
    // Copied before the action, because the action changes the leg that play_->leg() refers to.
    const quendel::MatchState before = play_->leg();
    return take(play_->throw_dart(dart), before);
}

quendel::TotalCheck MatchSession::check_total(int points) const {
    if (bull_up_ || !play_ || computer_to_throw()) return {};
    return play_->check_total(points);
}

bool MatchSession::enter_total(const quendel::VisitTotal& total) {
    if (bull_up_ || !play_ || computer_to_throw()) return false;
    const quendel::MatchState before = play_->leg();
    return take(play_->enter_total(total), before);
}

bool MatchSession::throw_computer_dart() {
    if (!play_ || bull_up_) return false;
    // Empty when it is not the computer's turn, which refuses a dart whose turn has passed.
    const std::optional<quendel::ComputerThrow> thrown = quendel::computer_throw(*play_);
    if (!thrown) return false;
    const quendel::MatchState before = play_->leg();
    return take(play_->throw_dart(thrown->dart), before);
}

bool MatchSession::change_player() {
    if (bull_up_ || computer_to_throw()) return false;
    // Before the first match a change of turn is still announced, to no team ("Team #0 is
    // next"), as it always was; there is nothing to keep.
    if (!play_) return take(quendel::play_action(kNoGame, quendel::Action::player_change()), kNoGame);
    const quendel::MatchState before = play_->leg();
    return take(play_->change_player(), before);
}

// After an undo the team at the board is the one whose action it took back.
bool MatchSession::computer_acted_last() const {
    // Called only after a successful undo_one, so play_ is set.
    return play_->settings().is_computer(play_->leg().cur_team);
}

bool MatchSession::undo() {
    if (!can_undo()) return false;
    // Each pass takes back one action and continues while that action was the computer's. For
    // example, after a person's dart and three computer darts, it takes back the three darts and
    // then the person's dart, and stops there. It also stops when nothing is left to undo.
    while (undo_one() && computer_acted_last()) {
    }
    return true;
}

bool MatchSession::redo() {
    if (!can_redo()) return false;
    while (true) {
        const quendel::MatchState before = play_->leg();
        // Replays one step and keeps going only while more steps remain and the computer is to
        // throw, so the computer's darts follow the person's action they came after.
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
    // A seed of 0 means none was set. It is drawn before the random starter, so the seed source is
    // read in that order.
    if (seeded.has_computer() && seeded.computer_seed == 0) seeded.computer_seed = seed_source_();
    bull_up_.reset();
    switch (seeded.first_throw) {
        case quendel::FirstThrow::Random: seeded.first_starter = quendel::drawn_starter(seed_source_(), seeded.teams); break;
        case quendel::FirstThrow::BullUp:
            bull_up_.emplace(seeded.teams);
            bull_up_for_ = seeded;
            bull_up_darts_ = 0;
            emit bull_up_moved();
            // A computer first at the bull throws at once.
            bull_up_dart(std::nullopt);
            return;
        case quendel::FirstThrow::Chosen: break;
    }
    begin_match(seeded);
}

void MatchSession::bull_up_dart(std::optional<quendel::Dart> dart) {
    if (dart) {
        bull_up_->throw_dart(*dart);
        ++bull_up_darts_;
        emit bull_up_moved();
    }
    // The computer's level is indexed by thrower() - 1, since teams count from 1. Each computer
    // draw gets the next index of bull_up_darts_, and the players' darts advance it too.
    while (!bull_up_->settled() && bull_up_for_.is_computer(bull_up_->thrower())) {
        const int level = bull_up_for_.computer_levels[std::size_t(bull_up_->thrower() - 1)];
        bull_up_->throw_dart(quendel::computer_bull_up_dart(level, bull_up_for_.computer_seed, bull_up_darts_++));
        emit bull_up_moved();
    }
    if (!bull_up_->settled()) return;
    // The settings are copied before bull_up_ is cleared, so begin_match's Started is emitted with
    // no bull-up on and undo can take effect.
    quendel::MatchSettings settled = bull_up_for_;
    settled.first_starter = bull_up_->winner();
    bull_up_.reset();
    begin_match(settled);
}

void MatchSession::begin_match(const quendel::MatchSettings& settings) {
    play_.emplace(settings);
    // The new match has no key until set_match_key gives it one.
    key_.clear();
    tell_and_show(MatchEvent::Kind::Started, play_->opening(), kNoGame);
}

void MatchSession::resume(quendel::MatchPlay play, std::string key) {
    bull_up_.reset();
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
