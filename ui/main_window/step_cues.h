#pragma once

#include <string>
#include <vector>

#include "match/facts.h"
#include "match_event.h"
#include "match_rules.h"
#include "match_state.h"

// How the main window shows one step of the match: which of its calls it makes, in which order,
// with which words, worked out from what the step did. The order is the one players have always
// seen: a dart is printed, a change of turn starts the player-change window's timers and prints
// the next team, a bust or a win is announced first in 301 and 501 and after the winning dart is
// printed in Cricket, and a new leg prints its scoreboard and offers its board.
struct StepCue {
    enum class Kind { Message, BoardOff, BoardForGame, Timers, Print };
    Kind kind = Kind::Print;
    std::string text;           // Message: the words
    bool asks = false;          // Message: it ends the match, and waits for its OK in any case
    quendel::MatchState state;  // Print: the leg as it stands at that moment; BoardForGame: its game

    bool operator==(const StepCue&) const = default;
};

// The words of a fact the players are told of in a box: "BUST!!!!", or "BUST!!!! — Anna" for a
// named team; in a match of one leg "Team #1 Wins!!" (Cricket) or "Player #1 Wins!!" (301/501),
// or "Anna wins the game" for a named team; in a longer match "Anna wins the leg, 2–1",
// "... the set, 1–0", "... the match, 2–1". Empty for a fact that is not announced.
std::string message_for(const quendel::Fact& fact, const quendel::MatchSettings& settings);

// The cues of a step: `before` is the leg as it stood before it, `outcome` what it did and left.
std::vector<StepCue> step_cues(MatchEvent::Kind kind, const quendel::MatchState& before,
                               const quendel::Outcome& outcome, const quendel::MatchSettings& settings);
