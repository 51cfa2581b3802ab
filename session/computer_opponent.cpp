#include "computer_opponent.h"

#include <algorithm>

#include "match_rules.h"
#include "match_session.h"

ComputerOpponent::ComputerOpponent(MatchSession& session, QObject* parent) : QObject(parent), session_(session) {
    timer_.setSingleShot(true);
    timer_.setInterval(quendel::kDefaultComputerPaceMs);
    connect(&timer_, &QTimer::timeout, this, &ComputerOpponent::throw_next);
    // Every action, undo and redo included, ends with `changed`: the pace counts from there.
    connect(&session_, &MatchSession::changed, this, &ComputerOpponent::follow_match);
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
    // Refused only while an action is being shown; its `changed` starts the pace again.
    session_.throw_computer_dart();
}
