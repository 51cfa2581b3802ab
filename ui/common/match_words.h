#pragma once

#include <QCoreApplication>
#include <QString>

#include "dart.h"
#include "match/action.h"
#include "game_type.h"
#include "match_rules.h"
#include "name_checks.h"
#include "turn_darts.h"

// The words the windows use for the match: its game, its rules, its darts and the checks of the
// teams' names, in the player's language.
class MatchWords {
    Q_DECLARE_TR_FUNCTIONS(MatchWords)
public:
    // The game as the players name it: "501", "Cricket", "Cut-throat Cricket".
    static QString game(const quendel::MatchSettings& settings);
    // The game's name as a scoreboard heads it: "CRICKET", "301", "501"; empty for None.
    static QString game_heading(quendel::GameType game);
    // The game as the setup panels' options call it: "Cricket", "301", "501".
    static QString game_caption(quendel::GameType game);
    // "double in", "master out"; empty for straight, which goes unsaid.
    static QString in_rule(quendel::InRule rule);
    static QString out_rule(quendel::OutRule rule);
    // "first to 3 legs", "first to 2 sets of 3 legs"; empty for one leg.
    static QString match_length(const quendel::MatchSettings& settings);

    // The match in one line, shown before a match starts so that nobody starts the wrong one:
    // "501 · double out · first to 3 legs · Anna v Ben". Rules that do not apply to the game and
    // the defaults (straight in and out, standard Cricket, one leg) are left out, so the quick
    // game reads "Cricket · Team 1 v Team 2".
    static QString match_settings_line(const quendel::MatchSettings& settings);

    // "Enter a name", "At most 24 characters", "Same name as team 1"; empty when nothing is wrong.
    static QString name_problem(const quendel::NameProblem& problem);

    // "Treble 20", "Double 5", "Single 1", "Bull", "Double Bull", "Miss".
    static QString dart(const quendel::Dart& dart);
    // "Treble 20", "Player Change", "Total 100": a step as the Edit menu names it.
    static QString action(const quendel::Action& action);
    // "T20", "D5", "1", "Bull", "DBull", "Miss".
    static QString dart_short(const quendel::Dart& dart);
    // "T20 T20 D20": a way out as the scoreboard shows it.
    static QString darts_short(const std::vector<quendel::Dart>& darts);

    // The turn as the strip under the board shows it: "Team 1:  T20  5  Miss" and, in 301 and
    // 501, the turn's total ("= 65") or "Bust"; a visit entered as its total "Team 1:  Total 100";
    // empty when there is no turn to show.
    static QString turn(const quendel::MatchPlay& match, const quendel::TurnDarts& turn);
};
