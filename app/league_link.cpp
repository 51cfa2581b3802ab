/*
 * Turns league server settings into a running sync. The constructor applies the settings file's
 * values, use_command_line overrides them for this run, and the dialog's OK saves and applies a
 * new choice. All three go through use, which drops any old sync and builds a new one on the
 * records database. It then wires the sync's status to a status-bar label, its problems to the
 * notifier, each recorded match to an immediate sync, and league changes to a statistics reload.
 */
#include "league_link.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include "common/notifier.h"
#include "league/league_server.h"
#include "league/league_sync.h"
#include "league_server/league_server_dialog.h"
#include "match_records.h"
#include "statistics_window/statistics_window.h"

using quendel::LeagueServer;
using quendel::LeagueSync;
using quendel::LeagueSettings;

LeagueLink::LeagueLink(QMainWindow& window, Notifier& notifier, MatchRecords& records, QString settings_path)
    : QObject(&window), window_(window), notifier_(notifier), records_(records),
      settings_path_(std::move(settings_path)) {
    use(quendel::load_league_settings(settings_path_));
}

LeagueLink::~LeagueLink() = default;

void LeagueLink::use_command_line(LeagueSettings settings) {
    const LeagueSettings remembered = quendel::load_league_settings(settings_path_);
    if (const QString from_environment = qEnvironmentVariable(quendel::kLeaguePasswordVariable);
        !from_environment.isEmpty())
        settings.password = from_environment;
    else if (remembered.url() == settings.url())
        settings.password = remembered.password;
    settings.tls_required = remembered.url() == settings.url() && remembered.tls_required;
    settings.ca_file = remembered.url() == settings.url() ? remembered.ca_file : QString();
    use(settings);
}

void LeagueLink::open_dialog() {
    auto* dialog = new LeagueServerDialog(settings_, &window_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const LeagueSettings chosen = dialog->settings();
        // A failed save is reported, but the chosen settings are still used for this run.
        if (!quendel::save_league_settings(settings_path_, chosen))
            notifier_.notice(&window_, tr("The league server's settings could not be saved; they are used until Quendel ends."));
        use(chosen);
    });
    dialog->open();
}

void LeagueLink::use(const LeagueSettings& settings) {
    // Nothing to do when the settings are unchanged and either a sync already runs for them or no
    // server is set.
    if (settings == settings_ && (sync_ || !settings.is_set())) return;
    settings_ = settings;
    // Destroying the old sync first also drops every connection made to it below, so only the new
    // sync stays wired.
    sync_.reset();
    if (!settings_.is_set()) {
        if (status_) status_->hide();
        return;
    }
    sync_ = std::make_unique<quendel::LeagueSync>(settings_, records_.database_path());
    // The label is made once, then only hidden or shown; the status bar takes it as its child.
    if (!status_) {
        status_ = new QLabel;
        status_->setObjectName("league_status");
        window_.statusBar()->addPermanentWidget(status_);
    }
    status_->setText(sync_->status());
    connect(sync_.get(), &quendel::LeagueSync::status_changed, status_, &QLabel::setText);
    connect(sync_.get(), &quendel::LeagueSync::problem, this,
            [this](const QString& message) { notifier_.notice(&window_, message); });
    connect(&records_, &MatchRecords::match_recorded, sync_.get(), &quendel::LeagueSync::sync_now);
    connect(sync_.get(), &quendel::LeagueSync::league_changed, this, [this] {
        if (records_.statistics()) records_.statistics()->reload();
    });
    status_->show();

    // The statistics window's League view; the changes are the server's, made by the sync's thread.
    records_.set_statistics_setup([this](StatisticsWindow& window) {
        using Done = StatisticsWindow::LeagueView::Done;
        // Checked at each call, since the statistics window keeps these actions after the server
        // is cleared.
        auto on_server = [this](LeagueSync::Change change, Done done) {
            if (!sync_) return done(false, tr("no league server is set"));
            sync_->change(std::move(change), std::move(done));
        };
        StatisticsWindow::LeagueView view;
        view.path = sync_->cache_path();
        view.rename = [on_server](const QString& name, const QString& new_name, Done done) {
            on_server([name, new_name](LeagueServer& server, QString* why) { return server.rename_player(name, new_name, why); },
                      std::move(done));
        };
        view.merge = [on_server](const QString& from, const QString& into, Done done) {
            on_server([from, into](LeagueServer& server, QString* why) { return server.merge_players(from, into, why); },
                      std::move(done));
        };
        view.delete_match = [on_server](const QString& id, Done done) {
            on_server([id](LeagueServer& server, QString* why) { return server.delete_match(id, why); }, std::move(done));
        };
        window.set_league(std::move(view));
    });
}
