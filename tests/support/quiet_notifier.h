#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "common/notifier.h"

// Records every message, notice, question and beep. By default it answers at once, as if OK
// (or `answer` to a question) were clicked the moment the box opened, so that no box ever waits
// for a person; with `hold_messages` a message stays up until the test closes it.
class QuietNotifier : public Notifier {
public:
    void inform(QWidget* parent, const QString& text, std::function<void()> closed = {}) override {
        messages.push_back(text.toStdString());
        if (while_shown) while_shown(parent, text);
        if (real_messages) return real_messages->inform(parent, text, std::move(closed));
        open_messages.push_back(std::move(closed));
        if (!hold_messages) close_message();
    }
    void notice(QWidget*, const QString& text) override { notices.push_back(text.toStdString()); }
    void confirm(QWidget* parent, const QString& text, std::function<void()> on_ok) override {
        questions.push_back(text.toStdString());
        if (real_questions) return real_questions->confirm(parent, text, std::move(on_ok));
        if (answer) on_ok();
    }
    void beep() override { ++beeps; }

    // Closes the oldest message still up, as its OK does. False when none is up.
    bool close_message() {
        if (open_messages.empty()) return false;
        std::function<void()> closed = std::move(open_messages.front());
        open_messages.pop_front();
        if (closed) closed();
        return true;
    }
    bool message_up() const { return !open_messages.empty(); }

    std::vector<std::string> messages;
    std::vector<std::string> notices;  // shown without stopping play
    std::vector<std::string> questions;
    int beeps = 0;
    bool answer = true;
    bool hold_messages = false;
    // Where messages, and questions, are really shown, for a test that plays the box itself
    // (none: recorded and answered here).
    Notifier* real_messages = nullptr;
    Notifier* real_questions = nullptr;
    // Runs as a message is shown, for a test to look at the windows at that moment.
    std::function<void(QWidget* parent, const QString& text)> while_shown;

private:
    std::deque<std::function<void()>> open_messages;
};
