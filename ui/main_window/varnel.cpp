/*
 * Builds the main window and routes its commands into the match. The constructor creates the
 * controls, menus and two single-shot timers, connects each button, menu item and timeout to a
 * handler, then places the window. Each command that changes the match calls match_ and emits
 * match_changed only when the change took effect; undo and redo beep instead. The methods after
 * the rules' marker show messages, start the player-change timers, print the scoreboard and show
 * or hide the board's targets.
 */
#include "main_window/varnel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>

#include "artwork.h"
#include "common/notifier.h"
#include "common/side_windows.h"
#include "main_window/board_area.h"
#include "main_window/fast_entry.h"
#include "common/units.h"
#include "main_window/layout.h"

namespace {

// Both timers start together: Timer2 opens the player-change window after 10 ms and Timer3 closes
// it after 2000 ms, so it stays open about two seconds.
constexpr int kPlayerChangeOpenMs = 10;
constexpr int kPlayerChangeCloseMs = 2000;

// Cricket uses only 15 to 20, listed first because every game shows them.
constexpr int kCricketNumbers[] = {20, 19, 18, 17, 16, 15};
constexpr int kOtherNumbers[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

// Single shot: each start() fires one timeout.
void set_up_timer(QTimer& timer, const char* name, int interval_ms) {
    timer.setObjectName(name);
    timer.setInterval(interval_ms);
    timer.setSingleShot(true);
}

}  // namespace

Varnel::Varnel(Notifier& notifier, SideWindows& side_windows, QWidget* parent)
    : QMainWindow(parent), notifier_(notifier), side_windows_(side_windows), match_(*this) {
    setObjectName("Varnel");
    setWindowTitle("Quendel");
    setWindowIcon(program_icon());
    setFont(ui_font(Face::MsSansSerif, 8.25));
    // Controls come before the menus and the connections, since connect_commands uses the buttons
    // and actions these create.
    create_controls();
    menus_ = create_menus(this);
    set_up_timer(timer2_, "Timer2", kPlayerChangeOpenMs);
    set_up_timer(timer3_, "Timer3", kPlayerChangeCloseMs);
    connect_commands();
    place_on_screen();
}

Varnel::~Varnel() {
    timer2_.stop();
    timer3_.stop();
}

void Varnel::create_controls() {
    client_ = new BoardArea(this);
    setCentralWidget(client_);

    // Each hit target's click enters its dart through enter_dart.
    targets_ = create_hit_targets(client_, [this](const quendel::Dart& dart) { enter_dart(dart); });
    boxes_ = create_scoreboard_boxes(client_);

    play_chg_ = new QPushButton("Player Change", client_);
    play_chg_->setObjectName("play_chg");
    play_chg_->setGeometry(twips_rect(layout::kPlayChg));
    play_chg_->setFont(ui_font(Face::Arial, 8.25));
    play_chg_->hide();

    auto* credit = new QLabel("QUENDEL By its authors", client_);
    credit->setObjectName("Label1");
    credit->setGeometry(twips_rect(layout::kLabel1));
    credit->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    credit->setFont(ui_font(Face::TimesNewRoman, 12, true, true));

    // Created after `display`, so the game panel lies in front of the scoreboard box.
    setup_ = create_setup_panels(client_, boxes_.display);

    attach_fast_entry(*this, *client_, *setup_.input_val, notifier_);
}

void Varnel::connect_commands() {
    connect(setup_.continue_button, &QPushButton::clicked, this, &Varnel::continue_click);
    connect(play_chg_, &QPushButton::clicked, this, &Varnel::change_player);
    connect(menus_.new_game, &QAction::triggered, this, &Varnel::new_game_click);
    connect(menus_.player_change, &QAction::triggered, this, &Varnel::change_player);
    connect(menus_.quit, &QAction::triggered, this, &Varnel::confirmed_quit);
    connect(menus_.undo, &QAction::triggered, this, &Varnel::undo_click);
    connect(menus_.redo, &QAction::triggered, this, &Varnel::redo_click);
    connect(menus_.about, &QAction::triggered, this, &Varnel::about_Click);
    connect(&timer2_, &QTimer::timeout, this, &Varnel::open_player_change);
    connect(&timer3_, &QTimer::timeout, this, &Varnel::close_player_change);
}

// Opens with the client area at its place on the screen, moved in only as far as needed to
// keep the whole window on a small screen.
void Varnel::place_on_screen() {
    const int menu_height = menuBar()->sizeHint().height();
    const QSize size(twips_to_px(layout::kClientWidth), twips_to_px(layout::kClientHeight) + menu_height);
    // The top is raised by the menu bar's height so the client area, not the menu, lands at
    // kClientTop.
    QPoint top_left(twips_to_px(layout::kClientLeft), twips_to_px(layout::kClientTop) - menu_height);
    if (const QScreen* screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        // Clamps into the available room: a left of 900 px and a width of 800 px in a room from 0
        // to 1279 becomes max(0, min(900, 480)) = 480.
        top_left.setX(std::max(room.left(), std::min(top_left.x(), room.right() + 1 - size.width())));
        top_left.setY(std::max(room.top(), std::min(top_left.y(), room.bottom() + 1 - size.height())));
    }
    setGeometry(QRect(top_left, size));
}

void Varnel::load() {
    // On start the about window is shown before the setup panels.
    about_Click();
    new_game_click();
}

void Varnel::about_Click() { side_windows_.show_about(); }

void Varnel::new_game_click() { show_setup(); }

// The game in progress goes on until `continue`: the board is left as it is.
void Varnel::show_setup() { setup_.show(); }

void Varnel::continue_click() {
    const quendel::GameType game_type = setup_.chosen_game_type();
    const int team_count = setup_.chosen_team_count();
    setup_.hide();
    // Both choices are read before the panels are hidden, then the game begins with them.
    match_.begin_game(game_type, team_count);
    emit match_changed();
}

bool Varnel::enter_dart(const quendel::Dart& dart) {
    // A dart the match refuses emits nothing and reports false to the caller.
    if (!match_.throw_dart(dart)) return false;
    emit match_changed();
    return true;
}

void Varnel::change_player() {
    match_.change_player();
    emit match_changed();
}

void Varnel::confirmed_quit() {
    if (notifier_.confirm(this, "Quit? Are You Sure")) close();
}

void Varnel::undo_click() {
    // Nothing to undo: a beep, and no match_changed.
    if (!match_.undo()) return notifier_.beep();
    emit match_changed();
}

void Varnel::redo_click() {
    if (!match_.redo()) return notifier_.beep();
    emit match_changed();
}

void Varnel::open_player_change() {
    // Opens the window for the team whose turn it is when the timer fires, then beeps.
    side_windows_.open_player_change(match_.state().cur_team);
    notifier_.beep();
}

void Varnel::close_player_change() { side_windows_.close_player_change(); }

// Closing the main window in any way ends the program, whatever other window is open.
void Varnel::closeEvent(QCloseEvent* event) {
    // Both timers stop first so neither fires into a closing window; then every side window is
    // closed and the application quits.
    timer2_.stop();
    timer3_.stop();
    side_windows_.close_all();
    event->accept();
    QCoreApplication::quit();
}

// ---------------------------------------------------------------- the screen of the rules

void Varnel::show_message(const std::string& text) { notifier_.inform(this, QString::fromStdString(text)); }

void Varnel::start_player_change_timers() {
    // Starting a running QTimer restarts it, so a new change of turn times both from now.
    timer2_.start();
    timer3_.start();
}

void Varnel::print_scoreboard(const quendel::Scoreboard& board) { boxes_.print(board); }

void Varnel::board_for_game(quendel::GameType game_type) {
    const bool cricket = game_type == quendel::GameType::Cricket;
    const bool countdown = quendel::is_countdown_game(game_type);
    // The grid's two lines are only ever shown here, for Cricket; this method never hides them.
    if (cricket) {
        boxes_.line1->show();
        boxes_.line2->show();
    }
    // Any other game type leaves the board as it is.
    if (!cricket && !countdown) return;
    const std::initializer_list<QWidget*> status_and_bulls = {boxes_.round_num, boxes_.team_no, play_chg_,
                                                              boxes_.dart_num,   targets_.bull,  targets_.dbl_bull};
    for (QWidget* control : status_and_bulls) control->show();
    // Each of the three rows gets 15 to 20 shown and 1 to 14 hidden: the Cricket board.
    for (int index = 0; index < 3; ++index) {
        for (int number : kCricketNumbers) targets_.number_target(number, index)->show();
        for (int number : kOtherNumbers) targets_.number_target(number, index)->hide();
    }
    // A countdown game then shows every number, 1 to 20, in all three rows.
    if (!countdown) return;
    for (int index = 0; index < 3; ++index) {
        for (int number : kCricketNumbers) targets_.number_target(number, index)->show();
        for (int number : kOtherNumbers) targets_.number_target(number, index)->show();
    }
}

void Varnel::board_off() {
    // Hides the bulls and every number target but leaves the status boxes, the Player Change
    // button and the grid lines as they are.
    targets_.bull->hide();
    targets_.dbl_bull->hide();
    for (int index = 0; index < 3; ++index) {
        for (int number : kCricketNumbers) targets_.number_target(number, index)->hide();
        for (int number : kOtherNumbers) targets_.number_target(number, index)->hide();
    }
}
