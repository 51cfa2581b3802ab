#include "program.h"

#include "after_first_paint.h"
#include "application_identity.h"

Program::Program(Notifier& notifier, const QString& saved_game_path)
    : window_(notifier, dialogs_, saved_game_path) {
    dialogs_.attach([this] { window_.about_Click(); }, &window_);
    // The icon theme takes milliseconds to read; the window's drawn icon stands in until then.
    after_first_paint(&window_, [this] { window_.setWindowIcon(application_window_icon()); });
}

void Program::start() {
    window_.load();  // before the window is first shown
    window_.show();
}
