#include "program.h"

Program::Program(Notifier& notifier) : window_(notifier, dialogs_), scoreboard_(window_.match()) {
    dialogs_.attach([this] { window_.about_Click(); }, &window_);
    scoreboard_.share_commands(window_.actions());
    scoreboard_.remember_at_close_of(&window_);
    const MainMenus& menus = window_.menus();
    QObject::connect(menus.scoreboard_window, &QAction::triggered, &window_, [this] { scoreboard_.open(); });
    QObject::connect(menus.full_screen, &QAction::triggered, &window_, [this] { scoreboard_.toggle_full_screen(); });
    QObject::connect(&window_, &Varnel::match_changed, &window_, [this] { scoreboard_.refresh(); });
}

void Program::start() {
    window_.load();  // before the window is first shown
    window_.show();
    scoreboard_.restore();
}
