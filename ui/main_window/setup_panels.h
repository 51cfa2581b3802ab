#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <array>

#include "game_type.h"
#include "main_window/match_settings_box.h"

// The two panels in which the next game is chosen: the game (`input_val`, on the client area,
// with `continue`) and the number of teams (`Players`, inside the scoreboard box). They are
// only hidden and shown, never reset, so each setup offers the choice made last.
struct SetupPanels {
    QFrame* input_val = nullptr;
    QRadioButton* cricket_choice = nullptr;
    QRadioButton* three_0_1 = nullptr;
    QRadioButton* five_0_1 = nullptr;
    QPushButton* continue_button = nullptr;
    QFrame* players = nullptr;
    std::array<QRadioButton*, 3> two_play{};
    MatchSettingsBox match_settings;  // the match Continue starts
    QLabel* resume_line = nullptr;  // on view with the panels while a saved game can be resumed

    quendel::GameType chosen_game_type() const;
    int chosen_team_count() const;
    // Selects the options of a game and a number of teams.
    void choose(quendel::GameType game_type, int team_count) const;
    // Says which saved game can be resumed; an empty text: none.
    void offer_resume(const QString& line) const;
    // `input_val`, then `Players`, the match's box (and the resume line, if there is one)
    void show() const;
    void hide() const;  // `Players`, then `input_val`, the match's box (and the resume line)
};

// Creates both panels hidden, with Cricket and 2 teams selected.
SetupPanels create_setup_panels(QWidget* client, QWidget* display);
