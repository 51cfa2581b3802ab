#include "main_window/entry_strip.h"

#include <QCoreApplication>

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

#include "common/accessible_pane.h"
#include "common/notifier.h"
#include "common/units.h"
#include "main_window/layout.h"
#include "common/match_words.h"
#include "turn_darts.h"

namespace {
// The context of this file's texts in the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(EntryStrip)
};
}  // namespace

namespace {

const QColor kKeysGrey(90, 90, 90);

QString keys_text() {
    return Tr::tr("Type a dart, then Enter:  1 to 20 single,  D or / double,  T or * treble,  25 bull,  "
    "50 double bull,  0 miss.  Backspace or - corrects, Esc clears.  Or click where the dart hit "
    "on the board.");
}

QLabel* make_label(QWidget* strip, const char* name, const QString& text, const QRect& place, const QFont& font) {
    auto* label = new QLabel(text, strip);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(font);
    return label;
}

// The turn as it fits its label: a long name gives way, so the darts and the total stay whole.
QString fitted_turn(const QString& text, const QString& name, const QLabel& label) {
    const QFontMetricsF metrics(label.font());
    const qreal width = label.contentsRect().width();
    if (metrics.horizontalAdvance(text) <= width || !text.startsWith(name)) return text;
    const QString rest = text.mid(name.size());
    return metrics.elidedText(name, Qt::ElideRight, std::max<qreal>(width - metrics.horizontalAdvance(rest), 0)) + rest;
}

}  // namespace

EntryStrip::EntryStrip(QWidget* client, Notifier& notifier, const QWidget* setup_panel,
                       std::function<bool(const quendel::Dart&)> enter)
    : QWidget(client), notifier_(notifier), setup_panel_(setup_panel), enter_(std::move(enter)) {
    setObjectName("entry_strip");
    setAccessibleName(tr("Dart entry"));
    setGeometry(twips_rect(layout::kEntryStrip));

    auto* caption = make_label(this, "entry_caption", Tr::tr("Dart:"), QRect(0, 0, 40, 28), ui_font(Face::Arial, 11));
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    line_ = new QLineEdit(this);
    line_->setObjectName("dart_entry");
    line_->setAccessibleName(Tr::tr("Dart"));
    line_->setAccessibleDescription(tr("Type a dart on the keyboard, then Enter"));
    line_->setGeometry(44, 0, 70, 28);
    line_->setFont(ui_font(Face::Arial, 12));
    // The strip types into the line itself; a focused line would take Ctrl+Z and Ctrl+A from
    // the menus, and pasted or dropped text would be no key at all.
    line_->setFocusPolicy(Qt::NoFocus);
    line_->setReadOnly(true);
    line_->setContextMenuPolicy(Qt::NoContextMenu);
    line_->setAcceptDrops(false);

    turn_ = make_label(this, "turn_darts", QString(), QRect(122, 0, 286, 28), ui_font(Face::Arial, 11));
    turn_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    accessible_pane::make_reading(turn_, tr("Darts of the turn"));
    // It changes at every dart. Filled with the ground it stands on, it is repainted alone, not
    // the board area and the strip beneath it as well.
    turn_->setAutoFillBackground(true);

    // Over the turn's darts while it has something to say.
    note_ = make_label(this, "entry_note", QString(), turn_->geometry(), ui_font(Face::Arial, 9));
    note_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    note_->setWordWrap(true);
    note_->setAutoFillBackground(true);
    note_->hide();

    QLabel* keys = make_label(this, "entry_keys", keys_text(), QRect(0, 36, 408, 72), ui_font(Face::Arial, 8.25, false));
    keys->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    keys->setWordWrap(true);
    QPalette grey = keys->palette();
    grey.setColor(QPalette::WindowText, kKeysGrey);
    keys->setPalette(grey);

    qApp->installEventFilter(this);
}

void EntryStrip::take_totals(TotalCheckPoint check, TotalEntryPoint enter) {
    check_total_ = std::move(check);
    enter_total_ = std::move(enter);
}

// Any action of the players ends a question about a finish: the leg it asked about has moved on.
void EntryStrip::show_turn(const quendel::MatchPlay* match) {
    if (question_) {
        question_.reset();
        say({});
    }
    const quendel::TurnDarts turn = match ? quendel::last_turn(*match) : quendel::TurnDarts{};
    const QString text = match ? MatchWords::turn(*match, turn) : QString();
    turn_->setText(match ? fitted_turn(text, QString::fromStdString(match->settings().name_of(turn.team)), *turn_) : text);
    QStringList names;
    for (const quendel::Dart& dart : turn.darts) names << MatchWords::dart(dart);
    turn_->setToolTip(names.join(", "));
    accessible_pane::set_reading(turn_, text);  // whole, however long the name
}

void EntryStrip::read_keys_of(QWidget* other) { others_.emplace_back(other); }

void EntryStrip::hold_for_message(bool up) {
    message_up_ = up;
    if (up || !enter_after_message_) return;
    enter_after_message_ = false;
    // After the whole action whose message this was, as if Enter were pressed then.
    QTimer::singleShot(0, this, [this] {
        submit();
        show_text();
    });
}

EntryStrip::Source EntryStrip::source_of(const QWidget& target) const {
    const QWidget* typed_in = target.window();
    if (typed_in == window()) return Source::Own;
    if (message_up_ && typed_in->isModal()) return Source::Message;
    for (const QPointer<QWidget>& other : others_) {
        if (other == typed_in) return Source::Other;
    }
    return Source::Elsewhere;
}

// Sees every key before the control with the focus does, and before any shortcut: a key the
// strip takes is claimed at the shortcut check, so a shortcut on the same key waits.
bool EntryStrip::eventFilter(QObject* watched, QEvent* event) {
    const bool key_press = event->type() == QEvent::KeyPress;
    if (!key_press && event->type() != QEvent::ShortcutOverride) return false;
    const auto* target = qobject_cast<const QWidget*>(watched);
    if (!target) return false;
    const Source source = source_of(*target);
    if (source == Source::Elsewhere) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const KeyUse use = use_of(key, source);
    if (use == KeyUse::None) return false;
    if (use == KeyUse::Enter && message_up_) {
        // The line's dart waits for the end of the message; in the box, Enter also closes it.
        if (key_press) enter_after_message_ = true;
        if (source == Source::Message) return false;
    } else if (key_press) {
        take(use, key);
    }
    event->accept();
    return true;
}

EntryStrip::KeyUse EntryStrip::use_of(const QKeyEvent& key, Source source) const {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return KeyUse::None;
    // Return, Enter, Escape and Backspace work the setup panels, a message box or the other
    // window while the line is empty.
    const bool line_keys = !entry_.empty() || (source == Source::Own && !message_up_ && !setup_panel_->isVisible());
    switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return line_keys ? KeyUse::Enter : KeyUse::None;
        case Qt::Key_Escape: return line_keys ? KeyUse::Clear : KeyUse::None;
        case Qt::Key_Backspace: return line_keys ? KeyUse::Erase : KeyUse::None;
        default: break;
    }
    const QString text = key.text();
    if (text.size() != 1 || text[0].unicode() > 0x7f) return KeyUse::None;
    const char typed = text[0].toLatin1();
    // The keypad has no Backspace: its minus corrects.
    if (typed == '-') return KeyUse::Erase;
    return quendel::DartEntry::is_entry_key(typed) ? KeyUse::Type : KeyUse::None;
}

void EntryStrip::take(KeyUse use, const QKeyEvent& key) {
    if (question_) {
        if (use == KeyUse::Type) return answer(key.text()[0].toLatin1());
        if (use == KeyUse::Enter) return notifier_.beep();  // an answer is a key of its own
        question_.reset();  // corrected: the total stays in the line
    }
    say({});
    switch (use) {
        case KeyUse::Type:
            if (!entry_.type(key.text()[0].toLatin1())) notifier_.beep();  // the line is full
            break;
        case KeyUse::Erase: entry_.erase_last(); break;
        case KeyUse::Clear: entry_.clear(); break;
        case KeyUse::Enter: submit(); break;
        case KeyUse::None: break;
    }
    show_text();
}

// An entry the game does not take, or that is no dart, stays in the line to be corrected. The
// line is empty while the dart is entered: what is typed during its message is the next dart.
void EntryStrip::submit() {
    if (entry_.empty()) return;
    if (entry_.is_total()) return submit_total();
    const std::optional<quendel::Dart> dart = entry_.dart();
    if (!dart) return notifier_.beep();
    const quendel::DartEntry typed_dart = entry_;
    entry_.clear();
    show_text();
    if (enter_(*dart)) return;
    entry_ = typed_dart;  // refused, so no message came in between
    notifier_.beep();
}

// A total the rules refuse stays in the line with the reason beside it; a finish asks first.
void EntryStrip::submit_total() {
    const std::optional<int> points = entry_.total();
    if (!points || !check_total_) {
        say(unreadable_total());
        return notifier_.beep();
    }
    const quendel::TotalCheck check = check_total_(*points);
    if (check.refused()) {
        // No leg to take it (the computer's turn among them): a beep, as for a dart.
        if (check.verdict != quendel::TotalVerdict::NoGame) say(total_refusal(check.verdict, *points));
        return notifier_.beep();
    }
    if (check.verdict == quendel::TotalVerdict::Finishes) {
        question_.emplace(*points, check);
        return say(question_->prompt());
    }
    enter_visit({*points, quendel::kDartsPerVisit, 0});
}

void EntryStrip::answer(char key) {
    if (key < '0' || key > '9' || !question_->answer(key - '0')) return notifier_.beep();
    if (!question_->answered()) return say(question_->prompt());
    const quendel::VisitTotal total = question_->visit();
    question_.reset();
    say({});
    enter_visit(total);
}

void EntryStrip::enter_visit(const quendel::VisitTotal& total) {
    const quendel::DartEntry typed = entry_;
    entry_.clear();
    show_text();
    if (enter_total_(total)) return;
    entry_ = typed;
    show_text();
    notifier_.beep();
}

void EntryStrip::say(const QString& text) {
    note_->setText(text);
    note_->setVisible(!text.isEmpty());
    if (!text.isEmpty()) note_->raise();
}

void EntryStrip::show_text() {
    const QString text = QString::fromStdString(entry_.text());
    if (line_->text() == text) return;
    line_->setText(text);
    emit typed(text);
}
