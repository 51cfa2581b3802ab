#pragma once

#include <QString>

#include <functional>

class QWidget;

// The one way the program speaks to the players outside its windows: messages, notices that
// leave play going on, questions and the beep. No box waits in a loop of its own: each is opened
// and returns at once, and what comes after its OK is handed to it. The program uses the real
// one; tests put in one that records the calls and can answer at once.
class Notifier {
public:
    virtual ~Notifier() = default;
    // A message box captioned "QUENDEL" with the text, one OK button and no icon, modal to the
    // parent's window; `closed` runs once it has been closed.
    virtual void inform(QWidget* parent, const QString& text, std::function<void()> closed = {}) = 0;
    // The same box, but not modal and not taking the keyboard: play goes on while it is shown,
    // and OK closes it. For news that comes of itself (the records), never in answer to a key.
    virtual void notice(QWidget* parent, const QString& text) = 0;
    // A box captioned "QUENDEL" with OK (the default) and Cancel, no icon, modal to the parent's
    // window; `on_ok` runs when OK closes it.
    virtual void confirm(QWidget* parent, const QString& text, std::function<void()> on_ok) = 0;
    virtual void beep() = 0;
};

// The real boxes and the system beep.
class DesktopNotifier final : public Notifier {
public:
    void inform(QWidget* parent, const QString& text, std::function<void()> closed = {}) override;
    void notice(QWidget* parent, const QString& text) override;
    void confirm(QWidget* parent, const QString& text, std::function<void()> on_ok) override;
    void beep() override;
};
