#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/notifier.h"

// Records every message, notice, question and beep and answers at once, so that no modal box ever
// waits for a person. The quit question gets `answer`.
class QuietNotifier : public Notifier {
public:
    void inform(QWidget* parent, const QString& text) override {
        messages.push_back(text.toStdString());
        if (while_shown) while_shown(parent, text);
    }
    void notice(QWidget*, const QString& text) override { notices.push_back(text.toStdString()); }
    bool confirm(QWidget*, const QString& text) override {
        questions.push_back(text.toStdString());
        return answer;
    }
    void beep() override { ++beeps; }

    std::vector<std::string> messages;
    std::vector<std::string> notices;  // shown without stopping play
    std::vector<std::string> questions;
    int beeps = 0;
    bool answer = true;
    // Runs as a message is shown, for a test to look at the windows at that moment (or to show
    // a real box, which it must close).
    std::function<void(QWidget* parent, const QString& text)> while_shown;
};
