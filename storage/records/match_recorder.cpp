#include "records/match_recorder.h"

#include <QCoreApplication>

#include <QDir>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <vector>

#include "records/pending_queue.h"
#include "records/records_database.h"

namespace {
// The context of this file's texts in the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(MatchRecorder)
};
}  // namespace

namespace quendel {

namespace {

// How far an account goes: a later account of a match holds every leg and visit of an earlier one.
std::size_t length(const MatchRecord& match) {
    std::size_t visits = match.legs.size();
    for (const LegRecord& leg : match.legs) visits += leg.visits.size();
    return visits;
}

// newer: the records are a newer version's, which this one never writes.
QString waiting_text(int count, const QString& why, bool newer, const QString& kept) {
    const QString which = count == 1 ? Tr::tr("the match") : Tr::tr("%1 matches").arg(count);
    const QString tail = newer          ? Tr::tr("Play goes on; %1 waits for a version that can record it.").arg(which)
                         : count == 1 ? Tr::tr("Play goes on; the match is recorded at the next chance.")
                                      : Tr::tr("Play goes on; %1 wait and are recorded at the next chance.").arg(which);
    return why + "\n" + tail + "\n" + kept;
}

QString caught_up_text(int count) {
    return count == 1 ? Tr::tr("The match that waited is recorded now.")
                      : Tr::tr("The %1 matches that waited are recorded now.").arg(count);
}

}  // namespace

// Everything the recorder's thread owns: the connection, the matches waiting, their files and the
// retry timer.
class RecorderWorker : public QObject {
public:
    RecorderWorker(MatchRecorder* recorder, ThreadMailbox* replies, QString path, MatchRecorder::Options options,
                   std::atomic<int>* waiting)
        : recorder_(recorder),
          replies_(replies),
          path_(std::move(path)),
          options_(options),
          waiting_(waiting),
          database_(RecordsDatabase::Options{options.busy_timeout_ms, true}),
          queue_(PendingQueue::folder_beside(path_)),
          interval_ms_(options.retry_interval_ms) {}

    void start() {
        timer_ = new QTimer(this);
        timer_->setSingleShot(true);
        connect(timer_, &QTimer::timeout, this, [this] { try_waiting(); });
        PendingQueue::Loaded earlier = queue_.load();
        for (const QString& message : earlier.messages) tell(&MatchRecorder::problem, message);
        for (PendingMatch& pending : earlier.matches) {
            ++*waiting_;
            Entry entry{std::move(pending), Entry::FromEarlierRun};
            entry.in_file = true;
            entry.waited = true;  // the players were told in that run
            waiting_matches_.push_back(std::move(entry));
        }
        open();
        try_waiting();
    }

    void stop() {
        if (timer_) timer_->stop();
        database_.close_cleanly();
    }

    void check() {
        QString message;
        const RecordsAccess access =
            database_.open(path_, RecordsDatabase::Mode::ReadWrite, &message, RecordsDatabase::Check::Whole);
        if (access == RecordsAccess::ReadOnly) {
            database_.close();  // a newer version's records, which this one never writes
            message += "\n" + Tr::tr("They were not checked: that version checks them.");
        } else if (message.isEmpty()) {
            message = Tr::tr("The match records (%1) were checked whole and are sound: %n match(es).", nullptr,
                             database_.match_count())
                          .arg(QDir::toNativeSeparators(path_));
        }
        tell(&MatchRecorder::checked, message);
        try_waiting();
    }

    void add(const MatchKey& key, const MatchRecord& match) {
        for (Entry& entry : waiting_matches_) {
            if (entry.pending.key.id == key.id) {  // the newer account holds all of the older one
                entry.pending.match = match;
                entry.source = Entry::ThisRun;
                entry.in_file = false;
                --*waiting_;
                try_waiting();
                return;
            }
        }
        waiting_matches_.push_back({PendingMatch{key, match}, Entry::ThisRun});
        try_waiting();
    }

    void try_waiting() {
        if (waiting_matches_.empty()) return;
        QString why;
        bool newer = false;
        if (database_.access() != RecordsAccess::ReadWrite && !open(&why, &newer)) return wait_longer(why, newer);
        int caught_up = 0;
        QString failure;
        while (!waiting_matches_.empty()) {
            Entry& entry = waiting_matches_.front();
            QString error;
            bool broken = false;
            if (!already_further(entry) && !database_.write_match(entry.pending.key, entry.pending.match, &error, &broken)) {
                // Opened again at the next try: a connection that found the file read-only or
                // damaged stays so, even once the file is mended.
                database_.close();
                failure = Tr::tr("The match cannot be recorded (%1).").arg(error);
                break;
            }
            const QString id = entry.pending.key.id;
            if (entry.waited) ++caught_up;
            queue_.forget(id);
            waiting_matches_.erase(waiting_matches_.begin());
            --*waiting_;
            tell(&MatchRecorder::recorded, id);
        }
        if (caught_up > 0) tell(&MatchRecorder::caught_up, caught_up_text(caught_up));
        if (!failure.isEmpty()) return wait_longer(failure);
        interval_ms_ = options_.retry_interval_ms;
    }

private:
    struct Entry {
        enum Source { ThisRun, FromEarlierRun };
        PendingMatch pending;
        Source source = ThisRun;
        bool in_file = false;  // its file holds this very account
        bool told = false;     // the players were told in this run that it waits
        bool waited = false;   // it was said to wait, in this run or an earlier one
    };

    // A file left by an earlier run may be older than what went into the records after it was
    // written (the program ended before it was removed): it is never put back over a longer account.
    bool already_further(const Entry& entry) const {
        if (entry.source != Entry::FromEarlierRun) return false;
        const std::optional<StoredMatch> stored = database_.match(entry.pending.key.id);
        return stored && length(stored->match) >= length(entry.pending.match);
    }

    // What waits is kept in its files, the players are told of each match that starts to wait,
    // and the next try comes later than the last.
    void wait_longer(const QString& why, bool newer = false) {
        QString disk_error;
        int newly = 0;
        for (Entry& entry : waiting_matches_) {
            if (!entry.in_file) entry.in_file = queue_.keep(entry.pending, &disk_error);
            if (!entry.told) ++newly;
            entry.told = entry.waited = true;
        }
        if (newly > 0) {
            const QString folder = QDir::toNativeSeparators(queue_.folder());
            const QString it = newly == 1 ? Tr::tr("it is") : Tr::tr("they are");
            const QString kept =
                disk_error.isEmpty()
                    ? Tr::tr("Until then %1 kept in %2.").arg(it, folder)
                    : Tr::tr("It cannot be kept in %1 (%2): what waits is lost if Quendel ends before then.")
                          .arg(folder, disk_error);
            tell(&MatchRecorder::problem, waiting_text(newly, why, newer, kept));
        }
        timer_->start(interval_ms_);
        interval_ms_ = std::min(interval_ms_ * 2, std::max(options_.max_retry_interval_ms, options_.retry_interval_ms));
    }

    bool open(QString* why = nullptr, bool* newer = nullptr) {
        QString message;
        const RecordsAccess access = database_.open(path_, RecordsDatabase::Mode::ReadWrite, &message);
        if (access == RecordsAccess::ReadWrite) {
            if (!message.isEmpty()) tell(&MatchRecorder::problem, message);  // moved aside: said each time it happens
            return true;
        }
        // A newer program's file is only read: what would be recorded waits instead.
        if (access == RecordsAccess::ReadOnly) database_.close();
        if (newer) *newer = access == RecordsAccess::ReadOnly;
        if (why) *why = message.isEmpty() ? Tr::tr("The match records cannot be opened.") : message;
        return false;
    }

    // Signals go out on the recorder's own thread, so its receivers need no care about threads.
    void tell(void (MatchRecorder::*signal)(const QString&), const QString& text) {
        replies_->post([r = recorder_, signal, text] { emit (r->*signal)(text); });
    }

    MatchRecorder* recorder_;
    ThreadMailbox* replies_;  // on the recorder's thread
    QString path_;
    MatchRecorder::Options options_;
    std::atomic<int>* waiting_;
    RecordsDatabase database_;
    PendingQueue queue_;
    QTimer* timer_ = nullptr;
    int interval_ms_;
    std::vector<Entry> waiting_matches_;
};

MatchRecorder::MatchRecorder(const QString& path, QObject* parent) : MatchRecorder(path, Options{}, parent) {}

MatchRecorder::MatchRecorder(const QString& path, Options options, QObject* parent) : QObject(parent) {
    thread_.setObjectName("match recorder");
    worker_ = new RecorderWorker(this, &replies_, path, options, &waiting_);
    worker_->moveToThread(&thread_);
    to_worker_ = new ThreadMailbox;
    to_worker_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    connect(&thread_, &QThread::finished, to_worker_, &QObject::deleteLater);
    thread_.start(QThread::LowPriority);
    to_worker_->post([w = worker_] { w->start(); });
}

MatchRecorder::~MatchRecorder() {
    to_worker_->post_and_wait([w = worker_] {
        w->try_waiting();
        w->stop();
    });
    thread_.quit();
    thread_.wait();
}

bool MatchRecorder::has_waiting_matches(const QString& path) {
    return PendingQueue::has_matches(PendingQueue::folder_beside(path));
}

void MatchRecorder::record(const MatchKey& key, const MatchRecord& match) {
    ++waiting_;
    to_worker_->post([w = worker_, key, match] { w->add(key, match); });
}

void MatchRecorder::retry() {
    to_worker_->post([w = worker_] { w->try_waiting(); });
}

void MatchRecorder::check() {
    to_worker_->post([w = worker_] { w->check(); });
}

void MatchRecorder::flush() { to_worker_->post_and_wait([] {}); }

}  // namespace quendel
