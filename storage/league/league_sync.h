#pragma once

#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>

#include "league/league_settings.h"

namespace quendel {

class LeagueServer;
class LeagueWorker;

// The status while the server is reached: "League: up to date", "League: 1 match waiting",
// "League: 3 matches waiting".
QString league_waiting_status(int waiting);

// Shares the board's matches with the league's server on a thread of its own, so that nothing
// waits for the network: every finished match in the board's records the server does not have
// is sent (one transaction each, keyed by its uid), and the other boards' matches are brought
// down into the league's copy on this board (league_cache.h). It runs at once, then every
// sync_interval_ms; while the server cannot be reached, it waits retry_interval_ms, twice as long
// after each try that fails, up to max_retry_interval_ms. Its status says how the league stands.
class LeagueSync : public QObject {
    Q_OBJECT
public:
    struct Options {
        int sync_interval_ms = 30000;
        int retry_interval_ms = 5000;
        int max_retry_interval_ms = 300000;
    };

    // records_path: the board's records (quendel.sqlite); the league's copy is beside it.
    LeagueSync(const LeagueSettings& settings, const QString& records_path, QObject* parent = nullptr);
    LeagueSync(const LeagueSettings& settings, const QString& records_path, Options options, QObject* parent = nullptr);
    ~LeagueSync() override;  // the thread ends after the statement under way

    const QString& cache_path() const { return cache_path_; }
    // Syncs now (a match was recorded), without waiting for the next turn.
    void sync_now();
    // "League: up to date", "League: 3 matches waiting", "League: password refused", ...
    QString status() const;
    // Matches of this board not on the server yet (as of the last sync).
    int waiting() const { return waiting_.load(); }

    // A change to the league's players or matches, made on the server by the sync's thread;
    // done(ok, why) is called on this object's thread. Refused, saying why, while the server
    // cannot be reached.
    using Change = std::function<bool(LeagueServer&, QString*)>;
    void change(Change change, std::function<void(bool ok, const QString& why)> done);

signals:  // emitted on the thread the sync was made on
    void status_changed(const QString& status);
    // Something to tell once: the server is a newer program's, a match of the server was refused.
    void problem(const QString& message);
    // The league's copy on this board has changed.
    void league_changed();

private:
    friend class LeagueWorker;
    void set_status(const QString& status, int waiting);

    QString cache_path_;
    QThread thread_;
    LeagueWorker* worker_ = nullptr;  // lives on thread_
    QString status_;
    std::atomic<int> waiting_{0};
    std::atomic<bool> stopping_{false};  // read by the worker between two matches
};

}  // namespace quendel
