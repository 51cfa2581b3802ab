#include "computer_opponent.h"

#include <algorithm>

#include "match_rules.h"
#include "match_session.h"

ComputerOpponent::ComputerOpponent(MatchSession& session, QObject* parent) : QObject(parent), session_(session) {
    timer_.setSingleShot(true);
    timer_.setInterval(quendel::kDefaultComputerPaceMs);
    connect(&timer_, &QTimer::timeout, this, &ComputerOpponent::throw_next);
    // The pace counts from the end of every step, undo and redo included.
    connect(&session_, &MatchSession::acted, this, &ComputerOpponent::follow_match);
}

void ComputerOpponent::set_pace(int ms) {
    timer_.setInterval(std::clamp(ms, quendel::kFastestComputerPaceMs, quendel::kSlowestComputerPaceMs));
}

void ComputerOpponent::follow_match() {
    if (session_.computer_to_throw()) {
        timer_.start();
    } else {
        timer_.stop();
    }
}

void ComputerOpponent::throw_next() {
    if (held_ && held_()) return timer_.start();
    // Refused when the turn has passed meanwhile (an undo of the players, say).
    session_.throw_computer_dart();
}
