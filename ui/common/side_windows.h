#pragma once

#include <QString>

// The windows that stand beside the main window: the player-change window and the About
// window. The main window drives them through this; the program's start puts in the real ones.
class SideWindows {
public:
    virtual ~SideWindows() = default;

    // Places the player-change window at its fixed spot and shows it without taking the
    // focus, naming the team that throws next: "Team #2" for an unnamed team, else its name.
    virtual void open_player_change(const QString& next) = 0;
    virtual void close_player_change() = 0;
    // Creates the About window if there is none (its load handler comes back through the main
    // window's about_Click), places it and shows it without blocking.
    virtual void show_about() = 0;
    // Whether the About window is on view, and closing it as its close button does.
    virtual bool about_shown() const = 0;
    virtual void close_about() = 0;
    // Closes every one of them, as the program ends.
    virtual void close_all() = 0;
};
