#pragma once

#include <QWidget>

class QLabel;

// The frameless "Please Remove Your Darts" window that names the team throwing next.
// Created at its first use and afterwards only hidden and shown. It takes no input at all, no
// keyboard focus and no click, so darts can be entered in the main window while it is on view;
// on X11 it bypasses the window manager, whose frame would take the clicks.
class PlayerChangeWindow : public QWidget {
    Q_OBJECT
public:
    PlayerChangeWindow();

    // Places the window at its fixed screen rectangle, shows it without activating it and
    // sets the label to "Team #<team> is next".
    void open_for_team(int team);
    // The same, with "<next> is next": a team's name, or "Team #2" for an unnamed one.
    void open_for(const QString& next);

    QLabel* next_team_label() const { return lblplay_no_; }

private:
    QLabel* lblplay_no_ = nullptr;
};
