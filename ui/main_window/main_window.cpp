#include "main_window/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>


#include "artwork.h"
#include "common/notifier.h"
#include "common/side_windows.h"
#include "common/units.h"
#include "main_window/board_area.h"
#include "main_window/board_zoom.h"
#include "main_window/entry_strip.h"
#include "main_window/fast_entry.h"
#include "main_window/language_menu.h"
#include "main_window/layout.h"
#include "main_window/bull_up_line.h"
#include "main_window/match_line.h"
#include "main_window/own_name.h"
#include "main_window/resume_line.h"
#include "common/window_fit.h"
#include "main_window/quick_banner.h"
#include "main_window/scoreboard_reading.h"
#include "main_window/step_cues.h"
#include "match_session.h"
#include "saved_game/saved_game_keeper.h"

namespace {
// The context of this file's texts in the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};
}  // namespace

namespace {

constexpr int kPlayerChangeOpenMs = 10;
const QString kQuickMessagesKey = QStringLiteral("view/quick_messages");
const QString kScaleBoardKey = QStringLiteral("view/scale_board");
constexpr int kPlayerChangeCloseMs = 2000;

// Cricket uses only 15 to 20, listed first because every game shows them.
constexpr int kCricketNumbers[] = {20, 19, 18, 17, 16, 15};
constexpr int kOtherNumbers[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

void set_up_timer(QTimer& timer, const char* name, int interval_ms) {
    timer.setObjectName(name);
    timer.setInterval(interval_ms);
    timer.setSingleShot(true);
}

}  // namespace

MainWindow::MainWindow(MatchSession& session, SavedGameKeeper& saved_game, Notifier& notifier,
                       SideWindows& side_windows, QWidget* parent)
    : QMainWindow(parent), notifier_(notifier), side_windows_(side_windows), session_(session), keeper_(saved_game) {
    setObjectName("Varnel");
    setWindowTitle("Quendel");
    setWindowIcon(program_icon());
    setFont(ui_font(Face::MsSansSerif, 8.25));
    create_controls();
    menus_ = create_menus(this);
    add_language_menu(findChild<QMenu*>("View_Menu"), [this](const QString& text) { notifier_.inform(this, text); });
    set_up_timer(open_player_change_timer_, "Timer2", kPlayerChangeOpenMs);
    set_up_timer(close_player_change_timer_, "Timer3", kPlayerChangeCloseMs);
    keeper_.set_setup(setup_choice());
    session_.set_presenter([this](const MatchEvent& event, const quendel::MatchState& before,
                                  const quendel::Outcome& outcome) { present(event, before, outcome); });
    show_resume_offer();
    connect_commands();
    place_on_screen();
}

MainWindow::~MainWindow() {
    session_.set_presenter(nullptr);
    open_player_change_timer_.stop();
    close_player_change_timer_.stop();
}

void MainWindow::create_controls() {
    client_ = new BoardArea(this);
    client_->setAccessibleName(tr("Dartboard"));
    client_->setAccessibleDescription(tr("Click where the dart hit, or type the dart and press Enter"));
    setCentralWidget(client_);

    targets_ = create_hit_targets(client_, [this](const quendel::Dart& dart) { enter_dart(dart); });
    boxes_ = create_scoreboard_boxes(client_);

    play_chg_ = new QPushButton(Tr::tr("Player Change"), client_);
    play_chg_->setObjectName("play_chg");
    play_chg_->setGeometry(twips_rect(layout::kPlayChg));
    play_chg_->setFont(ui_font(Face::Arial, 8.25));
    // A focused button would take the space bar as a change of turn.
    play_chg_->setFocusPolicy(Qt::NoFocus);
    play_chg_->hide();

    auto* credit = new QLabel("QUENDEL By its authors", client_);
    credit->setObjectName("Label1");
    credit->setGeometry(twips_rect(layout::kLabel1));
    credit->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    credit->setFont(ui_font(Face::TimesNewRoman, 12, true, true));

    // Created after `display`, so the game panel lies in front of the scoreboard box.
    setup_ = create_setup_panels(client_, boxes_.display);
    setup_.match_settings.describe(chosen_settings());

    // The keys of the setup panels work only while they are on view.
    continue_key_ = new QAction(this);
    continue_key_->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    leave_setup_key_ = new QAction(this);
    leave_setup_key_->setShortcut(QKeySequence(Qt::Key_Escape));
    for (QAction* key : {continue_key_, leave_setup_key_}) {
        key->setEnabled(false);
        addAction(key);
    }
    // Keys go to the window itself while a game is played, never to a button.
    client_->setFocusPolicy(Qt::ClickFocus);

    strip_ = attach_fast_entry(
        session_, [this](const quendel::Dart& dart) { return enter_dart(dart); }, *client_, *setup_.input_val,
        notifier_);
    strip_->take_totals([this](int points) { return check_total(points); },
                        [this](const quendel::VisitTotal& total) { return enter_total(total); });
    match_line_ = create_match_line(strip_);
    banner_ = new QuickBanner(client_);
    zoom_ = new BoardZoom(client_, twips_rect(0, 0, layout::kClientWidth, layout::kClientHeight).size());
}

void MainWindow::connect_commands() {
    connect(setup_.continue_button, &QPushButton::clicked, this, &MainWindow::continue_click);
    connect(play_chg_, &QPushButton::clicked, this, &MainWindow::change_player);
    // While the About window is up, as at start, the keys close it and do nothing else.
    connect(continue_key_, &QAction::triggered, this, [this] {
        if (side_windows_.about_shown()) return side_windows_.close_about();
        continue_click();
    });
    connect(leave_setup_key_, &QAction::triggered, this, [this] {
        if (side_windows_.about_shown()) return side_windows_.close_about();
        if (session_.state().game_on) hide_setup();
    });
    connect(menus_.new_game, &QAction::triggered, this, &MainWindow::new_game_click);
    connect(menus_.resume, &QAction::triggered, this, &MainWindow::resume_game);
    connect(menus_.match_settings, &QAction::triggered, this, &MainWindow::match_settings_requested);
    connect(setup_.match_settings.button, &QPushButton::clicked, this, &MainWindow::match_settings_requested);
    // The line says the match Continue would start, whatever option is chosen.
    for (QRadioButton* option : {setup_.cricket_choice, setup_.three_0_1, setup_.five_0_1, setup_.two_play[0],
                                 setup_.two_play[1], setup_.two_play[2]}) {
        connect(option, &QRadioButton::toggled, this, [this] {
            setup_.match_settings.describe(chosen_settings());
            keeper_.set_setup(setup_choice());
        });
    }
    connect(&keeper_, &SavedGameKeeper::can_resume_changed, this, &MainWindow::show_resume_offer);
    connect(&keeper_, &SavedGameKeeper::cannot_save, this, [this](const QString& error) {
        notifier_.inform(this, Tr::tr("The game cannot be saved (%1).\nPlay goes on.").arg(error));
    });
    connect(&session_, &MatchSession::acted, this, &MainWindow::after_action);
    connect(&session_, &MatchSession::bull_up_moved, this, &MainWindow::show_bull_up);
    connect(menus_.player_change, &QAction::triggered, this, &MainWindow::change_player);
    connect(menus_.quit, &QAction::triggered, this, &MainWindow::confirmed_quit);
    connect(menus_.undo, &QAction::triggered, this, &MainWindow::undo_click);
    connect(menus_.redo, &QAction::triggered, this, &MainWindow::redo_click);
    connect(menus_.about, &QAction::triggered, this, &MainWindow::about_Click);
    set_quick_messages(QSettings().value(kQuickMessagesKey, false).toBool());
    connect(menus_.quick_messages, &QAction::toggled, this, [this](bool on) {
        set_quick_messages(on);
        QSettings().setValue(kQuickMessagesKey, on);
    });
    connect(zoom_, &BoardZoom::zoomed, this, &MainWindow::fit_texts_again);
    const auto scale_board = [this](bool on) {
        menus_.scale_board->setChecked(on);
        zoom_->set_on(on);
    };
    scale_board(QSettings().value(kScaleBoardKey, false).toBool());
    connect(menus_.scale_board, &QAction::toggled, this, [scale_board](bool on) {
        scale_board(on);
        QSettings().setValue(kScaleBoardKey, on);
    });
    connect(&open_player_change_timer_, &QTimer::timeout, this, &MainWindow::open_player_change);
    connect(&close_player_change_timer_, &QTimer::timeout, this, &MainWindow::close_player_change);
}

// Opens with the client area at its place on the screen, moved in and shrunk only as far as
// needed to keep the whole window, title bar included, on a small screen. The window manager's
// frame is known only some time after the window is on view: until then a title bar of the
// style's height is assumed, and the window is fitted again once the real frame is there.
void MainWindow::place_on_screen() {
    const int menu_height = menuBar()->sizeHint().height();
    const QRect wanted(twips_to_px(layout::kClientLeft), twips_to_px(layout::kClientTop) - menu_height,
                       twips_to_px(layout::kClientWidth), twips_to_px(layout::kClientHeight) + menu_height);
    const QScreen* screen = this->screen();
    if (!screen) return setGeometry(wanted);
    const WindowFit fit = fit_window(wanted, frame_margins(*this), screen->availableGeometry());
    setMinimumSize(fit.minimum);
    setGeometry(fit.geometry);
    placed_size_ = fit.geometry.size();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (placed_with_frame_) return;
    placed_with_frame_ = true;
    // A window the players have already made larger (to grow the board) keeps their size.
    place_again_once_framed(*this, [this] {
        if (size() == placed_size_) place_on_screen();
    });
}

void MainWindow::about_Click() { side_windows_.show_about(); }

void MainWindow::new_game_click() { show_setup(); }

// The game in progress goes on until `continue`: the board is left as it is.
void MainWindow::show_setup() {
    setup_.show();
    continue_key_->setEnabled(true);
    // Escape goes back to a game there is (or closes the About window).
    leave_setup_key_->setEnabled(true);
}

bool MainWindow::choosing_next_game() const { return !setup_.input_val->isHidden(); }

void MainWindow::hide_setup() {
    setup_.hide();
    continue_key_->setEnabled(false);
    leave_setup_key_->setEnabled(false);
    client_->setFocus();
}

quendel::MatchSettings MainWindow::chosen_settings() const {
    quendel::MatchSettings settings = match_settings_;
    settings.game = setup_.chosen_game_type();
    settings.teams = setup_.chosen_team_count();
    return settings;
}

void MainWindow::set_match_settings(const quendel::MatchSettings& settings) {
    match_settings_ = settings;
    setup_.choose(settings.game, settings.teams);
    setup_.match_settings.describe(chosen_settings());
}

void MainWindow::continue_click() { start_match(chosen_settings()); }

void MainWindow::start_match(const quendel::MatchSettings& settings) {
    hide_setup();
    keeper_.new_game_started();
    session_.new_match(settings);
}

void MainWindow::resume_game() {
    std::optional<quendel::SavedMatch> saved = keeper_.resume();
    if (!saved) return notifier_.inform(this, Tr::tr("The saved game could not be read."));
    close_player_change_now();
    setup_.choose(saved->setup.game, saved->setup.teams);
    hide_setup();
    session_.resume(std::move(saved->match), std::move(saved->key));
}

void MainWindow::take_darts_typed_in(QWidget* other) { strip_->read_keys_of(other); }

void MainWindow::wait_for_saved_game() { keeper_.flush(); }

// The File menu and the setup panels both offer the saved game while there is one.
void MainWindow::show_resume_offer() {
    const std::optional<ResumeOffer>& offered = keeper_.offered_game();
    menus_.resume->setEnabled(offered.has_value());
    setup_.offer_resume(offered ? resume_line_text(offered->leg, offered->settings) : QString());
}

quendel::SetupChoice MainWindow::setup_choice() const { return {setup_.chosen_game_type(), setup_.chosen_team_count()}; }

// Whatever the step was, the Edit menu names the next steps. It is shown once everyone has
// been told of it.
void MainWindow::after_action() {
    step_told_ = true;
    menus_.show_history(session_.next_undo(), session_.next_redo());
    show_match_line(match_line_, session_.play());
}

// The bull-up before a match is told on the match line, the bull on the board to be clicked;
// the match's own line and board follow it.
void MainWindow::show_bull_up() {
    const quendel::BullUp* bull_up = session_.bull_up();
    if (!bull_up) return;
    show_board_for_game(session_.bull_up_settings().game);
    menus_.show_history(session_.next_undo(), session_.next_redo());
    match_line_->setText(bull_up_line_text(*bull_up, session_.bull_up_settings()));
    match_line_->show();
}

// A dart refused while the computer throws says why: a beep alone is lost in a room with music.
bool MainWindow::enter_dart(const quendel::Dart& dart) {
    if (session_.throw_dart(dart)) return true;
    if (session_.computer_to_throw()) banner_->tell(Tr::tr("The computer is throwing"));
    return false;
}

quendel::TotalCheck MainWindow::check_total(int points) {
    if (session_.computer_to_throw()) banner_->tell(tr("The computer is throwing"));
    return session_.check_total(points);
}

bool MainWindow::enter_total(const quendel::VisitTotal& total) { return session_.enter_total(total); }

void MainWindow::set_quick_messages(bool on) {
    quick_messages_ = on;
    menus_.quick_messages->setChecked(on);
}

void MainWindow::fit_texts_again() {
    setup_.match_settings.describe(chosen_settings());
    strip_->show_turn(session_.play());
    if (session_.bull_up()) return show_bull_up();
    show_match_line(match_line_, session_.play());
}

bool MainWindow::players_pull_darts() const {
    return !quick_messages_ && close_player_change_timer_.isActive();
}

void MainWindow::change_player() { session_.change_player(); }

void MainWindow::confirmed_quit() {
    wait_for_saved_game();  // nothing is lost if the program is ended while the question is up
    notifier_.confirm(this, Tr::tr("Quit? Are You Sure"), [this] { close(); });
}

// A step taken back or played again may end a turn or begin one: the announcement of the step
// before goes away (a replayed change of turn announces itself again).
void MainWindow::undo_click() {
    close_player_change_now();
    if (!session_.undo()) notifier_.beep();
}

void MainWindow::redo_click() {
    close_player_change_now();
    if (!session_.redo()) notifier_.beep();
}

// An unnamed team is called as it always was: "Team #2 is next".
void MainWindow::open_player_change() {
    const int team = session_.state().cur_team;
    const std::string name = session_.play() ? session_.play()->settings().name_of(team) : std::string();
    const QString next = has_own_name(name, team) ? QString::fromStdString(name) : Tr::tr("Team #%1").arg(team);
    if (quick_messages_) {
        banner_->tell(Tr::tr("Please Remove Your Darts \u2014 ") + next + Tr::tr(" is next"));
    } else {
        side_windows_.open_player_change(next);
    }
    notifier_.beep();
}

void MainWindow::close_player_change() { side_windows_.close_player_change(); }

void MainWindow::close_player_change_now() {
    open_player_change_timer_.stop();
    close_player_change_timer_.stop();
    close_player_change();
}

// Closing the main window in any way ends the program, whatever other window is open.
void MainWindow::closeEvent(QCloseEvent* event) {
    open_player_change_timer_.stop();
    close_player_change_timer_.stop();
    wait_for_saved_game();
    side_windows_.close_all();
    event->accept();
    QCoreApplication::quit();
}

// ---------------------------------------------------------------- showing the steps

void MainWindow::present(const MatchEvent& event, const quendel::MatchState& before,
                         const quendel::Outcome& outcome) {
    static const quendel::MatchSettings kNoMatch;
    const quendel::MatchSettings& settings = session_.play() ? session_.play()->settings() : kNoMatch;
    for (StepCue& cue : step_cues(event.kind, before, outcome, settings)) {
        shown_next_.push_back([this, cue = std::move(cue)] { show_cue(cue); });
    }
    step_told_ = false;
    for (std::function<void()>& then : after_step_) shown_next_.push_back(std::move(then));
    after_step_.clear();
    show_what_waits();
}

void MainWindow::show_cue(const StepCue& cue) {
    switch (cue.kind) {
        case StepCue::Kind::Message: return show_message(cue.text, cue.asks);
        case StepCue::Kind::BoardOff: return hide_board();
        case StepCue::Kind::BoardForGame: return show_board_for_game(cue.state.game_type);
        case StepCue::Kind::Timers: return start_player_change_timers();
        case StepCue::Kind::Print:
            print_scoreboard(quendel::render_scoreboard(cue.state, team_names()));
            return boxes_.read_out(ScoreboardWords::read(cue.state, team_names()));
    }
}

// None before the first match.
const quendel::TeamNames& MainWindow::team_names() const {
    static const quendel::TeamNames kNone{};
    return session_.play() ? session_.play()->settings().names : kNone;
}

void MainWindow::after_messages(std::function<void()> then) {
    if (step_told_) return after_step_.push_back(std::move(then));
    shown_next_.push_back(std::move(then));
    show_what_waits();
}

// Runs what waits, in order, up to a message; the message's OK runs the rest. Darts typed while
// a message is up wait in the entry line (see EntryStrip) until all of it has been shown.
void MainWindow::show_what_waits() {
    if (showing_) return;
    showing_ = true;
    while (!message_up_ && !shown_next_.empty()) {
        std::function<void()> next = std::move(shown_next_.front());
        shown_next_.pop_front();
        next();
    }
    showing_ = false;
    // The loop stops at a message, or when nothing waits any more.
    if (!message_up_) strip_->hold_for_message(false);
}

// The action is already kept: the saved game on the disk holds it before the box appears. With
// quick messages only the match's end waits for an OK; the rest goes by over the board.
void MainWindow::show_message(const std::string& text, bool asks) {
    if (quick_messages_ && !asks) return banner_->tell(QString::fromStdString(text));
    wait_for_saved_game();
    message_up_ = true;
    strip_->hold_for_message(true);
    notifier_.inform(this, QString::fromStdString(text), [this] {
        message_up_ = false;
        show_what_waits();
    });
}

void MainWindow::start_player_change_timers() {
    open_player_change_timer_.start();
    close_player_change_timer_.start();
}

void MainWindow::print_scoreboard(const quendel::Scoreboard& board) { boxes_.print(board); }



void MainWindow::show_board_for_game(quendel::GameType game_type) {
    const bool cricket = game_type == quendel::GameType::Cricket;
    const bool countdown = quendel::is_countdown_game(game_type);
    if (cricket) {
        boxes_.line1->show();
        boxes_.line2->show();
    }
    if (!cricket && !countdown) return;
    const std::initializer_list<QWidget*> status_and_bulls = {boxes_.round_num, boxes_.team_no, play_chg_,
                                                              boxes_.dart_num,   targets_.bull,  targets_.dbl_bull};
    for (QWidget* control : status_and_bulls) control->show();
    for (int index = 0; index < 3; ++index) {
        for (int number : kCricketNumbers) targets_.number_target(number, index)->show();
        for (int number : kOtherNumbers) targets_.number_target(number, index)->hide();
    }
    if (!countdown) return;
    for (int index = 0; index < 3; ++index) {
        for (int number : kCricketNumbers) targets_.number_target(number, index)->show();
        for (int number : kOtherNumbers) targets_.number_target(number, index)->show();
    }
}

void MainWindow::hide_board() {
    targets_.bull->hide();
    targets_.dbl_bull->hide();
    for (int index = 0; index < 3; ++index) {
        for (int number : kCricketNumbers) targets_.number_target(number, index)->hide();
        for (int number : kOtherNumbers) targets_.number_target(number, index)->hide();
    }
}
