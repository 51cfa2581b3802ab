#pragma once

#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>

#include "match_record.h"
#include "records/match_key.h"
#include "thread_mailbox.h"

namespace quendel {

class RecorderWorker;

// Records matches in the database on a thread of its own, so that a slow, full or locked disk
// never holds up a dart. record() returns at once. A match that cannot be written waits: its
// account is kept in a file of the pending folder beside the records (pending_queue.h), it is
// tried again at the next record(), retry() or by itself (after retry_interval_ms, twice as long
// after each try that fails, up to max_retry_interval_ms), and by the next recorder made on the
// same records (at the next start). Recording one again is harmless: a match is one row by its key.
// Each match that starts to wait is said once (problem), and said again once it is in (caught_up).
// The database is opened (checked, moved aside if broken, upgraded) as the recorder starts: read
// whole only when the last recorder on it did not end cleanly (the program crashed, the power
// went), its header and layout otherwise. The recorder that ends closes it cleanly.
class MatchRecorder : public QObject {
    Q_OBJECT
public:
    struct Options {
        int busy_timeout_ms = 2000;           // how long a write waits for another program's lock
        int retry_interval_ms = 30000;        // how soon a match that waits is tried again by itself
        int max_retry_interval_ms = 600000;   // the longest wait between two tries
    };

    explicit MatchRecorder(const QString& path, QObject* parent = nullptr);
    MatchRecorder(const QString& path, Options options, QObject* parent = nullptr);
    ~MatchRecorder() override;  // tries once more what waits, then ends the thread

    // Whether matches of an earlier run wait to be recorded in the records at path: a recorder
    // made now takes them in.
    static bool has_waiting_matches(const QString& path);

    // Records the match as it stands (call it after each leg and at the end); a later call with
    // the same key replaces what an earlier one recorded.
    void record(const MatchKey& key, const MatchRecord& match);
    // Tries the waiting matches again now.
    void retry();
    // Reads the whole database and checks it, after what was asked before; checked() tells the
    // result. A damaged file is moved aside and new records are started, as at the start.
    void check();
    // Returns once everything asked so far has been tried; its signals are on their way.
    void flush();
    // Matches asked for (or left by an earlier run) and not yet in the database.
    int waiting() const { return waiting_.load(); }

signals:  // emitted on the thread the recorder was made on
    // Something the user should be told: the file was moved aside, a waiting match's file was
    // damaged (and moved aside), or a match cannot be recorded now and waits (once a match).
    void problem(const QString& message);
    // Matches that were said to wait are in the database now.
    void caught_up(const QString& message);
    // The match with this key id is in the database.
    void recorded(const QString& match_id);
    // What check() found, to tell the user.
    void checked(const QString& message);

private:
    QThread thread_;
    RecorderWorker* worker_ = nullptr;      // lives on thread_
    ThreadMailbox* to_worker_ = nullptr;    // lives on thread_: what the worker is asked to do
    ThreadMailbox replies_;                 // here: the worker's signals, sent from this thread
    std::atomic<int> waiting_{0};
};

}  // namespace quendel
