#pragma once

#include <QObject>

#include "calls/calls.h"
#include "match_session.h"
#include "speaker.h"

// The caller: follows the match session and speaks what a darts caller says, through the
// speaker it is given. Each completed visit is called once the action that completed it is
// over (its total or its marks, then what the team coming to the board requires); a leg's
// winning visit is called by its game shot. An undo stops whatever is still being said about
// what it took back. Nothing here waits for the voice.
class Caller : public QObject {
    Q_OBJECT
public:
    Caller(MatchSession& session, quendel::Speaker& speaker, QObject* parent = nullptr);

    // Off: nothing is said, and what is speaking stops.
    void set_on(bool on);
    bool on() const { return on_; }

    // The score left (or the points, in Cricket) of the team at the board; nothing outside a game.
    void call_score_left();
    // A game is on the board whose score can be called.
    bool game_in_progress() const;
    // The language of the calls; `notice`, when not empty, is said once before the next call
    // (that the language asked for has no voice and English is spoken).
    void set_words(quendel::CallWords words, std::string notice = {});

private:
    void follow(const MatchEvent& event);
    void say(std::vector<std::string> calls);
    std::vector<std::string> calls_for_leg_won(const quendel::MatchPlay& play, const quendel::Fact& won, bool won_set,
                                               bool won_match) const;
    // visit_thrown: the team threw in the turn that passed (else it passed by Player Change).
    std::vector<std::string> calls_for_turn_ended(const quendel::MatchPlay& play, int team, bool visit_thrown) const;
    // The team at the board and its score, as a caller names it.
    quendel::AtTheBoard at_the_board(const quendel::MatchPlay& play) const;

    MatchSession& session_;
    quendel::Speaker& speaker_;
    bool on_ = false;
    bool visit_open_ = false;
    quendel::CallWords words_;
    std::string notice_;  // the team at the board had thrown in its turn before this action
};
