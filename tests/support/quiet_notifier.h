#pragma once

#include <string>
#include <vector>

#include "common/notifier.h"

// Records every message, question and beep and answers at once, so that no modal box ever
// waits for a person. The quit question gets `answer`.
class QuietNotifier : public Notifier {
public:
    void inform(QWidget*, const QString& text) override { messages.push_back(text.toStdString()); }
    bool confirm(QWidget*, const QString& text) override {
        questions.push_back(text.toStdString());
        return answer;
    }
    void beep() override { ++beeps; }

    std::vector<std::string> messages;
    std::vector<std::string> questions;
    int beeps = 0;
    bool answer = true;
};
