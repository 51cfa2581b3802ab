#include "records/match_recorder.h"

#include <QTimer>

#include <vector>

#include "records/records_database.h"

namespace quendel {

// Everything the recorder's thread owns: the connection, the matches waiting and the retry timer.
class RecorderWorker : public QObject {
public:
    RecorderWorker(MatchRecorder* recorder, QString path, MatchRecorder::Options options, std::atomic<int>* waiting)
        : recorder_(recorder),
          path_(std::move(path)),
          options_(options),
          waiting_(waiting),
          database_(RecordsDatabase::Options{options.busy_timeout_ms}) {}

    void start() {
        timer_ = new QTimer(this);
        timer_->setSingleShot(true);
        timer_->setInterval(options_.retry_interval_ms);
        connect(timer_, &QTimer::timeout, this, [this] { try_waiting(); });
        open();
    }

    void stop() {
        if (timer_) timer_->stop();
        database_.close();
    }

    void add(const MatchKey& key, const MatchRecord& match) {
        for (auto& [k, m] : waiting_matches_) {
            if (k.id == key.id) {  // the newer account holds all of the older one
                m = match;
                --*waiting_;
                try_waiting();
                return;
            }
        }
        waiting_matches_.emplace_back(key, match);
        try_waiting();
    }

    void try_waiting() {
        if (waiting_matches_.empty()) return;
        if (database_.access() != RecordsAccess::ReadWrite && !open()) {
            timer_->start();
            return;
        }
        while (!waiting_matches_.empty()) {
            const auto& [key, match] = waiting_matches_.front();
            QString error;
            bool broken = false;
            if (!database_.write_match(key, match, &error, &broken)) {
                if (broken) database_.close();  // the next try opens it again and moves it aside
                trouble(QString("The match cannot be recorded (%1).\nPlay goes on; the match is recorded at the next "
                                "chance.")
                            .arg(error));
                timer_->start();
                return;
            }
            const QString id = key.id;
            waiting_matches_.erase(waiting_matches_.begin());
            --*waiting_;
            trouble_said_ = false;
            tell(&MatchRecorder::recorded, id);
        }
    }

private:
    bool open() {
        QString message;
        const RecordsAccess access = database_.open(path_, RecordsDatabase::Mode::ReadWrite, &message);
        if (access == RecordsAccess::ReadWrite) {
            if (!message.isEmpty()) tell(&MatchRecorder::problem, message);  // moved aside: said each time it happens
            return true;
        }
        // A newer program's file is only read: what would be recorded waits instead.
        if (access == RecordsAccess::ReadOnly) database_.close();
        if (!message.isEmpty()) trouble(message);
        return false;
    }

    void trouble(const QString& message) {
        if (trouble_said_) return;
        trouble_said_ = true;
        tell(&MatchRecorder::problem, message);
    }

    // Signals go out on the recorder's own thread, so its receivers need no care about threads.
    void tell(void (MatchRecorder::*signal)(const QString&), const QString& text) {
        QMetaObject::invokeMethod(recorder_, [r = recorder_, signal, text] { (r->*signal)(text); }, Qt::QueuedConnection);
    }

    MatchRecorder* recorder_;
    QString path_;
    MatchRecorder::Options options_;
    std::atomic<int>* waiting_;
    RecordsDatabase database_;
    QTimer* timer_ = nullptr;
    std::vector<std::pair<MatchKey, MatchRecord>> waiting_matches_;
    bool trouble_said_ = false;
};

MatchRecorder::MatchRecorder(const QString& path, QObject* parent) : MatchRecorder(path, Options{}, parent) {}

MatchRecorder::MatchRecorder(const QString& path, Options options, QObject* parent) : QObject(parent) {
    thread_.setObjectName("match recorder");
    worker_ = new RecorderWorker(this, path, options, &waiting_);
    worker_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.start(QThread::LowPriority);
    QMetaObject::invokeMethod(worker_, [w = worker_] { w->start(); });
}

MatchRecorder::~MatchRecorder() {
    QMetaObject::invokeMethod(worker_, [w = worker_] {
        w->try_waiting();
        w->stop();
    }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

void MatchRecorder::record(const MatchKey& key, const MatchRecord& match) {
    ++waiting_;
    QMetaObject::invokeMethod(worker_, [w = worker_, key, match] { w->add(key, match); });
}

void MatchRecorder::retry() {
    QMetaObject::invokeMethod(worker_, [w = worker_] { w->try_waiting(); });
}

void MatchRecorder::flush() { QMetaObject::invokeMethod(worker_, [] {}, Qt::BlockingQueuedConnection); }

}  // namespace quendel
