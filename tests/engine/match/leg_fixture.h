#pragma once

// A fixture that plays a leg through the engine: a MatchPlay from the first dart, or, once a test
// has set up a position (a team on 40, a target closed), the pure leg steps on that position.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "match/leg_play.h"
#include "match/match_play.h"

namespace quendel::testing {

enum Ring { kSingle = 0, kDouble = 1, kTriple = 2 };

inline constexpr GameType kCricket = GameType::Cricket;
inline constexpr GameType k301 = GameType::Game301;
inline constexpr GameType k501 = GameType::Game501;

inline MatchSettings settings_for(GameType game, int teams) {
    MatchSettings settings;
    settings.game = game;
    settings.teams = teams;
    return settings;
}

class LegTest : public ::testing::Test {
protected:
    // A new match of one leg of `game` for `teams`, under the rest of `settings`.
    void start(GameType game, int teams) {
        settings.game = game;
        settings.teams = teams;
        begin();
    }
    // A new match under `settings` as they stand.
    void begin() {
        match = MatchPlay(settings);
        prepared.reset();
        facts.clear();
    }

    // The leg as it stands, to set a position up by hand: from then on every action is played
    // with the leg steps on it (the match's undo does not reach it).
    MatchState& prepare() {
        if (!prepared) prepared = match.leg();
        return *prepared;
    }
    const MatchState& s() const { return prepared ? *prepared : match.leg(); }

    // False, and nothing changes, when the leg does not take the action.
    bool throw_dart(const Dart& dart) { return act(Action::throw_of(dart)); }
    bool change_player() { return act(Action::player_change()); }
    // A dart on a number's ring, as a click on that ring's target enters it.
    bool hit(int number, int ring) { return throw_dart(Dart::ring(number, ring + 1)); }

    // Whether the last action did this.
    bool did(Fact::Kind kind) const { return first_fact(facts, kind) != nullptr; }

    MatchSettings settings;
    MatchPlay match;
    std::optional<MatchState> prepared;
    std::vector<Fact> facts;  // what the last action taken did

private:
    bool act(const Action& action) {
        if (!prepared) {
            std::optional<Outcome> out =
                action.kind == Action::Kind::Dart ? match.throw_dart(action.dart) : match.change_player();
            if (out) facts = std::move(out->facts);
            return out.has_value();
        }
        const bool taken = action.kind == Action::Kind::Dart ? leg_offers(*prepared, action.dart) : !prepared->game_done;
        if (!taken) return false;
        Outcome out = play_action(*prepared, action);
        *prepared = std::move(out.state);
        facts = std::move(out.facts);
        return true;
    }
};

}  // namespace quendel::testing
