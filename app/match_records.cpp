#include "match_records.h"

#include <QCoreApplication>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "common/notifier.h"
#include "match_session.h"
#include "match_statistics.h"
#include "match_summary/match_summary.h"
#include "records/match_recorder.h"
#include "statistics_window/csv_export_choice.h"
#include "statistics_export.h"
#include "statistics_window/statistics_window.h"

namespace {
// The context of this file's texts in the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(MatchRecords)
};
}  // namespace

namespace {

// The key as one opaque word of the saved game: "<id>@<start in ms since the epoch, UTC>".
std::string key_word(const quendel::MatchKey& key) {
    return (key.id + "@" + QString::number(key.started.toMSecsSinceEpoch())).toStdString();
}

std::optional<quendel::MatchKey> key_from_word(const std::string& word) {
    const QString text = QString::fromStdString(word);
    const qsizetype at = text.lastIndexOf('@');
    if (at <= 0) return std::nullopt;
    bool ok = false;
    const qint64 ms = text.mid(at + 1).toLongLong(&ok);
    if (!ok) return std::nullopt;
    return quendel::MatchKey{text.left(at), QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC)};
}

}  // namespace

MatchRecords::MatchRecords(MatchSession& session, QWidget& window, Notifier& notifier, const QString& database_path)
    : QObject(&window),
      session_(session),
      window_(window),
      notifier_(notifier),
      path_(database_path),
      export_(new StatisticsExport(notifier, this)) {
    choose_folder_ = [](QWidget* parent) {
        return QFileDialog::getExistingDirectory(parent, Tr::tr("Export Statistics"));
    };
    connect(&session_, &MatchSession::acted, this, &MatchRecords::follow);
}

// Matches an earlier run could not record are taken in now, not at the next leg.
void MatchRecords::take_in_waiting() {
    if (!recorder_ && quendel::MatchRecorder::has_waiting_matches(path_)) recorder();
}

MatchRecords::~MatchRecords() = default;

QString MatchRecords::database_beside(const QString& saved_game_path) {
    return QFileInfo(saved_game_path).absoluteDir().filePath("quendel.sqlite");
}

bool MatchRecords::has_summary(const quendel::MatchSettings& settings) {
    quendel::MatchSettings quick;
    quick.game = settings.game;
    quick.teams = settings.teams;
    return !(settings == quick);
}

// A won leg is recorded as the winning dart lands, the match with it; the summary of a won
// match follows the win's message, once that has been closed.
void MatchRecords::follow(const MatchEvent& event) {
    if (event.kind == MatchEvent::Kind::Started || event.kind == MatchEvent::Kind::Resumed) match_started();
    if (event.has(quendel::Fact::Kind::LegWon)) record_now();
    if (event.has(quendel::Fact::Kind::MatchWon)) after_messages_([this] { show_summary(); });
}

// A new match gets its key; a resumed one keeps the key of its saved game (one saved before
// the records were kept gets a new one).
void MatchRecords::match_started() {
    if (const auto kept = key_from_word(session_.match_key())) {
        key_ = *kept;
        return;
    }
    key_ = quendel::MatchKey::make_new();
    session_.set_match_key(key_word(key_));
}

void MatchRecords::record_now() {
    if (const quendel::MatchPlay* play = session_.play()) recorder().record(key_, play->record());
}

quendel::MatchRecorder& MatchRecords::recorder() {
    if (!recorder_) {
        recorder_ = std::make_unique<quendel::MatchRecorder>(path_);
        // Told without stopping play: the news comes of itself, in the middle of a visit perhaps.
        const auto tell = [this](const QString& message) { notifier_.notice(&window_, message); };
        connect(recorder_.get(), &quendel::MatchRecorder::problem, this, tell);
        connect(recorder_.get(), &quendel::MatchRecorder::caught_up, this, tell);
        connect(recorder_.get(), &quendel::MatchRecorder::recorded, this, [this] {
            if (statistics_) statistics_->reload();
            emit match_recorded();
        });
        connect(recorder_.get(), &quendel::MatchRecorder::checked, this, [this](const QString& message) {
            checking_ = false;
            if (statistics_) statistics_->reload();  // the file may have been moved aside
            notifier_.inform(&window_, message);
        });
    }
    return *recorder_;
}

void MatchRecords::check_records() {
    if (checking_) return;  // the answer to the check running is on its way
    if (!recorder_ && !QFileInfo::exists(path_)) {
        notifier_.inform(&window_, Tr::tr("No matches have been recorded yet: there are no records to check."));
        return;
    }
    checking_ = true;
    recorder().check();
}

void MatchRecords::set_statistics_setup(std::function<void(StatisticsWindow&)> setup) {
    statistics_setup_ = std::move(setup);
    if (statistics_ && statistics_setup_) statistics_setup_(*statistics_);
}

void MatchRecords::flush() {
    if (recorder_) recorder_->flush();
}

void MatchRecords::show_summary() {
    const quendel::MatchPlay* play = session_.play();
    if (!play || !play->won() || !has_summary(play->settings())) return;
    const quendel::MatchFigures figures = quendel::match_figures(play->record());
    if (!summary_) {
        summary_ = new MatchSummary(play->record(), figures, &window_);
        connect(summary_, &MatchSummary::new_match_requested, this, [this] {
            if (const quendel::MatchPlay* play = session_.play()) emit new_match_requested(play->settings());
        });
        connect(summary_, &MatchSummary::setup_requested, this, &MatchRecords::setup_requested);
    } else {
        summary_->show_match(play->record(), figures);
    }
    summary_->show();
    summary_->raise();
    summary_->activateWindow();
}

void MatchRecords::open_statistics() {
    if (!statistics_) {
        flush();  // what waits to be recorded is in the window from the start
        statistics_ = new StatisticsWindow(path_, notifier_, &window_);
        if (statistics_setup_) statistics_setup_(*statistics_);
        connect(statistics_, &StatisticsWindow::export_requested, this, &MatchRecords::export_statistics);
    } else {
        statistics_->reload();
    }
    statistics_->show();
    statistics_->raise();
    statistics_->activateWindow();
}

void MatchRecords::export_statistics() {
    if (export_->running()) {  // one export at a time: the one running is shown again
        export_->progress()->show();
        export_->progress()->raise();
        return;
    }
    // Asked from the statistics window, the boxes stand over it.
    QWidget* parent = statistics_ && statistics_->isActiveWindow() ? static_cast<QWidget*>(statistics_) : &window_;
    const QString folder = choose_folder_(parent);
    if (folder.isEmpty()) return;
    flush();  // the matches waiting to be recorded go into the files
    export_->start(parent, path_, folder, chosen_csv_options());
}
