#pragma once

#include "common/notifier.h"
#include "dialog_windows.h"
#include "main_window/varnel.h"

// The program's windows wired together: the main window and the windows beside it.
class Program {
public:
    explicit Program(Notifier& notifier);

    // The main window's load handler (the About splash, the setup panels), then the window.
    void start();

    Varnel& window() { return window_; }
    DialogWindows& dialogs() { return dialogs_; }

private:
    DialogWindows dialogs_;  // outlives the main window, which drives it
    Varnel window_;
};
