#pragma once

#include "match_rules.h"

// A league night's match: Anna v Ben, double out, first to 2 legs.
inline quendel::MatchSettings anna_v_ben(quendel::GameType game) {
    quendel::MatchSettings settings;
    settings.game = game;
    settings.names = {"Anna", "Ben", "Team 3", "Team 4"};
    settings.out = quendel::OutRule::Double;
    settings.legs_to_win_set = 2;
    return settings;
}
