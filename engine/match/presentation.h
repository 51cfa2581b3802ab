#pragma once

#include <string>

#include "facts.h"
#include "match_rules.h"
#include "screen.h"

namespace quendel {

// The one place the words of the messages are made, from the facts: "BUST!!!!"; in a match of
// one leg "Team #1 Wins!!" (Cricket) or "Player #1 Wins!!" (301/501), or "Anna Wins!!" for a
// named team; in a longer match "Anna wins the leg, 2–1", "... the set, 1–0", "... the match, 2–1".
// Empty for a fact that is not announced.
std::string message_for(const Fact& fact, const MatchSettings& settings);

// Words every message cue of the outcome by the fact it announces.
void word_messages(Outcome& outcome, const MatchSettings& settings);

// Makes the window's calls for the outcome's cues, in order. Each Print shows the scoreboard as
// its cue's state stands.
void present(const Outcome& outcome, Screen& screen);
void present(const Cue& cue, Screen& screen);

}  // namespace quendel
