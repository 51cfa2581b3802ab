// Temporary cross-check while the window's cues move out of the rules: the cues worked out from
// the facts are the ones the rules noted, over many random matches.
#include <gtest/gtest.h>

#include <random>

#include "main_window/step_cues.h"
#include "match/match_play.h"
#include "match/presentation.h"
#include "scoreboard.h"

namespace {

using namespace quendel;

// Maps each kind of the rules' cues to the window's kind of the same name. The return after the
// switch is reached only for a value outside the enumerators.
StepCue::Kind kind_of(Cue::Kind kind) {
    switch (kind) {
        case Cue::Kind::Message: return StepCue::Kind::Message;
        case Cue::Kind::BoardOff: return StepCue::Kind::BoardOff;
        case Cue::Kind::BoardForGame: return StepCue::Kind::BoardForGame;
        case Cue::Kind::Timers: return StepCue::Kind::Timers;
        case Cue::Kind::Print: return StepCue::Kind::Print;
    }
    return StepCue::Kind::Print;
}

// The two cue lists must match in length and kind, pair by pair. A print is compared by its
// rendered scoreboard, a message by its text and a board offer by its game type alone. BoardOff
// and Timers carry nothing to compare. The first mismatch ends this helper.
void expect_same(const std::vector<Cue>& old_cues, const std::vector<StepCue>& cues, const std::string& where) {
    ASSERT_EQ(old_cues.size(), cues.size()) << where;
    for (std::size_t i = 0; i < cues.size(); ++i) {
        ASSERT_EQ(kind_of(old_cues[i].kind), cues[i].kind) << where << " cue " << i;
        switch (cues[i].kind) {
            case StepCue::Kind::Message: ASSERT_EQ(old_cues[i].text, cues[i].text) << where; break;
            case StepCue::Kind::Print:
                ASSERT_EQ(render_scoreboard(old_cues[i].state), render_scoreboard(cues[i].state)) << where << " cue " << i;
                break;
            case StepCue::Kind::BoardForGame:
                ASSERT_EQ(old_cues[i].state.game_type, cues[i].state.game_type) << where;
                break;
            default: break;
        }
    }
}

TEST(StepCues, AreTheCuesTheRulesNoted) {
    // The fixed seed makes the 300 matches the same on every run. Each match draws its game, 2 to
    // 4 teams, in and out rules, the Cricket variant, 1 to 3 legs per set and 1 to 2 sets. About
    // half the matches use named teams.
    std::mt19937 random(7);
    for (int match_no = 0; match_no < 300; ++match_no) {
        MatchSettings settings;
        settings.game = std::array{GameType::Cricket, GameType::Game301, GameType::Game501}[random() % 3];
        settings.teams = 2 + int(random() % 3);
        settings.in = InRule(random() % 3);
        settings.out = OutRule(random() % 3);
        settings.cricket = CricketVariant(random() % 2);
        settings.legs_to_win_set = 1 + int(random() % 3);
        settings.sets_to_win_match = 1 + int(random() % 2);
        if (random() % 2) settings.names = {"Anna", "Ben", "Cy", "Di"};
        MatchPlay play(settings);
        {
            Outcome opening = play.opening();
            word_messages(opening, settings);
            // The opening is compared as a Started event with an empty before-state, after its
            // messages are worded from the settings.
            expect_same(opening.cues, step_cues(MatchEvent::Kind::Started, {}, opening, settings), "opening");
        }
        // A match runs until it is won or 400 steps have passed. A roll below 5 undoes, 5–8
        // redoes, 9–12 changes the player and the rest throw a dart. Only undo is reported as
        // Undone; redo counts as Played.
        for (int step = 0; step < 400 && !play.won(); ++step) {
            const MatchState before = play.leg();
            const int roll = int(random() % 100);
            std::optional<Outcome> outcome;
            MatchEvent::Kind kind = MatchEvent::Kind::Played;
            if (roll < 5) {
                outcome = play.undo();
                kind = MatchEvent::Kind::Undone;
            } else if (roll < 9) {
                outcome = play.redo();
            } else if (roll < 13) {
                outcome = play.change_player();
            } else {
                // Cricket draws 15–21 and count-down draws 1–21, where 21 becomes a single or
                // double bull. Any other number is a ring with a multiplier of 1 to 3. About one
                // dart in ten is replaced by a miss.
                const int number = settings.game == GameType::Cricket ? 15 + int(random() % 7) : 1 + int(random() % 21);
                const Dart dart = number == 21 ? (random() % 2 ? Dart::bull() : Dart::double_bull())
                                               : Dart::ring(number, 1 + int(random() % 3));
                outcome = play.throw_dart(random() % 10 == 0 ? Dart::miss() : dart);
            }
            // An empty outcome, such as an undo or redo with nothing to take back, is skipped
            // without a comparison.
            if (!outcome) continue;
            expect_same(outcome->cues, step_cues(kind, before, *outcome, settings),
                        "match " + std::to_string(match_no) + " step " + std::to_string(step));
            // A failed assertion inside `expect_same` only leaves that helper, so the whole test
            // is stopped here. This keeps one mismatch from flooding the run.
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

}  // namespace
