#pragma once

#include <QAction>
#include <QList>
#include <QObject>
#include <QWidget>

#include <memory>

class MatchSession;
class ScoreboardWindow;

// The one scoreboard window of the program: made at its first opening, and remembered between
// runs (where it stood, whether it filled the screen, whether it was open) in the program's
// settings.
class ScoreboardWindowKeeper : public QObject {
    Q_OBJECT
public:
    // Follows the session's match: the window shows each action once it has settled.
    explicit ScoreboardWindowKeeper(const MatchSession& session);
    ~ScoreboardWindowKeeper() override;

    // The main window's commands, so their keys work in this window too: some window managers
    // give the keyboard to a window that goes full screen.
    void share_commands(const QList<QAction*>& commands) { commands_ = commands; }

    // View > Scoreboard Window: shows the window, or brings it to the front, without taking the
    // keyboard from the main window.
    void open();
    // View > Full Screen: opens the window in full screen, or toggles full screen when it is open.
    void toggle_full_screen();
    // Shows the match as it stands (the session's every settled action comes here).
    void refresh();
    // What is typed for the next dart, in the turn's line of darts; empty when nothing is.
    void show_typing(const QString& typed);

    // At the start: opens the window again if it was open when the program last ended.
    void restore();
    // Stores where the window stood, whether it filled the screen and was open, as the main
    // window closes: the program ends then, and its end closes every window.
    void remember_at_close_of(QWidget* main_window) { main_window->installEventFilter(this); }

    // The window, once it has been opened; null before.
    ScoreboardWindow* window() const { return window_.get(); }

signals:
    // The window has been made, at its first opening.
    void made_window(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void remember() const;
    ScoreboardWindow& made();
    void show_in_front();

    const MatchSession& session_;
    QList<QAction*> commands_;
    QString typed_;
    std::unique_ptr<ScoreboardWindow> window_;
};
