#pragma once

#include <QWidget>

#include <functional>

#include "dart.h"
#include "dart_entry.h"
#include "match.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class Notifier;

// The strip under the board: the entry line for darts typed on the keyboard or the keypad, the
// darts of the turn at a glance beside it, and the keys under them.
//
// Typing needs no click into the line first: the strip reads the keys of its whole window, and
// the line never takes the focus, so no key reaches it that a menu shortcut or another control
// is waiting for. Keys with Ctrl, Alt or Meta are never taken. Return, Enter, Escape and
// Backspace are taken only while the line holds text or the setup panels are hidden; else they
// belong to the panels.
class EntryStrip : public QWidget {
    Q_OBJECT
public:
    // `enter` enters a dart and says whether the game took it; `setup_panel` is on view while
    // the next game is being chosen.
    EntryStrip(QWidget* client, Notifier& notifier, const QWidget* setup_panel,
               std::function<bool(const quendel::Dart&)> enter);

    // Shows the darts of the turn last thrown at, after every action of the players.
    void show_turn(const quendel::Match& match);

    QLineEdit* line() const { return line_; }
    QLabel* turn() const { return turn_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class KeyUse { None, Type, Erase, Clear, Enter };
    KeyUse use_of(const QKeyEvent& key) const;
    void take(KeyUse use, const QKeyEvent& key);
    void submit();
    void show_text();

    Notifier& notifier_;
    const QWidget* setup_panel_;
    std::function<bool(const quendel::Dart&)> enter_;
    quendel::DartEntry entry_;
    QLineEdit* line_ = nullptr;
    QLabel* turn_ = nullptr;
};
