/*
 * Keeps the program's two side windows. The player-change window is made on first use and owned
 * through a unique pointer. The About window is held by a guarded pointer that turns null once the
 * window is destroyed, so the next showing makes a new one. attach must come before any About
 * showing, because its callback and parent are handed to the window when it is made.
 */
#include "dialog_windows.h"

#include "common/units.h"

namespace {

constexpr int kAboutLeftTwips = 855;
constexpr int kAboutTopTwips = 1860;

}  // namespace

// Deletes the About window only if it still exists; once it is gone the guarded pointer is null
// and the delete does nothing.
DialogWindows::~DialogWindows() { delete about_.data(); }

void DialogWindows::attach(std::function<void()> about_click, QWidget* main_window) {
    about_click_ = std::move(about_click);
    main_window_ = main_window;
}

void DialogWindows::open_player_change(const QString& next) {
    if (!player_change_window_) player_change_window_ = std::make_unique<PlayerChangeWindow>();
    player_change_window_->open_for(next);
}

void DialogWindows::close_player_change() {
    if (player_change_window_) player_change_window_->hide();
}

void DialogWindows::show_about() {
    if (!about_) {
        about_ = new AboutWindow(about_click_, main_window_);
        // Its load handler calls the main window's about_Click, which comes back here; the
        // window exists by then, so that call only places and shows it.
        about_->load();
    }
    about_->move(twips_to_px(kAboutLeftTwips), twips_to_px(kAboutTopTwips));
    about_->show();
}

void DialogWindows::show_splash() {
    if (!about_) {
        about_ = new AboutWindow(about_click_, main_window_);
        // Shown without taking focus, so the keyboard stays with the main window.
        about_->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    about_->load();
}

bool DialogWindows::about_shown() const { return about_ && about_->isVisible(); }

void DialogWindows::close_about() {
    if (about_) about_->close();
}

void DialogWindows::close_all() {
    close_about();
    close_player_change();
}
