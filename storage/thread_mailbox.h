#pragma once

#include <QObject>

#include <deque>
#include <functional>
#include <mutex>

namespace quendel {

// Runs functions on the thread this object lives in, in the order they were posted from any
// thread. The functions are handed over under a mutex of the standard library and the thread is
// woken by a call that carries no data: Qt's own queued calls hand their data over under locks
// inside Qt that ThreadSanitizer cannot see, so every such call would look like a data race.
class ThreadMailbox : public QObject {
    Q_OBJECT
public:
    explicit ThreadMailbox(QObject* parent = nullptr);

    void post(std::function<void()> task);
    // Posts the task and returns once it has run. Never from the mailbox's own thread.
    void post_and_wait(std::function<void()> task);

private:
    Q_INVOKABLE void run_posted();

    std::mutex mutex_;
    std::deque<std::function<void()>> posted_;  // under mutex_
    bool woken_ = false;                        // under mutex_: a run is on its way
};

}  // namespace quendel
