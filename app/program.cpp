#include "program.h"

Program::Program(Notifier& notifier, const QString& saved_game_path)
    : window_(notifier, dialogs_, saved_game_path) {
    dialogs_.attach([this] { window_.about_Click(); }, &window_);
}

void Program::start() {
    window_.load();  // before the window is first shown
    window_.show();
}
