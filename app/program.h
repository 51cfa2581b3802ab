#pragma once

#include <memory>

#include "caller.h"
#include "caller_controls.h"
#include "common/notifier.h"
#include "computer_opponent.h"
#include "dialog_windows.h"
#include "espeak_speaker.h"
#include "saved_game/saved_game_file.h"
#include "saved_game/saved_game_keeper.h"
#include "main_window/main_window.h"
#include "match_settings_store.h"
#include "league_link.h"
#include "match_records.h"
#include "match_session.h"
#include "scoreboard_window/scoreboard_window_keeper.h"

// The program's windows wired together: the main window and the windows beside it.
class Program {
public:
    // saved_game_path: where the game in progress is kept; the user's data folder by default.
    // speaker: the caller's voice; none: espeak-ng through the sound server.
    explicit Program(Notifier& notifier, const QString& saved_game_path = SavedGameFile::standard_path(),
                     quendel::Speaker* speaker = nullptr);

    // The main window with its setup panels; once it has painted its first frame, the About
    // splash, the scoreboard window again if it was open when the program last ended, and the
    // matches an earlier run left waiting to be recorded.
    void start();
    // What follows the first frame has been done.
    bool settled() const { return settled_; }

    MainWindow& window() { return window_; }
    DialogWindows& dialogs() { return dialogs_; }
    MatchSession& session() { return session_; }
    ScoreboardWindowKeeper& scoreboard() { return scoreboard_; }
    MatchRecords& records() { return *records_; }
    ComputerOpponent& computer() { return computer_; }
    Caller& caller() { return caller_; }
    CallerControls& caller_controls() { return *caller_controls_; }
    LeagueLink& league() { return *league_; }

private:
    void after_first_frame();

    bool settled_ = false;
    MatchSettingsStore match_settings_;
    DialogWindows dialogs_;  // outlives the main window, which drives it
    MatchSession session_;   // the match at the board, shown by the windows below
    SavedGameKeeper saved_game_;  // follows the session
    MainWindow window_;
    ComputerOpponent computer_;  // throws for the teams the computer plays
    ScoreboardWindowKeeper scoreboard_;
    MatchRecords* records_;  // a child of the main window
    std::unique_ptr<quendel::EspeakSpeaker> own_speaker_;  // when none is given
    Caller caller_;
    std::unique_ptr<CallerControls> caller_controls_;  // in the window's View menu
    LeagueLink* league_;  // a child of the main window: File > League Server..., the sync
};
