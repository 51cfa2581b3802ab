#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

#include "dart.h"
#include "dart_entry.h"
#include "match/match_play.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class Notifier;

// The strip under the board: the entry line for darts typed on the keyboard or the keypad, the
// darts of the turn at a glance beside it, and the keys under them.
//
// Typing needs no click into the line first: the strip reads the keys of its whole window (and
// of the other windows it is given), and the line never takes the focus, so no key reaches it
// that a menu shortcut or another control is waiting for. Keys with Ctrl, Alt or Meta are never
// taken. In its own window Return, Enter, Escape and Backspace are taken only while the line
// holds text or the setup panels are hidden; else they belong to the panels. In other windows,
// and in a message box, they are taken only while the line holds text.
//
// While a message of the rules is up ("BUST!!!!"), darts are typed into the line as ever; Enter
// closes the box as its OK does, and the dart in the line is entered once the message's action
// is over. A dart typed then is never lost.
class EntryStrip : public QWidget {
    Q_OBJECT
public:
    // `enter` enters a dart and says whether the game took it; `setup_panel` is on view while
    // the next game is being chosen.
    EntryStrip(QWidget* client, Notifier& notifier, const QWidget* setup_panel,
               std::function<bool(const quendel::Dart&)> enter);

    // Shows the darts of the turn last thrown at, after every action of the players; nothing
    // before the first match.
    void show_turn(const quendel::MatchPlay* match);

    // Takes the darts typed while `other`, another window of the program, has the keyboard.
    void read_keys_of(QWidget* other);
    // Between the opening and the closing of a message box of the rules.
    void hold_for_message(bool up);

    QLineEdit* line() const { return line_; }
    QLabel* turn() const { return turn_; }

signals:
    // What the line shows, after every key that changed it.
    void typed(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class KeyUse { None, Type, Erase, Clear, Enter };
    // Where a key was typed.
    enum class Source { Elsewhere, Own, Other, Message };
    Source source_of(const QWidget& target) const;
    KeyUse use_of(const QKeyEvent& key, Source source) const;
    void take(KeyUse use, const QKeyEvent& key);
    void submit();
    void show_text();

    Notifier& notifier_;
    const QWidget* setup_panel_;
    std::function<bool(const quendel::Dart&)> enter_;
    quendel::DartEntry entry_;
    std::vector<QPointer<QWidget>> others_;
    bool message_up_ = false;
    bool enter_after_message_ = false;
    QLineEdit* line_ = nullptr;
    QLabel* turn_ = nullptr;
};
