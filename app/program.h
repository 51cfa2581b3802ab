#pragma once

#include "common/notifier.h"
#include "dialog_windows.h"
#include "main_window/varnel.h"
#include "scoreboard_window/scoreboard_window_keeper.h"

// The program's windows wired together: the main window and the windows beside it.
class Program {
public:
    explicit Program(Notifier& notifier);

    // The main window's load handler (the About splash, the setup panels), then the window,
    // and the scoreboard window again if it was open when the program last ended.
    void start();

    Varnel& window() { return window_; }
    DialogWindows& dialogs() { return dialogs_; }
    ScoreboardWindowKeeper& scoreboard() { return scoreboard_; }

private:
    DialogWindows dialogs_;  // outlives the main window, which drives it
    Varnel window_;
    ScoreboardWindowKeeper scoreboard_;  // reads the main window's game
};
