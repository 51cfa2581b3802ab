#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "dart.h"
#include "dart_entry.h"
#include "main_window/finish_question.h"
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
//
// A visit's total ("=100", Enter) is entered whole. One that is refused stays in the line with a
// line that says why; one that wins the leg asks there how many darts it took (and at a double),
// one key an answer, Esc to correct it. No box is opened for either.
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

    // Where visit totals go: what one would do, and entering it.
    using TotalCheckPoint = std::function<quendel::TotalCheck(int points)>;
    using TotalEntryPoint = std::function<bool(const quendel::VisitTotal&)>;
    void take_totals(TotalCheckPoint check, TotalEntryPoint enter);
    // Plain digits and Enter are a visit total (a ring prefix still makes a dart).
    void set_totals_first(bool on) { entry_.set_totals_first(on); }

    QLineEdit* line() const { return line_; }
    QLabel* turn() const { return turn_; }
    // The line that says why a total is refused, or asks about a finish; hidden when it has nothing to say.
    QLabel* note() const { return note_; }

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
    void submit_total();
    void enter_visit(const quendel::VisitTotal& total);
    void answer(char key);
    void say(const QString& text);
    void show_text();

    Notifier& notifier_;
    const QWidget* setup_panel_;
    std::function<bool(const quendel::Dart&)> enter_;
    TotalCheckPoint check_total_;
    TotalEntryPoint enter_total_;
    std::optional<FinishQuestion> question_;
    quendel::DartEntry entry_;
    std::vector<QPointer<QWidget>> others_;
    bool message_up_ = false;
    bool enter_after_message_ = false;
    QLineEdit* line_ = nullptr;
    QLabel* turn_ = nullptr;
    QLabel* note_ = nullptr;
};
