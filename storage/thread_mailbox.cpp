/*
 * Queues functions under mutex_ and runs them in batches on the mailbox's thread. woken_ keeps at
 * most one run_posted call pending, however many tasks are posted.
 */
#include "thread_mailbox.h"

#include <future>

namespace quendel {

ThreadMailbox::ThreadMailbox(QObject* parent) : QObject(parent) {}

void ThreadMailbox::post(std::function<void()> task) {
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        posted_.push_back(std::move(task));
        // Only the first post since the last run wakes the thread; later ones join that batch.
        wake = !woken_;
        woken_ = true;
    }
    // By name: the call is made and delivered inside Qt, and carries nothing of ours.
    if (wake) QMetaObject::invokeMethod(this, "run_posted", Qt::QueuedConnection);
}

void ThreadMailbox::post_and_wait(std::function<void()> task) {
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    post([&] {
        task();
        done.set_value();
    });
    finished.wait();
}

void ThreadMailbox::run_posted() {
    std::deque<std::function<void()>> tasks;
    {
        std::lock_guard lock(mutex_);
        tasks.swap(posted_);
        // Cleared together with the swap, so any later post wakes a new run.
        woken_ = false;
    }
    for (const auto& task : tasks) task();
}

}  // namespace quendel
