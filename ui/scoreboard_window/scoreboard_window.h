#pragma once

#include <QWidget>

#include <array>
#include <vector>

#include "game_type.h"
#include "match_state.h"

class FitLabel;
class MatchSession;
class TeamRow;

// "Quendel Scoreboard": the game in large type for the players across the room. A normal,
// resizable window beside the main window; everything in it grows and shrinks with it. It
// reads the game and never changes it, and it never takes the keyboard from the main window:
// it is shown without being activated, and an update only repaints it.
class ScoreboardWindow : public QWidget {
    Q_OBJECT
public:
    explicit ScoreboardWindow(const MatchSession& session, QWidget* parent = nullptr);

    // Shows the game as it stands. A hidden window skips it and catches up when shown.
    void refresh();
    // What is typed for the next dart, shown in the turn's line after the darts thrown.
    void show_typing(const QString& typed);
    // Into full screen on the screen it stands on, or back to the size it had.
    void toggle_full_screen();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Esc leaves full screen.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void place();
    void place_header(const QRect& band);

    const MatchSession& session_;
    QString typed_;
    FitLabel* game_name_;
    FitLabel* round_;
    FitLabel* status_;
    FitLabel* turn_darts_;
    std::vector<FitLabel*> captions_;
    std::array<TeamRow*, quendel::kTeamSlots> rows_{};
    // What the cells are laid out for; a new game of another kind or size lays them out anew.
    quendel::GameType laid_out_game_ = quendel::GameType::None;
    int laid_out_teams_ = 0;
    bool laid_out_checkout_ = false;  // a column for the checkout percentage
    bool laid_out_standing_ = false;  // a line of legs and sets under each name
};
