#pragma once

#include <QPointer>

#include <functional>
#include <memory>

#include "common/side_windows.h"
#include "dialogs/about_window.h"
#include "dialogs/player_change_window.h"

class QWidget;

// The real player-change and About windows. The player-change window is made at its first
// opening and then only hidden and shown; the About window is destroyed when it closes and
// made afresh at its next opening.
class DialogWindows final : public SideWindows {
public:
    ~DialogWindows() override;

    // about_click: the main window's about_Click, which the About window's load handler runs.
    // main_window: what the About window's OK brings to the front.
    void attach(std::function<void()> about_click, QWidget* main_window);

    void open_player_change(const QString& next) override;
    void close_player_change() override;
    void show_about() override;
    // The About window at start: shown over the main window, which keeps the keyboard.
    void show_splash();
    bool about_shown() const override;
    void close_about() override;
    void close_all() override;

    PlayerChangeWindow* player_change_dialog() const { return player_change_window_.get(); }
    AboutWindow* about_window() const { return about_.data(); }

private:
    std::function<void()> about_click_;
    QWidget* main_window_ = nullptr;
    std::unique_ptr<PlayerChangeWindow> player_change_window_;
    QPointer<AboutWindow> about_;
};
