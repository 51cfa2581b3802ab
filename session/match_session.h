#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "match/match_play.h"

// The one owner of the match at the board, created by the program and shared by the windows
// and everything else that follows the match (the saved game, the records, the caller, a
// computer player). Every action of the players comes here; the session works it out in the
// engine, lets the main window present it (the presenter), and then tells everyone else what
// happened through the typed signals below, in the order the facts came. Nobody digs in the
// history to guess.
//
// While an action is being presented (a message box may be open), another action is refused:
// it returns false and nothing changes, so a timer or a callback cannot re-enter a half-shown
// step.
class MatchSession : public QObject {
    Q_OBJECT
public:
    using Presenter = std::function<void(const quendel::Outcome&)>;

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
    // win, mid-presentation, and while the computer is to throw).
    bool offers(const quendel::Dart& dart) const;
    // It is the turn of a team the computer throws for.
    bool computer_to_throw() const;
    // The steps undo and redo would take (the Edit menu names them); none before a match.
    bool can_undo() const { return play_ && play_->can_undo(); }
    bool can_redo() const { return play_ && play_->can_redo(); }
    std::optional<quendel::Action> next_undo() const { return play_ ? play_->next_undo() : std::nullopt; }
    std::optional<quendel::Action> next_redo() const { return play_ ? play_->next_redo() : std::nullopt; }

    // --- the players' actions: false when refused, and nothing changed ---
    // The board takes no darts and no change of turn from the players while the computer throws.
    bool throw_dart(const quendel::Dart& dart);
    // Before the first match it is shown (the player-change window names no team) and changes nothing.
    bool change_player();
    // Undo takes back the computer's darts together with the last action of a person before
    // them, so that a person's mistake can still be put right; redo plays that action again and
    // the computer's darts after it, the same darts.
    bool undo();
    bool redo();
    // The computer's next dart, when it is its turn, entered as any dart is.
    bool throw_computer_dart();
    // A new match under these settings; its first leg begins at once. A match with a computer in
    // it and no seed gets one from the seed source. Refused (nothing changes) while an action is
    // being presented.
    void new_match(const quendel::MatchSettings& settings);
    // Where new matches take the computer's seed from (by default std::random_device).
    void set_seed_source(std::function<std::uint64_t()> source) { seed_source_ = std::move(source); }
    // Takes over a match read back from the saved game, exactly as it stood; shown as the board
    // for its game, then the scoreboard. Refused while an action is being presented.
    void resume(quendel::MatchPlay play, std::string key = {});
    // Which match this is to the records: an opaque word kept in the saved game with the match.
    // A new match has none until someone sets it (on match_started); a resumed one has its own.
    const std::string& match_key() const { return key_; }
    void set_match_key(std::string key) { key_ = std::move(key); }
    // An action is being shown by the presenter (a message may be up).
    bool presenting() const { return presenting_; }

signals:
    // The action has been worked out and the match is final; nothing is shown yet. Windows that
    // only show the match (the room's scoreboard) redraw here, so they show a bust or a win
    // while its message is still up.
    void settled();
    // After the presentation, one signal a fact, in the facts' order.
    void dart_scored(int team, const quendel::ThrownDart& dart);
    void bust(int team);
    void turn_ended(int team);
    void leg_begun(int set_number, int leg_number, int starter);
    void leg_won(int team, int set_number, int leg_number);
    void set_won(int team, int set_number);
    void match_won(int team);
    // An undo took the last action back (a call still speaking about it is out of date).
    void undone();
    // A new match began, or one was resumed.
    void match_started();
    // Last, after every action, undo and redo included, and after new_match and resume.
    void changed();

private:
    // Settled, presented, told, changed: false (and nothing said) for a refused action.
    bool take(std::optional<quendel::Outcome> outcome);
    bool undo_one();
    // Just after an undo: whether the action it took back was the computer's.
    bool computer_acted_last() const;
    void present(const quendel::Outcome& outcome);
    // One signal a fact, in the facts' order.
    void tell(const quendel::Outcome& outcome);

    std::optional<quendel::MatchPlay> play_;
    std::string key_;
    Presenter presenter_;
    std::function<std::uint64_t()> seed_source_;
    bool presenting_ = false;
};
