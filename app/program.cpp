#include "program.h"

Program::Program(Notifier& notifier) : window_(notifier, dialogs_) {
    dialogs_.attach([this] { window_.about_Click(); }, &window_);
}

void Program::start() {
    window_.load();  // before the window is first shown
    window_.show();
}
