#pragma once

#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>

#include "match_record.h"
#include "records/match_key.h"

namespace quendel {

class RecorderWorker;

// Records matches in the database on a thread of its own, so that a slow, full or locked disk
// never holds up a dart. record() returns at once. A match that cannot be written stays waiting
// and is tried again at the next record(), retry() or after retry_interval_ms; the trouble is
// reported once (problem), and again only after a match has gone through since.
// The database is opened (checked, moved aside if broken, upgraded) as the recorder starts.
class MatchRecorder : public QObject {
    Q_OBJECT
public:
    struct Options {
        int busy_timeout_ms = 2000;     // how long a write waits for another program's lock
        int retry_interval_ms = 30000;  // how soon a match that waits is tried again by itself
    };

    explicit MatchRecorder(const QString& path, QObject* parent = nullptr);
    MatchRecorder(const QString& path, Options options, QObject* parent = nullptr);
    ~MatchRecorder() override;  // tries once more what waits, then ends the thread

    // Records the match as it stands (call it after each leg and at the end); a later call with
    // the same key replaces what an earlier one recorded.
    void record(const MatchKey& key, const MatchRecord& match);
    // Tries the waiting matches again now.
    void retry();
    // Returns once everything asked so far has been tried; its signals are on their way.
    void flush();
    // Matches asked for and not yet in the database.
    int waiting() const { return waiting_.load(); }

signals:  // emitted on the thread the recorder was made on
    // Something the user should be told: the file was moved aside, opened read-only, or a match
    // cannot be written (once, until one goes through).
    void problem(const QString& message);
    // The match with this key id is in the database.
    void recorded(const QString& match_id);

private:
    QThread thread_;
    RecorderWorker* worker_ = nullptr;  // lives on thread_
    std::atomic<int> waiting_{0};
};

}  // namespace quendel
