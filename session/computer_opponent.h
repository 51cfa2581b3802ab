#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class MatchSession;

// Throws the computer's darts when it is its turn, one at a time at a pace a person can follow,
// through the session as any dart. It waits while `held` says so (a dialog is open, the players
// pull their darts) and looks again a pace later.
class ComputerOpponent : public QObject {
    Q_OBJECT
public:
    explicit ComputerOpponent(MatchSession& session, QObject* parent = nullptr);

    // The time between one action and the computer's next dart (kDefaultComputerPaceMs at first).
    void set_pace(int ms);
    int pace() const { return timer_.interval(); }
    void set_held(std::function<bool()> held) { held_ = std::move(held); }

private:
    void follow_match();
    void throw_next();

    MatchSession& session_;
    QTimer timer_;
    std::function<bool()> held_;
};
