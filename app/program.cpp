#include "program.h"

#include <QApplication>
#include <QSettings>

#include "after_first_paint.h"
#include "application_identity.h"
#include "common/about_at_start.h"
#include "match_settings/edit_match_settings.h"
#include "main_window/entry_strip.h"

Program::Program(Notifier& notifier, const QString& saved_game_path, quendel::Speaker* speaker)
    : saved_game_(SavedGameFile(saved_game_path),
                  {[this] { return session_.play(); }, [this] { return session_.match_key(); }}),
      window_(session_, saved_game_, notifier, dialogs_),
      computer_(session_),
      scoreboard_(session_),
      records_(new MatchRecords(session_, window_, notifier, MatchRecords::database_beside(saved_game_path))),
      own_speaker_(speaker ? nullptr
                           : std::make_unique<quendel::EspeakSpeaker>(quendel::EspeakSettings{},
                                                                      quendel::SpeakerStart::later)),
      caller_(session_, speaker ? *speaker : *own_speaker_),
      caller_controls_(std::make_unique<CallerControls>(&window_, session_, caller_, speaker ? *speaker : *own_speaker_)),
      league_(new LeagueLink(window_, notifier, *records_, QSettings().fileName())) {
    // Every step is kept as it lands, before the window shows anything of it.
    QObject::connect(&session_, &MatchSession::acted, &saved_game_, [this](const MatchEvent& event) {
        if (event.kind == MatchEvent::Kind::Started || event.kind == MatchEvent::Kind::Resumed) {
            saved_game_.match_started();
        }
        saved_game_.save();
    });
    dialogs_.attach([this] { window_.about_Click(); }, &window_);
    // The menus' commands work from the scoreboard window too; the setup panels' own keys
    // (Return, Escape: actions without a caption) belong to the main window alone.
    QList<QAction*> commands;
    for (QAction* action : window_.actions()) {
        if (!action->text().isEmpty()) commands << action;
    }
    scoreboard_.share_commands(commands);
    scoreboard_.remember_at_close_of(&window_);
    const MainMenus& menus = window_.menus();
    QObject::connect(menus.scoreboard_window, &QAction::triggered, &window_, [this] { scoreboard_.open(); });
    QObject::connect(menus.full_screen, &QAction::triggered, &window_, [this] { scoreboard_.toggle_full_screen(); });
    // Darts are typed in either window, and what is typed shows in both.
    QObject::connect(&scoreboard_, &ScoreboardWindowKeeper::made_window, &window_,
                     [this](QWidget* window) { window_.take_darts_typed_in(window); });
    QObject::connect(window_.entry_strip(), &EntryStrip::typed, &window_,
                     [this](const QString& typed) { scoreboard_.show_typing(typed); });
    records_->set_after_messages([this](std::function<void()> then) { window_.after_messages(std::move(then)); });
    QObject::connect(records_, &MatchRecords::new_match_requested, &window_, &MainWindow::start_match);
    QObject::connect(records_, &MatchRecords::setup_requested, &window_, &MainWindow::show_setup);
    QObject::connect(menus.statistics, &QAction::triggered, records_, &MatchRecords::open_statistics);
    QObject::connect(menus.export_statistics, &QAction::triggered, records_, &MatchRecords::export_statistics);
    QObject::connect(menus.check_records, &QAction::triggered, records_, &MatchRecords::check_records);
    QObject::connect(menus.league_server, &QAction::triggered, league_, &LeagueLink::open_dialog);
    // The match settings are remembered between runs; the dialog stores them on OK only.
    window_.set_match_settings(match_settings_.load());
    computer_.set_pace(match_settings_.load_computer_pace());
    QObject::connect(&window_, &MainWindow::match_settings_requested, &window_, [this] {
        if (const auto settings = edit_match_settings(&window_, match_settings_)) {
            window_.set_match_settings(*settings);
            computer_.set_pace(match_settings_.load_computer_pace());
        }
    });
    // The computer waits, as a player would, while the players pull their darts, while a
    // dialog is open and while the next game is being chosen.
    computer_.set_held([this] {
        return window_.players_pull_darts() || QApplication::activeModalWidget() != nullptr ||
               window_.choosing_next_game();
    });
}

// The first frame shows the main window with its setup panels, and only what that needs is
// built before it; the rest follows it at once.
void Program::start() {
    window_.new_game_click();
    after_first_paint(&window_, [this] { after_first_frame(); });
    window_.show();
}

void Program::after_first_frame() {
    // The About window stands over the main window as a splash, which keeps the keyboard,
    // unless the players have turned off its "Show at start".
    if (about_shown_at_start()) dialogs_.show_splash();
    // The icon theme takes milliseconds to read, and the voice its libraries and data. The
    // window's drawn icon stood in until now.
    window_.setWindowIcon(application_window_icon());
    if (own_speaker_) own_speaker_->start();
    scoreboard_.restore();
    // A match won before now opened the records itself, when it was recorded.
    records_->take_in_waiting();
    settled_ = true;
}
