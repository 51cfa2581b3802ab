/*
 * Turns facts into the words shown to players and plays an outcome's cues onto a Screen.
 * word_messages fills each message cue with the text that message_for gives for the fact the cue
 * points at. present sends each cue, in order, to its Screen call and shows a message cue's text
 * as it stands, so that text is filled in first.
 */
#include "presentation.h"

#include "scoreboard.h"

namespace quendel {

namespace {

// When both counts are at most 1, the first leg won is the match, so the win is announced without
// a standing.
bool one_leg_match(const MatchSettings& settings) {
    return settings.legs_to_win_set <= 1 && settings.sets_to_win_match <= 1;
}

std::string name_of(int team, const MatchSettings& settings) {
    return is_team_slot(team) ? settings.names[team - 1] : default_team_name(team);
}

// "2–1", or "2–1–0" for three teams.
std::string standing_text(const Fact& fact, const MatchSettings& settings) {
    std::string text;
    // Stopping at kTeamSlots as well keeps a teams count above the slots from reading past the
    // standing.
    for (int team = 1; team <= settings.teams && team <= kTeamSlots; ++team) {
        if (team > 1) text += "\u2013";
        text += std::to_string(fact.standing[team]);
    }
    return text;
}

std::string won_text(const Fact& fact, const MatchSettings& settings, const char* what) {
    if (one_leg_match(settings)) {
        // An unnamed team is announced as it always was.
        if (name_of(fact.team, settings) == default_team_name(fact.team)) {
            // Example: an unnamed team 2 winning a one-leg countdown game reads "Player #2
            // Wins!!"; in Cricket it reads "Team #2 Wins!!".
            const char* who = is_countdown_game(settings.game) ? "Player #" : "Team #";
            return who + std::to_string(fact.team) + " Wins!!";
        }
        return name_of(fact.team, settings) + " Wins!!";
    }
    return name_of(fact.team, settings) + " wins the " + what + ", " + standing_text(fact, settings);
}

}  // namespace

std::string message_for(const Fact& fact, const MatchSettings& settings) {
    switch (fact.kind) {
        case Fact::Kind::Bust: return "BUST!!!!";
        case Fact::Kind::LegWon: return won_text(fact, settings, "leg");
        case Fact::Kind::SetWon: return won_text(fact, settings, "set");
        case Fact::Kind::MatchWon: return won_text(fact, settings, "match");
        // Facts that carry no message give an empty string.
        default: return {};
    }
}

void word_messages(Outcome& outcome, const MatchSettings& settings) {
    for (Cue& cue : outcome.cues) {
        // A negative fact index marks a message cue tied to no fact, and its text is left as it
        // is.
        if (cue.kind != Cue::Kind::Message || cue.fact < 0) continue;
        cue.text = message_for(outcome.facts[static_cast<std::size_t>(cue.fact)], settings);
    }
}

void present(const Cue& cue, Screen& screen) {
    switch (cue.kind) {
        case Cue::Kind::Message: screen.show_message(cue.text); break;
        case Cue::Kind::BoardOff: screen.board_off(); break;
        case Cue::Kind::BoardForGame: screen.board_for_game(cue.state.game_type); break;
        case Cue::Kind::Timers: screen.start_player_change_timers(); break;
        case Cue::Kind::Print: screen.print_scoreboard(render_scoreboard(cue.state)); break;
    }
}

void present(const Outcome& outcome, Screen& screen) {
    for (const Cue& cue : outcome.cues) present(cue, screen);
}

}  // namespace quendel
