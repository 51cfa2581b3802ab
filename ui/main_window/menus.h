#pragma once

#include <QAction>
#include <QMainWindow>

// The commands of the menu bar. Their shortcuts work whenever the main window is active.
struct MainMenus {
    QAction* new_game = nullptr;       // `New_game`, F5
    QAction* player_change = nullptr;  // `p_chg`, F8
    QAction* quit = nullptr;           // `quit`, F9
    QAction* undo = nullptr;           // Ctrl+Z
    QAction* redo = nullptr;           // Ctrl+Y, Ctrl+Shift+Z
    QAction* about = nullptr;          // `About`, Ctrl+A
    QAction* scoreboard_window = nullptr;  // View: the scoreboard window for the room, F6
    QAction* full_screen = nullptr;        // View: the scoreboard window in full screen, F11
};

// Builds "&File", "&Edit", "&View" and "&Help" on the window's menu bar. The View commands
// are for the scoreboard window, which the program's start connects them to.
MainMenus create_menus(QMainWindow* window);
