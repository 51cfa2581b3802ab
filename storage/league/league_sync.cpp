/*
 * Keeps a board's records and the league server in step on a thread of their own. LeagueSync stays
 * on the caller's thread, owns the QThread and a LeagueWorker moved onto it, and reaches the
 * worker only through queued calls; the worker sends status, problems and changes back the same
 * way. Each cycle opens the league's local copy, uploads this board's finished matches not yet
 * marked sent, then brings down the other boards' matches, deletions and name changes. A
 * single-shot timer then schedules the next cycle, waiting longer after each failure.
 */
#include "league/league_sync.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QSqlQuery>
#include <QTimer>

#include <algorithm>

#include "league/league_cache.h"
#include "league/league_server.h"

namespace quendel {

namespace {

// The context of this file's texts in the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(LeagueSync)
};

// Server ids sent per fetch call: 450 missing matches are fetched as 200, 200 and 50.
constexpr std::size_t kFetchBatch = 200;

}  // namespace

// %n picks the translation's plural form for the count.
QString league_waiting_status(int waiting) {
    if (waiting == 0) return Tr::tr("League: up to date");
    return Tr::tr("League: %n match(es) waiting", nullptr, waiting);
}

// The sync's work, on its own thread: its connections to the server, the league's copy and the
// board's records are made and used there only.
class LeagueWorker : public QObject {
public:
    LeagueWorker(LeagueSync* owner, LeagueSettings settings, QString records_path, LeagueSync::Options options)
        : owner_(owner), settings_(std::move(settings)), records_path_(std::move(records_path)), options_(options),
          retry_ms_(options.retry_interval_ms) {}

    // The timer is made here, so it belongs to the worker's thread, and as the worker's child it
    // is deleted with it. The constructor queues start only after moveToThread, which guarantees
    // this.
    void start() {
        timer_ = new QTimer(this);
        timer_->setSingleShot(true);
        connect(timer_, &QTimer::timeout, this, [this] { cycle(); });
        cycle();
    }
    void stop() {
        if (timer_) timer_->stop();
        server_.close();
        cache_.records().close();
    }
    // cycle is reached from the timer, from sync_now and from change. Stopping the timer first
    // leaves at most one cycle pending.
    void cycle() {
        timer_->stop();
        const bool ok = sync();
        if (ok) {
            retry_ms_ = options_.retry_interval_ms;
            timer_->start(options_.sync_interval_ms);
        } else {
            // The wait in use comes before the doubling. With a retry of 1000 ms and a maximum of
            // 8000 ms, failures wait 1000, 2000, 4000, 8000, then 8000 ms.
            timer_->start(retry_ms_);
            retry_ms_ = std::min(retry_ms_ * 2, options_.max_retry_interval_ms);
        }
    }
    // Runs on the worker's thread. The Change is called with the server and a place for its
    // reason, and done is queued back to the owner's thread with the outcome.
    void change(const LeagueSync::Change& change, const std::function<void(bool, const QString&)>& done) {
        QString why;
        server_.close();  // a fresh connection: the one kept may have died since the last turn
        bool ok = connected(&why) && server_.access() == LeagueAccess::ReadWrite;
        if (!ok && why.isEmpty()) why = Tr::tr("the league server is read-only");
        if (ok) ok = change(server_, &why);
        if (!ok && why.isEmpty()) why = Tr::tr("the league server did not take the change");
        if (!ok) server_.close();  // found again at the next turn, if it was the connection
        // cycle's bring_down sees the new league_changes row in the fingerprint and updates the
        // copy before done is queued.
        if (ok) cycle();  // the change is in this board's copy before it is said done
        QMetaObject::invokeMethod(owner_, [done, ok, why] { done(ok, why); }, Qt::QueuedConnection);
    }

private:
    // Each of these helpers queues a call on the owner's thread, capturing copies of its values,
    // because the owner may be touched only there.
    void report(const QString& status, int waiting) {
        LeagueSync* owner = owner_;
        QMetaObject::invokeMethod(owner, [owner, status, waiting] { owner->set_status(status, waiting); },
                                  Qt::QueuedConnection);
    }
    void tell(const QString& message) {
        LeagueSync* owner = owner_;
        QMetaObject::invokeMethod(owner, [owner, message] { emit owner->problem(message); }, Qt::QueuedConnection);
    }
    void changed() {
        LeagueSync* owner = owner_;
        QMetaObject::invokeMethod(owner, [owner] { emit owner->league_changed(); }, Qt::QueuedConnection);
    }

    bool connected(QString* why) {
        // An open connection is reused. A failed open leaves the server's reason in *why, and a
        // read-only server is told about only once per worker.
        if (server_.access() != LeagueAccess::Closed) return true;
        QString said;
        const LeagueAccess access = server_.open(settings_, &said);
        if (access == LeagueAccess::Closed) {
            *why = said;
            return false;
        }
        if (access == LeagueAccess::ReadOnly && !told_read_only_) {
            told_read_only_ = true;
            tell(Tr::tr("The league server cannot take this board's matches: %1.").arg(said));
        }
        return true;
    }

    // The board's finished matches the server does not have yet, oldest first. A match still
    // being played is sent once it is won.
    QStringList unsent(RecordsDatabase& local) {
        QStringList uids;
        // The records are opened read-only, and an empty list is returned when they cannot be
        // opened. The filter winner <> 0 leaves out matches still being played.
        if (local.open(records_path_, RecordsDatabase::Mode::ReadOnly) == RecordsAccess::Closed) return uids;
        const QSet<QString> sent = cache_.sent();
        QSqlQuery q(local.connection());
        q.setForwardOnly(true);
        if (q.exec("SELECT uid FROM matches WHERE winner <> 0 ORDER BY played_at, id"))
            while (q.next())
                if (const QString uid = q.value(0).toString(); !sent.contains(uid)) uids << uid;
        return uids;
    }

    bool sync() {
        // The copy is reopened only while it is not read-write, so a failed open is tried again at
        // the next cycle.
        if (cache_.records().access() != RecordsAccess::ReadWrite) {
            QString message;
            if (!cache_.open(LeagueCache::path_beside(records_path_), &message)) {
                report(Tr::tr("League: the league's matches cannot be kept on this board"), waiting_);
                return false;
            }
        }
        RecordsDatabase local;
        // local stays open through the upload loop, so each match is read on the same connection,
        // and it is closed after.
        QStringList waiting = unsent(local);
        waiting_ = int(waiting.size());
        QString why;
        auto fail = [&] {
            report(Tr::tr("League: %1").arg(why), waiting_);
            server_.close();
            return false;
        };
        // fail also closes the server connection, so the next cycle reconnects from the start.
        if (!connected(&why)) return fail();
        if (server_.access() == LeagueAccess::ReadWrite) {
            // "up to date" only once the other boards' matches are down too
            if (waiting_ > 0) report(league_waiting_status(waiting_), waiting_);
            for (const QString& uid : waiting) {
                // stopping_ is set by LeagueSync's destructor; checking it between uploads lets
                // that destructor's blocking stop finish soon.
                if (owner_->stopping_) return true;  // the program ends: the rest waits for the next run
                const std::optional<StoredMatch> stored = local.match(uid);
                // A uid listed but no longer readable is skipped and is not marked sent.
                if (!stored) continue;
                // The upload comes before the copy and the sent mark. If anything breaks in
                // between, the next cycle sends the match again, and the server leaves a uid it
                // already has as it is.
                if (!server_.upload(stored->key, stored->match, nullptr, &why)) return fail();
                cache_.records().write_match(stored->key, stored->match);
                cache_.mark_sent(uid);
                changed();
                --waiting_;
                if (waiting_ > 0) report(league_waiting_status(waiting_), waiting_);
            }
        }
        local.close();
        // Runs for read-only servers too: their matches are still brought down.
        if (!bring_down(&why)) return fail();
        report(server_.access() == LeagueAccess::ReadOnly ? Tr::tr("League: the server is read-only")
                                                          : league_waiting_status(waiting_),
               waiting_);
        return true;
    }

    // The other boards' matches, and the league's changes, into this board's copy.
    bool bring_down(QString* why) {
        const std::optional<LeagueServer::Fingerprint> seen = server_.fingerprint(why);
        if (!seen) return false;
        const LeagueServer::Fingerprint before = cache_.last_seen();
        // An unchanged fingerprint means nothing happened on the server since the last full look,
        // so the listing is skipped.
        if (*seen == before) return true;
        const auto ids = server_.match_ids(why);
        if (!ids) return false;
        const QSet<QString> held = cache_.held();
        const QSet<QString> refused = cache_.refused();
        QSet<QString> on_server;
        std::vector<qint64> missing;
        for (const auto& [id, uid] : *ids) {
            on_server.insert(uid);
            // Matches already held or once refused are not fetched again, so a refused match is
            // reported only once.
            if (!held.contains(uid) && !refused.contains(uid)) missing.push_back(id);
        }
        bool any = false;
        for (std::size_t from = 0; from < missing.size(); from += kFetchBatch) {
            // Returning here skips set_last_seen, so the next cycle sees a different fingerprint
            // and carries on with the ids still missing.
            if (owner_->stopping_) return true;  // not marked seen: the rest comes at the next run
            const std::vector<qint64> batch(missing.begin() + long(from),
                                            missing.begin() + long(std::min(missing.size(), from + kFetchBatch)));
            const auto fetched = server_.fetch(batch, why);
            if (!fetched) return false;
            // write_match comes first in the expression, so it runs even once any is true.
            for (const StoredMatch& m : fetched->matches) any = cache_.records().write_match(m.key, m.match) || any;
            for (const auto& [uid, reason] : fetched->refused) {
                cache_.refuse(uid, reason);
                tell(Tr::tr("A match on the league server was refused (%1): %2.").arg(uid, reason));
            }
        }
        // Matches deleted on the server go from the copy too.
        for (const QString& uid : held)
            if (!on_server.contains(uid)) any = cache_.records().delete_match(uid) || any;
        // Team names are read again only when the highest league_changes id has moved, that is
        // after a rename, merge or delete.
        if (seen->changes != before.changes) {
            const auto names = server_.team_names(why);
            if (!names) return false;
            any = cache_.take_names(*names) || any;
        }
        // Recorded only after every step has succeeded. Any earlier failure returns without it, so
        // the whole comparison is repeated at the next cycle.
        cache_.set_last_seen(*seen);
        if (any) changed();
        return true;
    }

    LeagueSync* owner_;
    LeagueSettings settings_;
    QString records_path_;
    LeagueSync::Options options_;
    int retry_ms_;
    int waiting_ = 0;
    bool told_read_only_ = false;
    QTimer* timer_ = nullptr;
    LeagueServer server_;
    LeagueCache cache_;
};

LeagueSync::LeagueSync(const LeagueSettings& settings, const QString& records_path, QObject* parent)
    : LeagueSync(settings, records_path, Options{}, parent) {}

// cache_path_ comes from the same path_beside call the worker uses, so both name the same copy.
LeagueSync::LeagueSync(const LeagueSettings& settings, const QString& records_path, Options options, QObject* parent)
    : QObject(parent), cache_path_(LeagueCache::path_beside(records_path)), status_(Tr::tr("League: connecting")) {
    worker_ = new LeagueWorker(this, settings, records_path, options);
    worker_->moveToThread(&thread_);
    // The worker is deleted on its own thread once that thread's loop ends.
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.setObjectName("league sync");
    thread_.start();
    // Queued, so start runs on thread_ once its event loop is going.
    QMetaObject::invokeMethod(worker_, [w = worker_] { w->start(); }, Qt::QueuedConnection);
}

// stopping_ is set first so a running sync leaves its loops. The blocking stop closes the
// connections on the thread that made them, and only then does the thread quit. Called on the
// worker's thread, the blocking call would never return.
LeagueSync::~LeagueSync() {
    stopping_ = true;
    QMetaObject::invokeMethod(worker_, [w = worker_] { w->stop(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

// Queued: when a cycle is running, this one runs after it ends.
void LeagueSync::sync_now() {
    QMetaObject::invokeMethod(worker_, [w = worker_] { w->cycle(); }, Qt::QueuedConnection);
}

QString LeagueSync::status() const { return status_; }

// The count is always kept, but status_changed is emitted only when the text differs.
void LeagueSync::set_status(const QString& status, int waiting) {
    waiting_ = waiting;
    if (status == status_) return;
    status_ = status;
    emit status_changed(status_);
}

// The change and done are moved into the queued lambda, and both are used on the worker's thread.
void LeagueSync::change(Change change, std::function<void(bool, const QString&)> done) {
    QMetaObject::invokeMethod(
        worker_, [w = worker_, change = std::move(change), done = std::move(done)] { w->change(change, done); },
        Qt::QueuedConnection);
}

}  // namespace quendel
