#pragma once

#include <QObject>
#include <QString>

#include <memory>

#include "league/league_settings.h"

class MatchRecords;
class Notifier;
class QLabel;
class QMainWindow;

namespace quendel {
class LeagueSync;
}  // namespace quendel

// The league's server for the program: its settings (kept in the settings file, or given on the
// command line), the sync while a server is set, the status line under the main window (only
// then), File > "League Server...", and the statistics window's "League" view. Without a
// server set, it does nothing at all.
class LeagueLink : public QObject {
    Q_OBJECT
public:
    // settings_path: the program's settings file (INI), where a remembered password is kept too.
    LeagueLink(QMainWindow& window, Notifier& notifier, MatchRecords& records, QString settings_path);
    ~LeagueLink() override;

    // The server of the command line: its password from QUENDEL_LEAGUE_PASSWORD, or the one
    // remembered for the same server. Used for this run; the settings file is left as it is.
    void use_command_line(quendel::LeagueSettings settings);
    // File > "League Server...".
    void open_dialog();

    const quendel::LeagueSettings& settings() const { return settings_; }
    quendel::LeagueSync* sync() const { return sync_.get(); }
    QLabel* status_line() const { return status_; }

private:
    void use(const quendel::LeagueSettings& settings);

    QMainWindow& window_;
    Notifier& notifier_;
    MatchRecords& records_;
    QString settings_path_;
    quendel::LeagueSettings settings_;
    std::unique_ptr<quendel::LeagueSync> sync_;
    QLabel* status_ = nullptr;  // in the main window's status bar, once a server is set
};
