#pragma once

#include "match_rules.h"

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// The box under the game panel that says in one line which match Continue starts ("501 · double
// out · first to 3 legs · Anna v Ben"), with the button that opens "Match Settings".
struct MatchSettingsBox {
    QFrame* box = nullptr;             // `match_settings_box`
    QLabel* line = nullptr;            // `match_settings_line`
    QPushButton* button = nullptr;     // `match_settings_button`, "Match &Settings..."

    void describe(const quendel::MatchSettings& settings) const;
};

// Creates the box hidden, at its place on the client area, in front of the scoreboard box.
MatchSettingsBox create_match_settings_box(QWidget* client);
