#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>

#include <optional>

#include "match/action.h"

// The commands of the menu bar. Their shortcuts work whenever the main window is active.
struct MainMenus {
    QAction* new_game = nullptr;       // `New_game`, F5
    QAction* resume = nullptr;         // brings back the saved game
    QAction* match_settings = nullptr;  // the "Match Settings" dialog, Ctrl+M
    QAction* player_change = nullptr;  // `p_chg`, F8
    QAction* quit = nullptr;           // `quit`, F9
    QAction* undo = nullptr;           // Ctrl+Z
    QAction* redo = nullptr;           // Ctrl+Y, Ctrl+Shift+Z
    QAction* about = nullptr;          // `About`, Ctrl+A
    QAction* check_records = nullptr;  // Help: the match records read whole and checked

    // Undo and Redo name the step they would take ("Undo Treble 20") and are greyed out when
    // there is none.
    void show_history(const std::optional<quendel::Action>& next_undo,
                      const std::optional<quendel::Action>& next_redo) const;
    QAction* scoreboard_window = nullptr;  // View: the scoreboard window for the room, F6
    QAction* full_screen = nullptr;        // View: the scoreboard window in full screen, F11
    QAction* statistics = nullptr;         // View: the statistics window, Ctrl+T
    QAction* quick_messages = nullptr;     // View: banners instead of boxes, checkable
    QAction* scale_board = nullptr;        // View: the board grows with the window, checkable
    QAction* export_statistics = nullptr;  // File: the records as CSV files
    QAction* league_server = nullptr;      // File: the league's server, shared by every board
};

// A menu opened is read out by its title, without the mnemonic's ampersand ("File").
void name_by_title(QMenu* menu);

// Builds "&File", "&Edit", "&View" and "&Help" on the window's menu bar. The View commands
// are for the scoreboard window, which the program's start connects them to.
MainMenus create_menus(QMainWindow* window);
