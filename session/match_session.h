#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "match/first_throw.h"
#include "match/match_play.h"
#include "match_event.h"

// The one owner of the match at the board, created by the program and shared by the windows
// and everything else that follows the match (the saved game, the records, the caller, a
// computer player). Every action of the players comes here; the session works it out in the
// engine, tells everyone what happened with one `acted` carrying the facts, and only then hands
// the outcome to the main window to show (the presenter), which may put up a message. The
// action is finished before that: nothing waits for a message to be closed.
class MatchSession : public QObject {
    Q_OBJECT
public:
    // Shows a step: what it was, the leg as it stood before it, and what it did and left.
    using Presenter =
        std::function<void(const MatchEvent& event, const quendel::MatchState& before, const quendel::Outcome& outcome)>;

    explicit MatchSession(QObject* parent = nullptr);
    ~MatchSession() override;

    // The main window shows each outcome (its cues) through this; none: nothing is shown.
    void set_presenter(Presenter presenter);

    // A match has been started or resumed since the program began.
    bool has_match() const { return play_.has_value(); }
    // Null before the first match.
    const quendel::MatchPlay* play() const { return play_ ? &*play_ : nullptr; }
    // The leg as it stands; before the first match, a state with no game on.
    const quendel::MatchState& state() const;
    // Whether the match takes this dart from the players now (false before a match, after the
    // win, and while the computer is to throw).
    bool offers(const quendel::Dart& dart) const;
    // It is the turn of a team the computer throws for.
    bool computer_to_throw() const;
    // The steps undo and redo would take (the Edit menu names them); none before a match.
    // None while a bull-up settles who throws first in a new match.
    bool can_undo() const { return !bull_up_ && play_ && play_->can_undo(); }
    bool can_redo() const { return !bull_up_ && play_ && play_->can_redo(); }
    std::optional<quendel::Action> next_undo() const { return can_undo() ? play_->next_undo() : std::nullopt; }
    std::optional<quendel::Action> next_redo() const { return can_redo() ? play_->next_redo() : std::nullopt; }

    // --- the players' actions: false when refused, and nothing changed ---
    // The board takes no darts and no change of turn from the players while the computer throws.
    bool throw_dart(const quendel::Dart& dart);
    // A whole visit entered as its total (301/501). What it would do is asked first: a finish
    // needs the darts used (and at a double) before it is entered. Refused like a dart while the
    // computer throws or a bull-up is on.
    quendel::TotalCheck check_total(int points) const;
    bool enter_total(const quendel::VisitTotal& total);
    // Before the first match it is shown (the player-change window names no team) and changes nothing.
    bool change_player();
    // Undo takes back the computer's darts together with the last action of a person before
    // them, so that a person's mistake can still be put right; redo plays that action again and
    // the computer's darts after it, the same darts.
    bool undo();
    bool redo();
    // The computer's next dart, when it is its turn, entered as any dart is.
    bool throw_computer_dart();
    // A new match under these settings. A match with a computer in it and no seed gets one from
    // the seed source. Who throws first is settled as the settings say: the chosen team, or a
    // team drawn from the seed source, and the first leg begins at once; or by a bull-up, and
    // the first leg begins once the bull-up is settled.
    void new_match(const quendel::MatchSettings& settings);
    // The bull-up in progress before a new match, taking the players' darts (a computer throws
    // its own at once); null when there is none. Undo, redo and a change of turn wait for the
    // match.
    const quendel::BullUp* bull_up() const { return bull_up_ ? &*bull_up_ : nullptr; }
    // The settings of the match the bull-up is for.
    const quendel::MatchSettings& bull_up_settings() const { return bull_up_for_; }
    // Where new matches take the computer's seed from (by default std::random_device).
    void set_seed_source(std::function<std::uint64_t()> source) { seed_source_ = std::move(source); }
    // Takes over a match read back from the saved game, exactly as it stood; shown as the board
    // for its game, then the scoreboard.
    void resume(quendel::MatchPlay play, std::string key = {});
    // Which match this is to the records: an opaque word kept in the saved game with the match.
    // A new match has none until someone sets it (on match_started); a resumed one has its own.
    const std::string& match_key() const { return key_; }
    void set_match_key(std::string key) { key_ = std::move(key); }

signals:
    // Once a step is final (a player's action, undo, redo, a new or resumed match), before
    // anything of it is shown: what it did. The one stream the saved game, the records, the
    // caller and the windows follow.
    void acted(const MatchEvent& event);
    // A bull-up began, took a dart, or was settled (its match's Started follows at once).
    void bull_up_moved();

private:
    // Told, then shown: false (and nothing said) for a refused action. `before`: the leg as it
    // stood before the step.
    bool take(std::optional<quendel::Outcome> outcome, const quendel::MatchState& before);
    void tell_and_show(MatchEvent::Kind kind, const quendel::Outcome& outcome, const quendel::MatchState& before);
    bool undo_one();
    // Just after an undo: whether the action it took back was the computer's.
    bool computer_acted_last() const;
    void begin_match(const quendel::MatchSettings& settings);
    // Takes a dart into the bull-up, then the computer's darts while it is to throw in it.
    void bull_up_dart(std::optional<quendel::Dart> dart);

    std::optional<quendel::MatchPlay> play_;
    std::optional<quendel::BullUp> bull_up_;
    quendel::MatchSettings bull_up_for_;
    std::uint64_t bull_up_darts_ = 0;  // thrown so far, the computer's draws follow it
    std::string key_;
    Presenter presenter_;
    std::function<std::uint64_t()> seed_source_;
};
