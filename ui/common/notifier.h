#pragma once

#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

// The one way the program speaks to the players outside its windows: modal messages, notices
// that leave play going on, the quit question and the beep. The program uses the real one; tests put in one that records the calls
// and answers at once, so that no modal box ever waits for a person.
class Notifier {
public:
    virtual ~Notifier() = default;
    // A modal message box captioned "QUENDEL" with the text, one OK button and no icon.
    virtual void inform(QWidget* parent, const QString& text) = 0;
    // The same box, but not modal and not taking the keyboard: play goes on while it is shown,
    // and OK closes it. For news that comes of itself (the records), never in answer to a key.
    virtual void notice(QWidget* parent, const QString& text) = 0;
    // A modal box captioned "QUENDEL" with OK (the default) and Cancel, no icon; true for OK.
    virtual bool confirm(QWidget* parent, const QString& text) = 0;
    virtual void beep() = 0;
};

// The real boxes and the system beep.
class DesktopNotifier final : public Notifier {
public:
    void inform(QWidget* parent, const QString& text) override;
    void notice(QWidget* parent, const QString& text) override;
    bool confirm(QWidget* parent, const QString& text) override;
    void beep() override;
};

// A box captioned "QUENDEL" with the text, OK (the default) and Cancel, no icon, modal to the
// parent's window alone and opened without waiting: `on_ok` runs when OK closes it. It deletes
// itself once closed. For questions asked in a window the players use beside the match.
QMessageBox* open_confirmation(QWidget* parent, const QString& text, std::function<void()> on_ok);
