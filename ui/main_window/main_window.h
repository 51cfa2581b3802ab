#pragma once

#include <QMainWindow>
#include <QTimer>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "main_window/hit_targets.h"
#include "main_window/menus.h"
#include "main_window/scoreboard_boxes.h"
#include "main_window/setup_panels.h"
#include "match_rules.h"
#include "match/facts.h"
#include "saved_game.h"
#include "main_window/scoreboard_print.h"

class MatchSession;

class BoardArea;
class BoardZoom;
class QLabel;
class QuickBanner;
class EntryStrip;
class SavedGameKeeper;
struct MatchEvent;
struct StepCue;
class Notifier;
class SideWindows;

// The main window: the board with its hit targets, the setup panels, the printed scoreboard
// and the menus. The match is the session's; this window sends it the players' actions and,
// as its presenter, shows each one once it is final (the screen the rules speak to). A message
// is opened without waiting for it: what the action shows after it waits in line until its
// OK, while play itself has moved on.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // session: the match at the board; saved_game: where it is kept, and offered back.
    MainWindow(MatchSession& session, SavedGameKeeper& saved_game, Notifier& notifier, SideWindows& side_windows,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // Creates the About window if there is none, places it and shows it without blocking.
    void about_Click();
    void new_game_click();
    void show_setup();
    // Brings back the saved game exactly as it was at its last action.
    void resume_game();
    // The match Continue starts: the game and the number of teams chosen on the setup panels,
    // the names, rules and length of the match settings.
    quendel::MatchSettings chosen_settings() const;
    // Starts a match under these settings at once, as Continue does (the saved game keeps up).
    void start_match(const quendel::MatchSettings& settings);
    // Takes new match settings: the setup panels choose their game and teams, and say the match.
    void set_match_settings(const quendel::MatchSettings& settings);
    // The setup panels are on view: the players are choosing the next game.
    bool choosing_next_game() const;
    // Returns once the game is on disk as it stands (it is written off the board's thread).
    void wait_for_saved_game();
    // Runs `then` once every message shown so far, and those of the step being told (see
    // MatchSession::acted), has been closed: at once when none is up.
    void after_messages(std::function<void()> then);

    // Every way of entering a dart ends here: the dart is scored for the team whose turn it
    // is. False when the game in progress does not take it.
    bool enter_dart(const quendel::Dart& dart);
    // A whole visit typed as its total: what it would do, and entering it.
    quendel::TotalCheck check_total(int points);
    bool enter_total(const quendel::VisitTotal& total);
    // The players pass the turn on (button or menu).
    void change_player();
    // Clears the scoreboard and the status boxes and prints them anew.
    void print_scoreboard(const quendel::Scoreboard& board);

    // Darts typed while `other` (another window of the program) has the keyboard are entered
    // here as if typed into this window.
    void take_darts_typed_in(QWidget* other);

    MatchSession& session() { return session_; }
    const MatchSession& session() const { return session_; }
    EntryStrip* entry_strip() const { return strip_; }
    const MainMenus& menus() const { return menus_; }
    const BoardZoom& board_zoom() const { return *zoom_; }
    QTimer* open_player_change_timer() { return &open_player_change_timer_; }
    // The players are pulling their darts: the player-change window is up (never with quick
    // messages, whose banner waits for nobody).
    bool players_pull_darts() const;
    QTimer* close_player_change_timer() { return &close_player_change_timer_; }

signals:
    // The players asked for the "Match Settings" dialog (File menu, Ctrl+M, or the setup panels).
    void match_settings_requested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void create_controls();
    void show_board_for_game(quendel::GameType game_type);
    void hide_board();
    void connect_commands();
    void place_on_screen();
    void hide_setup();
    void show_resume_offer();
    void after_action();
    void show_bull_up();
    // Shows a step's cues in order, each message waiting for its OK before what follows.
    void present(const MatchEvent& event, const quendel::MatchState& before, const quendel::Outcome& outcome);
    void show_cue(const StepCue& cue);
    // What the cues do.
    // A box, or with quick messages the banner, unless the message `asks` for its OK.
    void show_message(const std::string& text, bool asks);
    void set_quick_messages(bool on);
    // Texts made to fit their room are fitted again once the board has changed its size.
    void fit_texts_again();
    void start_player_change_timers();

    const quendel::TeamNames& team_names() const;
    void show_what_waits();
    void close_player_change_now();
    quendel::SetupChoice setup_choice() const;
    void continue_click();
    void confirmed_quit();
    void undo_click();
    void redo_click();
    void open_player_change();
    void close_player_change();

    Notifier& notifier_;
    SideWindows& side_windows_;
    MatchSession& session_;
    BoardArea* client_ = nullptr;
    BoardZoom* zoom_ = nullptr;  // View > Scale Board With Window
    BoardTargets targets_;
    ScoreboardBoxes boxes_;
    SetupPanels setup_;
    QPushButton* play_chg_ = nullptr;
    MainMenus menus_;
    QAction* continue_key_ = nullptr;    // Return on the setup panels
    QAction* leave_setup_key_ = nullptr;  // Escape on the setup panels, back to the game
    SavedGameKeeper& keeper_;
    quendel::MatchSettings match_settings_;
    EntryStrip* strip_ = nullptr;
    QLabel* match_line_ = nullptr;  // legs and sets under the board, in a match of more than one leg
    bool placed_with_frame_ = false;
    QSize placed_size_;  // the size the window was last given, not yet changed by the players
    QTimer open_player_change_timer_;
    QTimer close_player_change_timer_;
    // What is still to be shown, in order: cues, and work to run after the messages before it.
    std::deque<std::function<void()>> shown_next_;
    QuickBanner* banner_ = nullptr;
    bool quick_messages_ = false;  // View > Quick Messages: banners instead of boxes
    bool step_told_ = false;  // a step has been told and waits to be shown
    std::vector<std::function<void()>> after_step_;  // to run after the messages of that step
    bool message_up_ = false;
    bool showing_ = false;  // show_what_waits is running
};
