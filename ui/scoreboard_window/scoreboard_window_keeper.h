#pragma once

#include <QAction>
#include <QList>

#include <memory>

#include "match.h"

class ScoreboardWindow;

// The one scoreboard window of the program: made at its first opening, and remembered between
// runs (where it stood, whether it filled the screen, whether it was open) in the program's
// settings.
class ScoreboardWindowKeeper {
public:
    explicit ScoreboardWindowKeeper(const quendel::Match& match);
    ~ScoreboardWindowKeeper();

    // The main window's commands, so their keys work in this window too: some window managers
    // give the keyboard to a window that goes full screen.
    void share_commands(const QList<QAction*>& commands) { commands_ = commands; }

    // View > Scoreboard Window: shows the window, or brings it to the front, without taking the
    // keyboard from the main window.
    void open();
    // View > Full Screen: opens the window in full screen, or toggles full screen when it is open.
    void toggle_full_screen();
    // After every change of the game.
    void refresh();

    // At the start: opens the window again if it was open when the program last ended.
    void restore();
    // At the end: stores where the window stood, whether it filled the screen and was open.
    void remember() const;

    // The window, once it has been opened; null before.
    ScoreboardWindow* window() const { return window_.get(); }

private:
    ScoreboardWindow& made();
    void show_in_front();

    const quendel::Match& match_;
    QList<QAction*> commands_;
    std::unique_ptr<ScoreboardWindow> window_;
};
